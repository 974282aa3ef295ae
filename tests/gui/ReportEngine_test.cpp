/*
 * Drives the report engine with a small TestReport whose bands log a letter and the top they print
 * at, so page layout can be compared as plain lists. Page and Join build the expected log; Prepare
 * lays out on a given paper, while MakePages also names the pages and can show a progress window.
 * Zero-delay timers act on that window while MakePages is still running.
 */
#include "ReportEngine.h"
#include "TestReport.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace quorbel;

namespace {

using Traces = std::vector<TestReport::Trace>;

// The traces of a page: header, `rows` details from `top`, footer at 270.
Traces Page(double top, int rows) {
    // The header is 20 high and ends where the details begin: Page(70, 8) puts it at 50, right
    // under the title, and Page(20, 10) at the paper's top.
    Traces page{{"H", top - 20}};
    for (int i = 0; i < rows; ++i)
        page.push_back({"D", top + 25.0 * i});
    // Rows are 25 high, so the last of Page(20, 10) starts at 20 + 9 * 25 = 245 and ends exactly
    // at the footer.
    page.push_back({"F", 270});
    return page;
}

Traces Join(std::initializer_list<Traces> parts) {
    Traces all;
    for (const Traces& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Presses Cancel in the progress window as soon as it is up.
void CancelProgressSoon() {
    // Must be called before MakePages, which blocks the test: the timer then fires from the events
    // handled while pages are made.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && w->isVisible())
                for (QPushButton* b : progress->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("Cancel"))
                        b->click();
    });
}

} // namespace

class ReportEngineTest : public QObject {
    Q_OBJECT
private slots:
    // The delay is static and outlives a test. Qt Test runs this after each test, even one that
    // stopped at a failed check.
    void cleanup() { TQRPrinter::SetProgressDelay(200); }

    void pagesBreakAboveTheFooter() {
        TestReport test(25);
        const std::optional<TQRPrinter> pages = test.report.Prepare(TestReport::Paper());
        QVERIFY(pages);
        QCOMPARE(pages->PageCount(), 3);
        // The 25 rows split as 8 + 10 + 7; the first page holds two fewer because the title takes
        // 50.
        const Traces expected = Join({{{"T", 0}}, Page(70, 8), Page(20, 10), Page(20, 7)});
        QCOMPARE(test.log, expected);
        // More data is offered once, then each call must say so itself; one call ends it.
        QCOMPARE(test.moreData.size(), std::size_t(26));
        QCOMPARE(test.moreData.front(), true);
        QCOMPARE(std::count(test.moreData.begin(), test.moreData.end(), true), 1);
    }

    void exactlyFullPageAndNoRows() {
        // Eight rows fill page 1 to the footer: no second page.
        TestReport full(8);
        const std::optional<TQRPrinter> fullPages = full.report.Prepare(TestReport::Paper());
        QVERIFY(fullPages);
        QCOMPARE(fullPages->PageCount(), 1);
        TestReport empty(0);
        const std::optional<TQRPrinter> emptyPages = empty.report.Prepare(TestReport::Paper());
        QVERIFY(emptyPages);
        QCOMPARE(emptyPages->PageCount(), 1);
        QCOMPARE(empty.log, Join({{{"T", 0}, {"H", 50}, {"F", 270}}}));
    }

    void bandOrderAndLeftOutBands() {
        TestReport headerFirst(1);
        headerFirst.report.TitleBeforeHeader = false;
        headerFirst.report.Prepare(TestReport::Paper());
        // The order changes only the tops of the two bands: 20 + 50 is 70 either way, so the
        // detail stays put.
        QCOMPARE(headerFirst.log, Join({{{"H", 0}, {"T", 20}, {"D", 70}, {"F", 270}}}));

        TestReport noTitle(1);
        noTitle.title->BeforePrint = [](bool& print) {
            print = false;
        };
        noTitle.report.Prepare(TestReport::Paper());
        // A title left out gives up its 50, so the header moves to 0 and the detail to 20.
        QCOMPARE(noTitle.log, Join({{{"H", 0}, {"D", 20}, {"F", 270}}}));

        TestReport notPrinted(3);
        notPrinted.report.BeforePrint = [](bool& print) {
            print = false;
        };
        // Refused by the report itself rather than by a band, there are no pages at all.
        QVERIFY(!notPrinted.report.Prepare(TestReport::Paper()));
    }

    void madePagesCarryTheReportsNames() {
        TestReport test(25);
        const std::optional<TQRPrinter> pages = test.report.MakePages(QStringLiteral("Preparing"));
        QVERIFY(pages);
        const int count = pages->PageCount();
        QVERIFY(count >= 1);
        QCOMPARE(pages->DocumentName(), QStringLiteral("of Tests"));
        QCOMPARE(pages->PdfName(), QStringLiteral("Mortgage Payment Chart"));
        QCOMPARE(pages->Title, QStringLiteral("Preparing"));
        // Each report's pages are its own: making another leaves them as they were.
        TestReport other(3);
        QVERIFY(other.report.MakePages(QStringLiteral("Other")));
        QCOMPARE(pages->Title, QStringLiteral("Preparing"));
        QCOMPARE(pages->PageCount(), count);
    }

    void cancelWhileMakingPagesShowsNothing() {
        TestReport test(200);
        // With the usual delay a quick report could end before the window came up, leaving nothing
        // to cancel.
        TQRPrinter::SetProgressDelay(0);
        QString seenTitle, seenText;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(w)) {
                    seenTitle = progress->windowTitle();
                    seenText = progress->labelText();
                }
        });
        CancelProgressSoon();
        QVERIFY(!test.report.MakePages(QStringLiteral("Preparing Tests")));
        QCOMPARE(seenTitle, QStringLiteral("Preparing Tests"));
        QCOMPARE(seenText, QStringLiteral("Preparing report of Tests"));
        // Stopped early, not after all 200 rows.
        QVERIFY(test.next < 200);
    }
};

QTEST_MAIN(ReportEngineTest)
#include "ReportEngine_test.moc"
