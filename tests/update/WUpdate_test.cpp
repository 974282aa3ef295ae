/*
 * Drives the update window TfrmUpdate through an UpdateFixture, whose local server supplies the
 * information page and whose boxes list holds the messages shown. Showing the window starts the
 * check; ShowAndSettle waits for the request and a little longer, and the tests then read texts,
 * colours and positions from child widgets found by name. The result is kept in the fixture's info
 * object and not in the window, so a second window on the same fixture sends no request, and a
 * test that needs a new check takes a new fixture or calls CheckUpdate. Regional settings and the
 * application palette are shared by all tests, so those that change them put them back.
 */
#include "Contrast.h"
#include "ExplorerButton.h"
#include "FindChild.h"
#include "RegionalState.h"
#include "UpdateFixture.h"
#include "WUpdate.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <utility>

using namespace quorbel;

namespace {

// WindowText is the palette role in which a QLabel draws its text.
QColor TextColour(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// Shows the window as its command does and waits until its check is over.
void ShowAndSettle(TfrmUpdate& window, const UpdateFixture& f, int requests) {
    window.show();
    window.activateWindow();
    QTRY_COMPARE(f.server.AllRequests(), requests);
    // The server counts a request when its head has arrived, before the answer is sent, so the
    // window needs a moment more to take the answer in.
    QTest::qWait(50);
}

} // namespace

class WUpdateTest : public QObject {
    Q_OBJECT

private slots:
    // The compile date in the regional long form without its weekday, the month's name
    // from the regional settings, quoted words of the pattern kept.
    void compileDateFollowsTheRegionalLongDate() {
        const struct {
            const char* pattern;
            const char* april;
            const char* shown;
        } cases[] = {
            {"dddd, MMMM d, yyyy", "April", "April 19, 1999"},
            {"dddd, d. MMMM yyyy", "April", "19. April 1999"},
            {"dddd d MMMM yyyy", "avril", "19 avril 1999"},
            {"dddd, d 'de' MMMM 'de' yyyy", "abril", "19 de abril de 1999"},
        };
        for (const auto& c : cases) {
            // Starts from default settings each time, so no case inherits the pattern or month
            // name of the one before.
            RegionalSettings regional;
            regional.longDateFormat = c.pattern;
            // Month names count from 0, so index 3 is April.
            regional.monthNames[3] = c.april;
            SetRegionalSettings(regional);
            // In the last case the weekday goes together with its comma, d becomes 19, each quoted
            // 'de' stays without its quotes and MMMM becomes "abril": "19 de abril de 1999".
            QCOMPARE(TfrmUpdate::CompileDate(), QString::fromUtf8(c.shown));
        }
        // layoutBeforeTheCheck expects "April 19, 1999" and depends on these settings being back.
        SetRegionalSettings(RegionalSettings::UnitedStates());
    }

