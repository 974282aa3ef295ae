/*
 * Lays out a loan's amortization schedule as a banded report: a title, a header with column
 * headings, one detail band per line and a numbered footer. The constructor builds the bands once
 * with room for the widest table, and SetSchedule then fits the columns to the schedule at hand.
 * At print time RepBeforePrint composes the heading and summary and rewinds the line and page
 * counters. RepNeedData then feeds the rows, followed by the summary, through the same detail
 * band. SetSchedule must therefore come before printing, as WriteSchedulePdf does it.
 */
#include "ScheduleReport.h"

#include "AprCommand.h"
#include "BuildSettings.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorbel {
namespace {

constexpr int kLeft = 30;
constexpr int kRight = 765;
// The page header: a rule, the heading line, a rule, the column headings.
constexpr int kHeaderHeight = 66;
constexpr int kHeadingTop = 14;
constexpr int kHeadingHeight = 17;
constexpr int kHeaderRuleTop = 36;
constexpr int kColumnHeadingTop = 44;
constexpr int kNumberRight = 110;
// Month, date, the five amounts and, with the costs of owning, escrow, insurance and total.
constexpr int kMostColumns = 10;
// The title's text starts this far down the first page; the header's first rule, drawn a
// little below its band's top, starts as far down every later page.
constexpr int kTitleTop = 40;
constexpr int kTopRuleTop = 3;

// The right edge of column `c` of `count`: the number, then the amounts sharing the rest.
int ColumnRight(int c, int count) {
    // Multiplying before dividing keeps the rounding small and puts the last column exactly on
    // kRight. With 7 columns, column 1 ends at 110 + 655 * 1 / 6 = 219 and column 6 at 110 + 655 =
    // 765. Past column 0, `count` must be at least 2, or the divisor is zero.
    return c == 0 ? kNumberRight : kNumberRight + (kRight - kNumberRight) * c / (count - 1);
}

} // namespace

TQRSchedule::TQRSchedule() {
    Rep.ReportTitle = QCoreApplication::translate("ScheduleReport", "Amortization Schedule");
    Rep.PdfName = QCoreApplication::translate("ScheduleReport", "Amortization Schedule");
    Rep.Subject = TQRSubject::Schedule;
    Rep.TitleBeforeHeader = true;
    // 40 - 3 = 37: a header band starting there draws its first rule at 37 + 3 = 40, level with
    // the title text of page one.
    Rep.PageTop = kTitleTop - kTopRuleTop;
    // Laying out a second time works because RepBeforePrint resets the counters and rebuilds the
    // summary instead of adding to it.
    Rep.PdfFromReport = true;
    // The handlers hold `this`, so the report object has to stay where it is for as long as Rep
    // may call them.
    Rep.BeforePrint = [this](bool& printReport) {
        RepBeforePrint(printReport);
    };
    Rep.OnNeedData = [this](bool& moreData) {
        RepNeedData(moreData);
    };

    Title = Rep.AddBand(rbTitle, 100);
    lblTitle = Title->Add<TQRLabel>(32, kTitleTop, 520, 32, 27, true);
    lblTitle->SetCaption(QCoreApplication::translate("ScheduleReport", "Amortization Schedule"));
    QRDateTime = Title->Add<TQRSysData>(35, 76, 11);
    QRDateTime->Text = QCoreApplication::translate("ScheduleReport", "Printed at %1",
                                                   "%1 is the date and time the report is made");

    PageHeader = Rep.AddBand(rbPageHeader, kHeaderHeight);
    PageHeader->Add<TQRShape>(qrsHorLine, kLeft, kTopRuleTop, kRight - kLeft, 4);
    lblHeading =
        PageHeader->Add<TQRLabel>(kLeft, kHeadingTop, kRight - kLeft, kHeadingHeight, 13, true);
    lblHeading->WordWrap = true;
    headerRule_ = PageHeader->Add<TQRShape>(qrsHorLine, kLeft, kHeaderRuleTop, kRight - kLeft, 4);
    for (int c = 0; c < kMostColumns; ++c) {
        auto* heading = PageHeader->Add<TQRLabel>(kLeft, kColumnHeadingTop, 0, 16, 12, true);
        heading->Alignment = taRightJustify;
        lblHeadings.push_back(heading);
    }

    Detail = Rep.AddBand(rbDetail, 18);
    for (int c = 0; c < kMostColumns; ++c) {
        auto* column = Detail->Add<TQRLabel>(kLeft, 1, 0, 16, 12);
        column->Alignment = taRightJustify;
        lblColumns.push_back(column);
    }
    // Lies over the column labels in the same band; RepNeedData blanks one or the other for each
    // line.
    lblSummary = Detail->Add<TQRLabel>(kLeft, 1, kRight - kLeft, 16, 12, true);

    PageFooter = Rep.AddBand(rbPageFooter, 40);
    PageFooter->BeforePrint = [this](bool& printBand) {
        PageFooterBeforePrint(printBand);
    };
    PageFooter->Add<TQRShape>(qrsHorLine, kLeft, 2, kRight - kLeft, 4);
    lblApplicationTitle = PageFooter->Add<TQRLabel>(kLeft, 8, 400, 14, 11);
    lblPage = PageFooter->Add<TQRLabel>(kRight - 200, 8, 200, 14, 11);
    lblPage->Alignment = taRightJustify;

    // An empty schedule gives the labels a position and captions before the first real one
    // arrives.
    SetSchedule(Schedule{}, false);
}

