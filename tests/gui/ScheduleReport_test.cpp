/*
 * Lays out loan schedules with TQRSchedule and reads the pages back line by line, without going
 * through a PDF. A Reader adds probes to the report's bands; they draw nothing, but run as each
 * band prints, when the labels hold that line's captions. A test sets the schedule, attaches the
 * Reader, calls Prepare and then compares what was recorded. The expected amounts are in the
 * United States form, set before each test.
 */
#include "RegionalState.h"
#include "ReportEngine.h"
#include "ScheduleReport.h"

#include <QFontMetricsF>
#include <QTest>

#include <optional>

using namespace quorbel;

namespace {

// What one printed detail line or footer showed.
struct Printed {
    // Counted from 1 by the Reader, not read from the report.
    int page;
    // One caption for each column label, unused ones included as empty strings.
    QStringList columns;
    // Filled on the lines of totals; empty for months, years and the blank line before the totals.
    QString summary;
};

// Records the captions of the detail band each time it prints, and the footer's page
// number, so the pages can be read back line by line.
struct Reader {
    // Runs a callback each time its band prints and ignores the painter.
    struct Probe : TQRPrintable {
        explicit Probe(std::function<void()> seen) : seen(std::move(seen)) {}
        void Print(QPainter&, double) override { seen(); }
        std::function<void()> seen;
    };
    // Notes how far down the page the header band starts, once per page.
    struct HeaderProbe : TQRPrintable {
        explicit HeaderProbe(std::vector<double>& tops) : tops(tops) {}
        void Print(QPainter&, double bandTop) override { tops.push_back(bandTop); }
        // Refers to the Reader's own vector, so positions of several Prepare calls pile up there.
        std::vector<double>& tops;
    };

    // The probes keep this Reader's address and the report's, so neither may move, and both must
    // be there for as long as Prepare is called.
    explicit Reader(TQRSchedule& report) {
        report.Detail->Add<Probe>([this, &report] {
            Printed line{page, {}, report.lblSummary->Caption()};
            for (const TQRLabel* label : report.lblColumns)
                line.columns << label->Caption();
            lines.push_back(line);
        });
        report.PageHeader->Add<HeaderProbe>(headerTops);
        // The footer closes a page, so the number goes up only after its caption is noted; detail
        // lines that follow belong to the next page.
        report.PageFooter->Add<Probe>([this, &report] {
            footers << report.lblPage->Caption();
            ++page;
        });
    }

    int page = 1;
    std::vector<Printed> lines;
    QStringList footers;
    std::vector<double> headerTops;
};

// The extra amount is in dollars, not cents: 100 means $100.00 each month.
Schedule ThirtyYears(Extended extra = 0) {
    const TableInputs table{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
    return MakeSchedule(
        CellScheduleInputs(table, kRateColumn, kLoanRow, extra, RegionalSettings::UnitedStates()),
        RegionalSettings::UnitedStates());
}

} // namespace

class ScheduleReportTest : public QObject {
    Q_OBJECT
private slots:
    // The settings are shared by the whole program, so each test starts from the same ones.
    void init() { SetRegionalSettings(RegionalSettings::UnitedStates()); }

