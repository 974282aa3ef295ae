/*
 * Draws loan schedules through the picture's Api, which parts::Load finds by file and entry name,
 * and looks into the resulting chart. The tests read the amount labels in a regional form, check
 * at the smallest size that no label is cut, and measure the heap over many pictures. Drawing uses
 * the shared regional settings, so these are set before a draw and put back after it.
 */
#include "Parts.h"
#include "SchedulePicture.h"

#include "RegionalState.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QTest>

#include <malloc.h>
#include <memory>

using namespace quorbel;

namespace {

// Counts the bytes malloc has handed out and not got back; memory that was freed but is still kept
// by the heap does not count.
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// The part is loaded on the first call only; the static reference serves the later ones.
const schedule_picture::Api& Api() {
    static const schedule_picture::Api& api = *parts::Load<schedule_picture::Entry>(
        schedule_picture::kFileName, schedule_picture::kEntry)();
    return api;
}

// Makes and draws one picture of a 30-year schedule of $100,000.00.
QChartView* Drawn() {
    const schedule_picture::Api& api = Api();
    // Made without a parent, so the caller owns the view and must delete it.
    QChartView* view = api.create(nullptr);
    // Amounts are in cents. Interest and principal add up to 1,000,000 each year, a bar of
    // $10,000.00, beside a balance axis that reaches the loan of $100,000.00.
    std::vector<ScheduleYear> years(30);
    for (int i = 0; i < 30; ++i)
        years[static_cast<std::size_t>(i)] = {.year = i + 1,
                                              .interest = 700000 - 20000 * i,
                                              .principal = 300000 + 20000 * i,
                                              .balance = 9'000'000 - 300000 * i};
    api.draw(view, years, 10'000'000);
    return view;
}

// Makes, draws and destroys one picture as a schedule window does.
void OpenAndClose() {
    delete Drawn();
}

} // namespace

class SchedulePictureTest : public QObject {
    Q_OBJECT

private slots:
    // Both amount axes are labelled in the regional currency form, grouped, without cents.
    void amountAxesInTheRegionalForm() {
        RegionalSettings euro;
        euro.currencySymbol = "\u20AC";
        euro.currencyFormat = 3;
        euro.currencyThousandSeparator = ".";
        SetRegionalSettings(euro);
        const std::unique_ptr<QChartView> view(Drawn());
        // Put back before the first check, since a failed check returns from the test at once.
        SetRegionalSettings(RegionalSettings::UnitedStates());
        QStringList labels;
        for (QAbstractAxis* axis : view->chart()->axes(Qt::Vertical))
            labels << qobject_cast<QCategoryAxis*>(axis)->categoriesLabels();
        QVERIFY2(labels.contains(QString::fromUtf8("10.000 \u20AC")), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains(QString::fromUtf8("100.000 \u20AC")),
                 qPrintable(labels.join('|')));
    }

    // The labels stay whole in the least room the picture takes, as at 150 % and 200 %, for
    // loan years and for calendar years of a long loan, with a tick left out where needed.
    void theAxesKeepTheirLabelsWhole() {
        QFETCH(int, first);
        QFETCH(int, count);
        const schedule_picture::Api& api = Api();
        const std::unique_ptr<QChartView> view(api.create(nullptr));
        std::vector<ScheduleYear> years(static_cast<std::size_t>(count));
        // Even the longest case stays above zero: in year 40 the interest is 310,000 cents and the
        // balance 1,000,000.
        for (int i = 0; i < count; ++i)
            years[static_cast<std::size_t>(i)] = {.year = first + i,
                                                  .interest = 700000 - 10000 * i,
                                                  .principal = 300000 + 10000 * i,
                                                  .balance = 40'000'000 - 1'000'000 * i};
        api.draw(view.get(), years, 40'000'000);
        view->resize(view->minimumSize());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Gives the shown chart time to lay out its axes, as the labels are only cut or left out
        // then.
        QTest::qWait(50);
        QStringList texts;
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                texts << text->toPlainText();
        // Qt Charts ends a label it had to cut with three dots.
        QVERIFY2(!texts.join('|').contains(QStringLiteral("...")), qPrintable(texts.join('|')));
        int yearLabels = 0;
        for (const QString& text : texts) {
            bool number = false;
            const int year = text.toInt(&number);
            // Amounts such as "$20,000" do not read as integers, so only years within the schedule
            // count.
            if (number && year >= first && year < first + count)
                ++yearLabels;
        }
        QVERIFY2(yearLabels >= 2, qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QStringLiteral("$0")), qPrintable(texts.join('|')));
    }

    void theAxesKeepTheirLabelsWhole_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        // Each row gives the first year and the number of years; calendar years need wider labels
        // than loan years.
        QTest::newRow("30 loan years") << 1 << 30;
        QTest::newRow("8 loan years") << 1 << 8;
        QTest::newRow("40 calendar years") << 2027 << 40;
        QTest::newRow("12 calendar years") << 2027 << 12;
    }

    void fiftyPicturesLeaveNothingBehind() {
        // The first ones fill Qt's caches (fonts, styles) for good.
        for (int i = 0; i < 5; ++i)
            OpenAndClose();
        // Objects given to deleteLater wait for an event loop that does not run here; sending
        // their events keeps them out of the measurement.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t before = HeapInUse();
        for (int i = 0; i < 50; ++i)
            OpenAndClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The growth allowed is about 5 KB a picture; fifty lost charts of 30 KB would come to
        // some 1.5 MB.
        const std::size_t after = HeapInUse();
        // A chart lost with each picture would be some 30 KB each.
        QVERIFY2(after < before + 256 * 1024,
                 qPrintable(QStringLiteral("grew by %1 bytes").arg(after - before)));
    }
};

QTEST_MAIN(SchedulePictureTest)
#include "SchedulePicture_test.moc"