    void layoutBeforeTheCheck() {
        UpdateFixture f;
        // The window is built but not shown, so this is its state before a check has begun.
        TfrmUpdate window(&f.info);
        QCOMPARE(window.windowTitle(), QStringLiteral("Corvella Software Update Center"));
        namespace geometry = update_center_geometry;
        // The design's size, widened only as far as this font's captions need.
        QCOMPARE(window.height(), geometry::window.height());
        // The extra width may be 0 to 19 pixels; the height has no such leeway.
        QVERIFY(window.width() >= geometry::window.width() &&
                window.width() < geometry::window.width() + 20);
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(Child<QWidget>(window, "Panel1")->geometry().topLeft(), geometry::panel.topLeft());
        // The panel takes up the extra width: in a window 12 pixels wider than the design, its
        // right edge must lie 12 pixels further right.
        QCOMPARE(Child<QWidget>(window, "Panel1")->geometry().right() - window.width(),
                 geometry::panel.right() - geometry::window.width());
        QCOMPARE(Child<QLabel>(window, "Image1")->geometry(),
                 QRect(geometry::picture, QSize(144, 155)));
        QCOMPARE(Child<QLabel>(window, "lblCurrentVersion")->text(), QStringLiteral("2.3.00"));
        QCOMPARE(Child<QLabel>(window, "lblCurrentCompileDate")->text(),
                 QStringLiteral("April 19, 1999"));
        QCOMPARE(TextColour(Child<QLabel>(window, "lblCurrentVersion")), QColor(0, 128, 0));
        QCOMPARE(Child<QLabel>(window, "lblApplicationName")->text(), QStringLiteral("Quorbel"));
        QCOMPARE(Child<QLabel>(window, "lblDeveloper")->text(),
                 QStringLiteral(" Corvella Software"));
        QCOMPARE(Child<QLabel>(window, "lblUpdateStatus")->text(),
                 QStringLiteral("Update Status:  Unknown"));
        QVERIFY(Child<QLabel>(window, "lblUpdateStatus")->font().bold());
        QCOMPARE(Child<QLabel>(window, "lblVersion")->text(), QStringLiteral("Status Unknown"));
        QCOMPARE(TextColour(Child<QLabel>(window, "lblVersion")), QColor(117, 117, 117));
        QCOMPARE(Child<QLabel>(window, "lblVersion")->pos(), geometry::lblVersion.topLeft());
        QCOMPARE(Child<QLabel>(window, "lblURL")->geometry(), geometry::lblURL);
        for (QLabel* hidden : {Child<QLabel>(window, "Label5"), Child<QLabel>(window, "lblReadMe"),
                               Child<QLabel>(window, "Label6"), Child<QLabel>(window, "lblURL"),
                               Child<QLabel>(window, "Label3"), Child<QLabel>(window, "lblDate")})
            QVERIFY(hidden->isHidden());
        // The captions keep their right edges and are never cut off.
        const std::pair<const char*, QRect> captions[] = {
            {"Label1", geometry::nameCaption},    {"Label2", geometry::developerCaption},
            {"Label8", geometry::versionCaption}, {"Label10", geometry::compileDateCaption},
            {"Label4", geometry::newestCaption},
        };
        for (const auto& [name, design] : captions) {
            const auto* caption = Child<QLabel>(window, name);
            // With the right edge held, a caption that needs 6 pixels more than the design has to
            // begin 6 pixels further left.
            QCOMPARE(caption->geometry().right(), design.right());
            QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width(),
                     qPrintable(caption->text()));
        }
        const auto* close = Child<TExplorerButton>(window, "btnClose");
        QCOMPARE(close->pos(), QPoint(geometry::btnCloseLeft, geometry::buttonTop));
        QCOMPARE(close->height(), geometry::button.height());
        // The button may be up to 4 pixels narrower than its size hint, but not narrower than the
        // design.
        QVERIFY(close->width() >= geometry::button.width() &&
                close->width() >= close->sizeHint().width() - 4);
        // QRect::right() is the last pixel inside, hence the + 1. The margin right of this button
        // equals the one left of btnCheckForUpdate: with a margin of 8 in a window 400 wide, the
        // button ends at 392.
        QCOMPARE(close->geometry().right() + 1 + geometry::btnCheckForUpdateLeft, window.width());
        QCOMPARE(Child<TExplorerButton>(window, "btnClose")->text(),
                 QStringLiteral(" &Close Update Center"));
        QCOMPARE(Child<TExplorerButton>(window, "btnRetrieveUpdate")->text(),
                 QStringLiteral(" &Retrieve Update"));
        QVERIFY(Child<TExplorerButton>(window, "btnRetrieveUpdate")->isHidden());
        QVERIFY(Child<TExplorerButton>(window, "btnCheckForUpdate")->isHidden());
        // Building the window must not contact the server; the check waits until it is shown.
        QVERIFY(f.server.AllRequests() == 0);
    }