    void monthsRunOverPagesInOrder() {
        // Both cases hold the same 365 lines, 360 months and 5 of summary. Letter takes 47 + 6 *
        // 50 = 347 and leaves 18 for page 8; A4 takes 50 + 5 * 54 = 320 and leaves 45 for page 7.
        const struct {
            QPageSize::PageSizeId paper;
            int pages;
            int firstPageRows; // below the title
            int laterPageRows;
        } cases[] = {{QPageSize::Letter, 8, 47, 50}, {QPageSize::A4, 7, 50, 54}};
        for (const auto& c : cases) {
            TQRSchedule report;
            // The flag chooses the rows: false for months, true for years.
            report.SetSchedule(ThirtyYears(), false);
            Reader reader(report);
            const std::optional<TQRPrinter> made = report.Rep.Prepare(PaperOf(QPageSize(c.paper)));
            QVERIFY(made);
            QCOMPARE(made->PageCount(), c.pages);

            QStringList pages;
            for (int p = 1; p <= c.pages; ++p)
                pages << QStringLiteral("Page %1").arg(p);
            QCOMPARE(reader.footers, pages);

            // Every month once, in order, as many on a page as fit above the footer.
            std::vector<int> perPage(static_cast<std::size_t>(c.pages));
            int month = 0;
            for (const Printed& line : reader.lines) {
                ++perPage[static_cast<std::size_t>(line.page - 1)];
                // The blank line has neither summary nor month, so both are tested before a line
                // counts as a month.
                if (line.summary.isEmpty() && !line.columns[0].isEmpty())
                    QCOMPARE(line.columns[0].toInt(), ++month);
            }
            QCOMPARE(month, 360);
            QCOMPARE(perPage[0], c.firstPageRows);
            // Stops short of the last page, which holds only what is left over.
            for (int p = 1; p + 1 < c.pages; ++p)
                QCOMPARE(perPage[static_cast<std::size_t>(p)], c.laterPageRows);
            // Indexes start at 0, so on Letter lines[47] is month 48, the first on page 2.
            QCOMPARE(reader.lines[std::size_t(c.firstPageRows)].columns[0],
                     QStringLiteral("%1").arg(c.firstPageRows + 1));
            QCOMPARE(reader.lines[std::size_t(c.firstPageRows)].page, 2);
            // Every later page starts its header (a rule 3 units below the band's top) as far
            // from the paper's edge as the first page starts its title, not at the edge.
            QCOMPARE(reader.headerTops.size(), std::size_t(c.pages));
            // Page 1 is left out because its header stands below the title.
            for (std::size_t p = 1; p < reader.headerTops.size(); ++p)
                QCOMPARE(reader.headerTops[p] + 3, double(report.lblTitle->Top));

            // A month's interest is 100,000 * 8.75% / 12 = 729.17; the other 57.53 of the payment
            // lowers the balance to 99,942.47.
            const QStringList first = {"1",     "$786.70",    "$729.17", "$57.53",
                                       "$0.00", "$99,942.47", ""};
            QCOMPARE(reader.lines.front().columns.mid(0, 7), first);
            // The last month, then a blank line and the totals, on the last page.
            const std::size_t n = reader.lines.size();
            QCOMPARE(n, std::size_t(360 + 5));
            // The last payment is 97 cents above the others: it clears the remaining 781.97 with
            // its 5.70 of interest, and so takes up the rounding of the months before.
            const QStringList last = {"360", "$787.67", "$5.70", "$781.97", "$0.00", "$0.00", ""};
            QCOMPARE(reader.lines[n - 6].columns.mid(0, 7), last);
            QStringList summary;
            for (std::size_t i = n - 5; i < n; ++i) {
                QCOMPARE(reader.lines[i].page, c.pages);
                summary << reader.lines[i].summary;
            }
            // The total is 359 * 786.70 + 787.67 = 283,212.97; less the loan, it leaves the
            // interest.
            const QStringList totals = {"", "Payments: 360", "Total paid: $283,212.97",
                                        "Total interest: $183,212.97", "Paid off in 30 years"};
            QCOMPARE(summary, totals);
            QCOMPARE(report.lblHeading->Caption(),
                     QStringLiteral("Loan $100,000.00 at 8.75% for 30 years, monthly payment "
                                    "$786.70"));

            // Made again, it starts again from the first month and page 1.
            reader.lines.clear();
            // The probes only append and count up, so everything compared below is reset by hand.
            reader.footers.clear();
            reader.page = 1;
            QVERIFY(report.Rep.Prepare(PaperOf(QPageSize(c.paper))));
            QCOMPARE(reader.footers, pages);
            QCOMPARE(reader.lines.front().columns.mid(0, 7), first);
        }
    }