// Keeps copies of the schedule, costs and APR, since printing reads them later; a null pointer
// clears what an earlier call left.
void TQRSchedule::SetSchedule(const Schedule& schedule, bool byYear, const CostSchedule* costs,
                              const LoanApr* apr) {
    schedule_ = schedule;
    byYear_ = byYear;
    costs_ = costs ? std::optional(*costs) : std::nullopt;
    apr_ = apr ? std::optional(*apr) : std::nullopt;
    lines_ = ScheduleLines(schedule, byYear, costs);
    columns_ = ScheduleColumns(schedule, byYear, costs);
    const int count = static_cast<int>(columns_.size());
    for (int c = 0; c < kMostColumns; ++c) {
        // Each column starts 6 units after the one before it ends: with 7 columns, column 1 runs
        // from 116 to 219. Labels beyond `count` get zero width and an empty heading, so a later
        // schedule with more columns can use them again.
        const int left = c == 0 ? kLeft : ColumnRight(c - 1, count) + 6;
        const int right = c < count ? ColumnRight(c, count) : left;
        const auto i = static_cast<std::size_t>(c);
        for (TQRLabel* label : {lblHeadings[i], lblColumns[i]}) {
            label->Left = left;
            label->Width = right - left;
        }
        lblHeadings[i]->SetCaption(
            c < count ? QString::fromStdString(ColumnHeading(columns_[i], byYear)) : QString());
    }
}

void TQRSchedule::RepBeforePrint(bool&) {
    lblApplicationTitle->SetCaption(QString::fromUtf8(build::ProductTitle));
    // The caption has to be set before WrappedHeight is asked, as the height is measured from it.
    lblHeading->SetCaption(QString::fromStdString(ScheduleHeading(schedule_, Regional())));
    // A heading longer than the line (in other languages, with every input) takes the lines
    // it needs, and the header below it moves down.
    const int more = std::max(0, lblHeading->WrappedHeight() - kHeadingHeight);
    // Computed from the constants, not from the current values, so printing again doesn't push the
    // header further down. A wrapped height of 34 gives 17 more: band height 83, rule at 53,
    // column headings at 61.
    lblHeading->Height = kHeadingHeight + more;
    PageHeader->Height = kHeaderHeight + more;
    headerRule_->Top = kHeaderRuleTop + more;
    for (TQRLabel* heading : lblHeadings)
        heading->Top = kColumnHeadingTop + more;
    summary_.clear();
    // A blank line between the rows and the summary.
    summary_.emplace_back();
    for (const std::string& item : ScheduleSummary(schedule_, Regional()))
        summary_.push_back(QString::fromStdString(item));
    if (apr_) {
        summary_.emplace_back();
        summary_.push_back(QCoreApplication::translate("ScheduleReport", "What the loan costs"));
        // With an APR but no costs, the disclosure is worked out from a default CostSchedule.
        const CostSchedule costs = costs_.value_or(CostSchedule{});
        for (const std::string& item : DisclosureLines(schedule_, costs, *apr_, Regional()))
            summary_.push_back(QString::fromStdString(item));
    }
    line_ = 0;
    page_ = 0;
}

// `line_` counts through the rows and then the summary as one sequence. With 12 rows and 3 summary
// lines, calls 0 to 11 show rows, 12 to 14 summary lines, and the next reports no more data.
void TQRSchedule::RepNeedData(bool& moreData) {
    const std::size_t rows = lines_.size();
    moreData = line_ < rows + summary_.size();
    if (!moreData)
        return;
    for (std::size_t c = 0; c < lblColumns.size(); ++c)
        lblColumns[c]->SetCaption(line_ < rows && c < columns_.size()
                                      ? QString::fromStdString(CellText(lines_[line_], columns_[c],
                                                                        kShownCells, Regional()))
                                      : QString());
    lblSummary->SetCaption(line_ >= rows ? summary_[line_ - rows] : QString());
    ++line_;
}

void TQRSchedule::PageFooterBeforePrint(bool&) {
    // Incremented before use, so the first footer after RepBeforePrint reads 1; each call counts
    // as a page.
    lblPage->SetCaption(QCoreApplication::translate("ScheduleReport", "Page %1").arg(++page_));
}

void WriteSchedulePdf(const Schedule& schedule, bool byYear, const LoanCosts* costs,
                      const QString& fileName, const QPageSize& pageSize) {
    TQRSchedule report;
    report.SetSchedule(schedule, byYear, costs ? &costs->costs : nullptr,
                       costs ? &costs->apr : nullptr);
    // An invalid page size selects the default printer's paper; a failed write surfaces as the
    // EFileError from Rep.WritePdf.
    report.Rep.WritePdf(pageSize.isValid() ? PaperOf(pageSize) : DefaultPaper(), fileName);
}

} // namespace quorbel