    void checkOnShowing() {
        struct Case {
            const char* what;
            QByteArray page;
            QString status;
            QString version;
            bool retrieve;
        };
        // The running version is 2.3.00, so 2.4 offers the retrieve button and an equal version
        // does not. Without a version the label is empty. The last case begins with 2.4 too, but
        // the control characters after it keep it from counting as newer.
        const Case cases[] = {
            {"newer", Page(Meta("version", QStringLiteral("2.4"))),
             QStringLiteral("Update Information"), QStringLiteral("2.4"), true},
            {"same", Page(Meta("version", QStringLiteral("2.3.00"))),
             QStringLiteral("No Update Available"), QStringLiteral("2.3.00"), false},
            {"no version", Page(Meta("name", QStringLiteral("Quorbel"))),
             QStringLiteral("No Update Available"), QString(), false},
            // The page's text is shown with its control characters escaped.
            {"control characters", Page(Meta("version", QStringLiteral("2.4\x1b[2J"))),
             QStringLiteral("No Update Available"), QStringLiteral("2.4\\x1b[2J"), false},
        };
        for (const Case& c : cases) {
            // A new fixture for each case, because a result kept in info would stop the next
            // window from asking the server.
            UpdateFixture f;
            f.server.SetPage("/info.html", c.page);
            TfrmUpdate window(&f.info);
            ShowAndSettle(window, f, 1);
            // c.what names the failing case in the output.
            QVERIFY2(Child<QLabel>(window, "lblUpdateStatus")->text() == c.status, c.what);
            QCOMPARE(TextColour(Child<QLabel>(window, "lblUpdateStatus")), QColor(238, 0, 0));
            QCOMPARE(Child<QLabel>(window, "lblVersion")->text(), c.version);
            QCOMPARE(TextColour(Child<QLabel>(window, "lblVersion")), QColor(0, 0, 255));
            // isVisible is true only when the window itself is shown too, which ShowAndSettle has
            // seen to.
            QCOMPARE(Child<TExplorerButton>(window, "btnRetrieveUpdate")->isVisible(), c.retrieve);
            QVERIFY(Child<QLabel>(window, "lblURL")->isHidden());
            QVERIFY(f.boxes.empty());
            // A cursor set for the duration of the check has to be taken back, or it would stay
            // over the whole application.
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            // A further 100 ms shows that no second check follows the first.
            QTest::qWait(100);
            QCOMPARE(f.server.AllRequests(), 1);
        }
    }