    void yearsWithAnExtraAmount() {
        TQRSchedule report;
        const Schedule schedule = ThirtyYears(100);
        report.SetSchedule(schedule, true);
        Reader reader(report);
        const std::optional<TQRPrinter> made =
            report.Rep.Prepare(PaperOf(QPageSize(QPageSize::Letter)));
        QVERIFY(made);
        QCOMPARE(made->PageCount(), 1);
        QCOMPARE(reader.footers, QStringList{QStringLiteral("Page 1")});

        QStringList headings;
        for (const TQRLabel* label : report.lblHeadings)
            headings << label->Caption();
        // The columns for years have no payment, and labels beyond the fifth stay empty.
        QCOMPARE(headings.mid(0, 7),
                 QStringList({"Year", "Interest", "Principal", "Extra", "Balance", "", ""}));
        QVERIFY(
            report.lblHeading->Caption().endsWith(QStringLiteral(", extra each month $100.00")));

        const std::vector<ScheduleYear> years = schedule.ByYear();
        const std::size_t n = reader.lines.size();
        QCOMPARE(n, years.size() + 6); // a blank line and five of summary with the savings
        // Principal already includes the extra amount: 100,000.00 - 1,968.07 is the balance shown,
        // and 8,672.33 + 1,968.07 makes twelve payments of 886.70.
        const QStringList first = {"1",          "$8,672.33", "$1,968.07", "$1,200.00",
                                   "$98,031.93", "",          ""};
        QCOMPARE(reader.lines.front().columns.mid(0, 7), first);
        QCOMPARE(reader.lines[years.size() - 1].columns[0], QString::number(years.back().year));
        QCOMPARE(reader.lines[years.size() - 1].columns[4], QStringLiteral("$0.00"));
        QVERIFY(reader.lines.back().summary.startsWith(QStringLiteral("The extra amount saves ")));
        // Summary lines leave the columns empty.
        QCOMPARE(reader.lines.back().columns, QStringList(10, QString()));
    }

    void datedMonthsHaveADateColumn() {
        Schedule schedule = ThirtyYears();
        // Only the inputs change after the schedule is made; the report works out the dates from
        // this start.
        schedule.inputs.start = YearMonth{2026, 11};
        TQRSchedule report;
        report.SetSchedule(schedule, false);
        Reader reader(report);
        QVERIFY(report.Rep.Prepare(PaperOf(QPageSize(QPageSize::A4))));
        QStringList headings;
        for (const TQRLabel* label : report.lblHeadings)
            headings << label->Caption();
        QCOMPARE(headings.mid(0, 8), QStringList({"Month", "Date", "Payment", "Interest",
                                                  "Principal", "Extra", "Balance", ""}));
        // The third payment after a start in November falls in January of the next year.
        QCOMPARE(reader.lines[2].columns.mid(0, 3), QStringList({"3", "1/2027", "$786.70"}));
        QVERIFY(report.lblHeading->Caption().endsWith(QStringLiteral(", first payment 11/2026")));
    }

    // A heading longer than the page is wide (every input, or another language's words)
    // takes a second line, and the rule and the column headings move below it.
    void longHeadingWraps() {
        Schedule schedule = ThirtyYears();
        schedule.inputs.start = YearMonth{2026, 11};
        // In cents, so $1,234,567.89. It only lengthens the heading, as the rows were made before.
        schedule.inputs.extra = 123456789;
        TQRSchedule report;
        report.SetSchedule(schedule, false);
        QVERIFY(report.Rep.Prepare(PaperOf(QPageSize(QPageSize::A4))));
        const TQRLabel* heading = report.lblHeading;
        const QFontMetricsF metrics(heading->Font());
        // Confirms that the text really is too wide for one line; otherwise the checks below would
        // prove nothing.
        QVERIFY(metrics.horizontalAdvance(heading->Caption()) > heading->Width);
        // One unit is allowed for rounding the font's height to a whole number.
        QVERIFY(heading->Height >= 2 * metrics.height() - 1);
        QVERIFY(heading->WrappedHeight() <= heading->Height);
        // The band grows by exactly as much as the heading: the rest stays at 49, as with a
        // heading of 17 in a band of 66.
        QCOMPARE(report.PageHeader->Height - heading->Height, 66 - 17);
        for (const TQRLabel* column : report.lblHeadings)
            QVERIFY(column->Top > heading->Top + heading->Height);
    }

    void unwritableFileIsNamed() {
        try {
            // No file can be created in /proc, even by root, so this fails for whichever user runs
            // the tests.
            WriteSchedulePdf(ThirtyYears(), false, nullptr, QStringLiteral("/proc/schedule.pdf"),
                             QPageSize(QPageSize::A4));
            QFAIL("written");
        } catch (const EFileError& e) {
            // Only the beginning is compared; text after the file name is left open.
            QVERIFY2(e.Message().starts_with("Cannot create file /proc/schedule.pdf"),
                     e.Message().c_str());
        }
    }
};

QTEST_MAIN(ScheduleReportTest)
#include "ScheduleReport_test.moc"
