/*
 * Drives a status line without waiting for real time or a real mouse: ticks are emitted by hand,
 * and enter and leave events are sent straight to a widget. A fresh window and status line are
 * built before each test function or data row and dropped after it, so their settings do not carry
 * over. The regional settings are global, and the test that changes them puts them back itself.
 * Pane positions are checked as sums of bar size, margins and spacing.
 */
#include "Nstatln.h"
#include "RegionalState.h"

#include <QEnterEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using quorbel::TNStatusLine;

namespace {

// The timer's tick without waiting for it.
void FireTimer(TNStatusLine& line) {
    // Emits the signal by name and synchronously, so its slots have run when this returns.
    QVERIFY(QMetaObject::invokeMethod(line.ClockTimer(), "timeout"));
}

void Hover(QWidget* widget) {
    // On entry Qt turns a widget's status tip into a status tip event; on leaving it sends one
    // with an empty text.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(widget, &enter);
}

void Unhover(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

} // namespace

class NstatlnTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // A child of window, which deletes it; valid from init until cleanup.
    TNStatusLine* line = nullptr;

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(564, 406);
        line = new TNStatusLine(window.get());
    }

    void cleanup() { window.reset(); }

    void defaultsAndConstruction() {
        // The bar docks itself at the bottom of its parent: 406 - 25 puts its top at 381.
        QCOMPARE(line->geometry(), QRect(0, 406 - 25, 564, 25));
        QCOMPARE(line->space(), 5);
        QCOMPARE(line->horizMargin(), 3);
        QCOMPARE(line->vertMargin(), 3);
        QCOMPARE(line->interval(), 1000);
        QVERIFY(line->showDate());
        QVERIFY(line->showTime());
        QCOMPARE(line->formatDate(), quorbel::fdShort);
        QCOMPARE(line->formatTime(), quorbel::ftFull);
        QVERIFY(line->NeedsMeasure());
        QVERIFY(line->ClockTimer()->isActive());
        QCOMPARE(line->ClockTimer()->interval(), 1000);
        QVERIFY(line->ProgressPane()->isHidden());
        QCOMPARE(line->ProgressPane()->width(), 0);
        QVERIFY(line->ProgressBar()->isHidden());
        QCOMPARE(line->ProgressBar()->maximum(), 100);
        QCOMPARE(line->focusPolicy(), Qt::NoFocus);
        QVERIFY(!line->ClockPane()->text().isEmpty());
        // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge:
        // 561 in a bar of 564 with a margin of 3.
        QCOMPARE(line->ClockPane()->geometry().right() + 1, 564 - 3);
        QCOMPARE(line->CaptionPane()->x(), 3);
    }

    void captionGetsALeadingBlank() {
        line->setCaption("       Welcome to Corvella Software's Quorbel");
        // Seven blanks went in and eight come out; the added one does not depend on blanks already
        // there.
        QCOMPARE(line->caption(), QStringLiteral("        Welcome to Corvella Software's Quorbel"));
        QCOMPARE(line->CaptionPane()->text(), line->caption());
    }

    void mainWindowBarLayout() {
        window->show();
        line->setGeometry(0, 384, 564, 22);
        line->setVertMargin(1);
        line->setHorizMargin(1);
        line->ClockTick();
        const QRect clock = line->ClockPane()->geometry();
        const QRect caption = line->CaptionPane()->geometry();
        for (const QRect& pane : {clock, caption}) {
            QCOMPARE(pane.top(), 1);
            QCOMPARE(pane.height(), 20);
        }
        QVERIFY(clock.width() > 0);
        // The clock ends one margin before the bar does, at 564 - 1, and the caption fills what is
        // left of it up to the spacing of 5.
        QCOMPARE(clock.x() + clock.width(), 563);
        QCOMPARE(caption.x(), 1);
        QCOMPARE(clock.x() - (caption.x() + caption.width()), 5);

        line->resize(400, 22);
        // Resizing lays the panes out again without a tick.
        QCOMPARE(line->ClockPane()->x() + line->ClockPane()->width(), 399);
        QCOMPARE(line->CaptionPane()->width(), line->ClockPane()->x() - 5 - 1);
    }

    void noDateNoTimeGivesTheCaptionTheBar() {
        line->setVertMargin(1);
        line->setHorizMargin(1);
        line->setShowDate(false);
        line->setShowTime(false);
        QCOMPARE(line->ClockPane()->text(), QString());
        QCOMPARE(line->ClockPane()->width(), 0);
        // With an empty clock the spacing of 5 goes too, so the caption loses nothing but the two
        // margins: 562 by 23.
        QCOMPARE(line->CaptionPane()->geometry(), QRect(1, 1, 564 - 2, 25 - 2));
        line->setShowTime(true);
        QVERIFY(line->ClockPane()->width() > 0);
        // A time without a date carries no leftover blank from joining the two.
        QCOMPARE(line->ClockPane()->text(), line->ClockPane()->text().trimmed());
    }

    void settingsTakeEffectAtTheNextTick() {
        line->ClockTick();
        const int shortWidth = line->ClockPane()->width();
        const QString shortText = line->ClockPane()->text();
        // A new format just marks the clock for measuring; text and width stay as they are until
        // ClockTick applies them together.
        line->setFormatDate(quorbel::fdFull);
        QVERIFY(line->NeedsMeasure());
        QCOMPARE(line->ClockPane()->width(), shortWidth);
        QCOMPARE(line->ClockPane()->text(), shortText);
        line->ClockTick();
        QVERIFY(!line->NeedsMeasure());
        QVERIFY(line->ClockPane()->width() > shortWidth);

        QFont bigger = line->font();
        bigger.setPixelSize(20);
        line->setFont(bigger);
        QVERIFY(line->NeedsMeasure());
    }

    void clockFollowsTheRegionalFormats() {
        quorbel::RegionalSettings regional;
        regional.shortDateFormat = "yyyy-MM-dd";
        regional.longTimeFormat = "HH:mm:ss";
        regional.shortTimeFormat = "HH.mm";
        quorbel::SetRegionalSettings(regional);
        line->ClockTick();
        const QString full = line->ClockPane()->text();
        // Set before the date is switched off, because setShowDate refreshes the text at once and
        // so no ClockTick is needed to read the short time.
        line->setFormatTime(quorbel::ftShort);
        line->setShowDate(false);
        const QString timeOnly = line->ClockPane()->text();
        // Put back before the checks: a failing QVERIFY2 returns at once and would leave these
        // formats to the tests that follow.
        quorbel::SetRegionalSettings(quorbel::RegionalSettings::UnitedStates());
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                     .match(full)
                     .hasMatch(),
                 qPrintable(full));
        QVERIFY2(QRegularExpression("^\\d\\d\\.\\d\\d$").match(timeOnly).hasMatch(),
                 qPrintable(timeOnly));
    }

    void intervalChoosesPeriodAndHandler_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("ticksPerRun"); // timer ticks per timerRun
        // A refused interval leaves the default period of 1000 running. The 500 becomes the period
        // itself, while the longer intervals below keep a period of 1000 and count ticks, rounded
        // to the nearest second: 1499 gives 1, 1500 gives 2 and 65535 gives 66.
        QTest::newRow("50 ignored") << 50 << 1000 << 1;
        QTest::newRow("500") << 500 << 500 << 1;
        QTest::newRow("1499") << 1499 << 1000 << 1;
        QTest::newRow("1500") << 1500 << 1000 << 2;
        QTest::newRow("2500") << 2500 << 1000 << 3;
        QTest::newRow("65535") << 65535 << 1000 << 66;
    }

    void intervalChoosesPeriodAndHandler() {
        QFETCH(int, interval);
        QFETCH(int, period);
        QFETCH(int, ticksPerRun);
        line->setInterval(static_cast<std::uint16_t>(interval));
        QCOMPARE(line->ClockTimer()->interval(), period);
        QVERIFY(line->ClockTimer()->isActive());
        QSignalSpy runs(line, &TNStatusLine::timerRun);
        // Two full rounds show that the count starts again after a run: 2500 needs six ticks for
        // two runs.
        for (int tick = 0; tick < 2 * ticksPerRun; ++tick)
            FireTimer(*line);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.first().size(), 0);
    }

    void hintsReachTheCaptionPane() {
        auto* button = new QPushButton("Print", window.get());
        button->setStatusTip("Print the payment chart");
        window->show();
        line->setCaption("Welcome");
        Hover(button);
        QCOMPARE(line->CaptionPane()->text(), QStringLiteral("Print the payment chart"));
        Unhover(button);
        // Leaving empties the pane; the caption "Welcome" does not come back.
        QCOMPARE(line->CaptionPane()->text(), QString());
    }

    void onlyTheNewestLiveStatusLineTakesHints() {
        auto* button = new QPushButton("Print", window.get());
        button->setStatusTip("Print");
        auto* newer = new TNStatusLine(window.get());
        QCOMPARE(TNStatusLine::HintReceiver(), newer);
        Hover(button);
        QCOMPARE(newer->CaptionPane()->text(), QStringLiteral("Print"));
        QCOMPARE(line->CaptionPane()->text(), QString());

        delete newer;
        // The older line does not take over when the newest one dies, so hints go nowhere from
        // here on.
        QCOMPARE(TNStatusLine::HintReceiver(), nullptr);
        button->setStatusTip("Later");
        Hover(button);
        Unhover(button);
        QCOMPARE(line->CaptionPane()->text(), QString());
    }
};

QTEST_MAIN(NstatlnTest)
#include "Nstatln_test.moc"