    // The fixed colours before and after the check keep 4.5:1 on light and dark desktops.
    void textsStayReadable() {
        // This constructor derives the whole palette from one button colour; the roles set below
        // are fixed by hand so that the test does not hang on what Qt derives.
        QPalette dark(QColor(53, 53, 53));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, Qt::white);
        // A copy, taken before the loop replaces the application's palette, and restored at the
        // end.
        const QPalette light = QApplication::palette();
        for (const QPalette& desktop : {light, dark}) {
            // Set before the window is built, so that its widgets take their colours from this
            // desktop.
            QApplication::setPalette(desktop);
            UpdateFixture f;
            f.server.SetPage("/info.html", Page(Meta("version", QStringLiteral("2.4"))));
            TfrmUpdate window(&f.info);
            const auto measure = [&](const QStringList& names) {
                // grab() renders the widget even when it is not on screen, which lets the first
                // measurement run before the window is shown.
                const QImage image = window.grab().toImage();
                for (const QString& name : names) {
                    const double contrast =
                        TextContrast(image, &window, Child<QLabel>(window, qPrintable(name)));
                    QVERIFY2(contrast >= 4.5, qPrintable(name + ": " + QString::number(contrast)));
                }
            };
            measure({"Label7", "Label1", "lblApplicationName", "lblCurrentVersion",
                     "lblUpdateStatus", "lblVersion"});
            ShowAndSettle(window, f, 1);
            // The check rewrites these two labels and their colours, so they are measured a second
            // time.
            measure({"lblUpdateStatus", "lblVersion"});
        }
        QApplication::setPalette(light);
    }

    void secondOpeningUsesTheResult() {
        UpdateFixture f;
        f.server.SetPage("/info.html", Page(Meta("version", QStringLiteral("2.4"))));
        {
            TfrmUpdate first(&f.info);
            ShowAndSettle(first, f, 1);
        }
        TfrmUpdate second(&f.info);
        bool waited = false;
        QTimer probe;
        // Looks for the wait window every millisecond while the second window settles, so that one
        // shown only briefly would also be noticed.
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (f.info.WaitForm())
                waited = true;
        });
        probe.start(1);
        second.show();
        second.activateWindow();
        // The request count is already 1 and cannot tell when this window is done, so the label's
        // text is awaited instead.
        QTRY_COMPARE(Child<QLabel>(second, "lblUpdateStatus")->text(),
                     QStringLiteral("Update Information"));
        QVERIFY(!waited);
        QCOMPARE(f.server.AllRequests(), 1);
    }

    void failedCheckKeepsTheTexts() {
        UpdateFixture f;
        f.info.setHomeUrl(f.server.Url("/missing"));
        TfrmUpdate window(&f.info);
        ShowAndSettle(window, f, 1);
        // One failure gives two boxes, first the detailed one with the address and then the
        // summary. They appear after the request was counted, hence the retrying comparison.
        QTRY_COMPARE(f.boxes.size(), std::size_t{2});
        QCOMPARE(f.boxes[0].text,
                 QStringLiteral("The update information could not be read from %1:\nthe server "
                                "answered 404 Not Found.")
                     .arg(f.server.Url("/missing")));
        QCOMPARE(f.boxes[1].text, QStringLiteral("Get Info failed due to:\r\nNot Found"));
        QCOMPARE(f.boxes[1].caption, QStringLiteral("Quorbel, 2.3"));
        QCOMPARE(Child<QLabel>(window, "lblUpdateStatus")->text(),
                 QStringLiteral("Update Status:  Unknown"));
        QCOMPARE(Child<QLabel>(window, "lblVersion")->text(), QStringLiteral("Status Unknown"));
        QVERIFY(Child<TExplorerButton>(window, "btnRetrieveUpdate")->isHidden());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // A date the page gets wrong is named.
        f.boxes.clear();
        f.server.SetPage("/bad.html", Page(Meta("date", QStringLiteral("soon"))));
        f.info.setHomeUrl(f.server.Url("/bad.html"));
        // The window is already open, so the check is called directly. The box is read with no
        // wait after it, so CheckUpdate must not return before the check is over.
        window.CheckUpdate();
        QCOMPARE(f.boxes.back().text,
                 QStringLiteral("Get Info failed due to:\r\nThe date \"soon\" on the information "
                                "page cannot be read"));
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Tab reaches the buttons and Enter presses the one with the focus.
    void enterPressesTheFocusedButton() {
        UpdateFixture f;
        f.server.SetPage("/info.html", Page(Meta("version", QStringLiteral("2.3.00"))));
        TfrmUpdate window(&f.info);
        ShowAndSettle(window, f, 1);
        window.activateWindow();
        // Key presses move the focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* close = Child<TExplorerButton>(window, "btnClose");
        // Stops at the first Tab that reaches the button, so the test does not depend on how many
        // other widgets take the focus, up to four steps.
        for (int i = 0; i < 4 && !close->hasFocus(); ++i)
            QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY(close->hasFocus());
        // Key_Enter is the keypad's key; the main one is Key_Return.
        QTest::keyClick(close, Qt::Key_Enter);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void closeEndsWithCancel() {
        UpdateFixture f;
        f.server.SetPage("/info.html", Page(Meta("version", QStringLiteral("2.3.00"))));
        TfrmUpdate window(&f.info);
        // exec() blocks until the window closes, so the click has to be scheduled beforehand. The
        // 300 ms let the check finish first, as the status text below requires.
        QTimer::singleShot(300, &window,
                           [&] { Child<TExplorerButton>(window, "btnClose")->click(); });
        QCOMPARE(window.exec(), int(QDialog::Rejected));
        // The window lives on the stack, so its labels can still be read after it has closed.
        QCOMPARE(Child<QLabel>(window, "lblUpdateStatus")->text(),
                 QStringLiteral("No Update Available"));
    }
};

QTEST_MAIN(WUpdateTest)
#include "WUpdate_test.moc"
