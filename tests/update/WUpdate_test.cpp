#include "ExplorerButton.h"
#include "UpdateFixture.h"
#include "WUpdate.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace quorbel;

namespace {

QColor TextColour(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// Shows the window as its command does and waits until its check is over.
void ShowAndSettle(TfrmUpdate& window, const UpdateFixture& f, int requests) {
    window.show();
    window.activateWindow();
    QTRY_COMPARE(f.server.AllRequests(), requests);
    QTest::qWait(50);
}

} // namespace

class WUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void layoutBeforeTheCheck() {
        UpdateFixture f;
        TfrmUpdate window(&f.info);
        QCOMPARE(window.windowTitle(), QStringLiteral("Corvella Software Update Center"));
        QCOMPARE(window.size(), QSize(411, 223));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.Panel1->geometry(), QRect(6, 6, 399, 186));
        QCOMPARE(window.Image1->geometry(), QRect(238, 25, 144, 155));
        QCOMPARE(window.lblCurrentVersion->text(), QStringLiteral("2.3.00"));
        QCOMPARE(window.lblCurrentCompileDate->text(), QStringLiteral("April 19, 1999"));
        QCOMPARE(TextColour(window.lblCurrentVersion), QColor(0, 128, 0));
        QCOMPARE(window.lblApplicationName->text(), QStringLiteral("Quorbel"));
        QCOMPARE(window.lblDeveloper->text(), QStringLiteral(" Corvella Software"));
        QCOMPARE(window.lblUpdateStatus->text(), QStringLiteral("Update Status:  Unknown"));
        QVERIFY(window.lblUpdateStatus->font().bold());
        QCOMPARE(window.lblVersion->text(), QStringLiteral("Status Unknown"));
        QCOMPARE(TextColour(window.lblVersion), QColor(192, 192, 192));
        QCOMPARE(window.lblVersion->pos(), QPoint(157, 153));
        QCOMPARE(window.lblURL->geometry(), QRect(339, 115, 250, 14));
        for (QLabel* hidden : {window.Label5, window.lblReadMe, window.Label6, window.lblURL,
                               window.Label3, window.lblDate})
            QVERIFY(hidden->isHidden());
        // The captions keep their right edges and are never cut off.
        for (QLabel* caption :
             {window.Label1, window.Label2, window.Label8, window.Label10, window.Label4}) {
            QCOMPARE(caption->geometry().right(), 149);
            QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width(),
                     qPrintable(caption->text()));
        }
        QCOMPARE(window.btnClose->geometry(), QRect(274, 196, 131, 25));
        QCOMPARE(window.btnClose->text(), QStringLiteral(" &Close Update Center"));
        QCOMPARE(window.btnRetrieveUpdate->text(), QStringLiteral(" &Retrieve Update"));
        QVERIFY(window.btnRetrieveUpdate->isHidden());
        QVERIFY(window.btnCheckForUpdate->isHidden());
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
        const Case cases[] = {
            {"newer", Page(Meta("version", QStringLiteral("2.4"))),
             QStringLiteral("Update Information"), QStringLiteral("2.4"), true},
            {"same", Page(Meta("version", QStringLiteral("2.3.00"))),
             QStringLiteral("No Update Available"), QStringLiteral("2.3.00"), false},
            {"no version", Page(Meta("name", QStringLiteral("Quorbel"))),
             QStringLiteral("No Update Available"), QString(), false},
        };
        for (const Case& c : cases) {
            UpdateFixture f;
            f.server.SetPage("/info.html", c.page);
            TfrmUpdate window(&f.info);
            ShowAndSettle(window, f, 1);
            QVERIFY2(window.lblUpdateStatus->text() == c.status, c.what);
            QCOMPARE(TextColour(window.lblUpdateStatus), QColor(255, 0, 0));
            QCOMPARE(window.lblVersion->text(), c.version);
            QCOMPARE(TextColour(window.lblVersion), QColor(0, 0, 255));
            QCOMPARE(window.btnRetrieveUpdate->isVisible(), c.retrieve);
            QVERIFY(window.lblURL->isHidden());
            QVERIFY(f.boxes.empty());
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            QTest::qWait(100);
            QCOMPARE(f.server.AllRequests(), 1);
        }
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
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (f.info.WaitForm())
                waited = true;
        });
        probe.start(1);
        second.show();
        second.activateWindow();
        QTRY_COMPARE(second.lblUpdateStatus->text(), QStringLiteral("Update Information"));
        QVERIFY(!waited);
        QCOMPARE(f.server.AllRequests(), 1);
    }

    void failedCheckKeepsTheTexts() {
        UpdateFixture f;
        f.info.setHomeUrl(f.server.Url("/missing"));
        TfrmUpdate window(&f.info);
        ShowAndSettle(window, f, 1);
        QTRY_COMPARE(f.boxes.size(), std::size_t{2});
        QCOMPARE(f.boxes[0].text, QStringLiteral("404"));
        QCOMPARE(f.boxes[1].text, QStringLiteral("Get Info failed due to:\r\nNot Found"));
        QCOMPARE(f.boxes[1].caption, QStringLiteral("Quorbel, 2.3"));
        QCOMPARE(window.lblUpdateStatus->text(), QStringLiteral("Update Status:  Unknown"));
        QCOMPARE(window.lblVersion->text(), QStringLiteral("Status Unknown"));
        QVERIFY(window.btnRetrieveUpdate->isHidden());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // A date the page gets wrong is named.
        f.boxes.clear();
        f.server.SetPage("/bad.html", Page(Meta("date", QStringLiteral("soon"))));
        f.info.setHomeUrl(f.server.Url("/bad.html"));
        window.CheckUpdate();
        QCOMPARE(f.boxes.back().text,
                 QStringLiteral("Get Info failed due to:\r\nThe date \"soon\" on the information "
                                "page cannot be read"));
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void closeEndsWithCancel() {
        UpdateFixture f;
        f.server.SetPage("/info.html", Page(Meta("version", QStringLiteral("2.3.00"))));
        TfrmUpdate window(&f.info);
        QTimer::singleShot(300, &window, [&] { window.btnClose->click(); });
        QCOMPARE(window.exec(), int(QDialog::Rejected));
        QCOMPARE(window.lblUpdateStatus->text(), QStringLiteral("No Update Available"));
    }
};

QTEST_MAIN(WUpdateTest)
#include "WUpdate_test.moc"
