#pragma once
#include "Compare.h"
#include "Regional.h"
#include "Spreadsheet.h"
#include "TableCommand.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorbel {

// `--compare`: the loan files side by side, printed as asked, or with --xlsx and --ods written
// as spreadsheets through `writeFile`. Returns the exit status: 0 done, 1 a file that cannot
// be read or written or a loan without a schedule (the message on `err`).
int RunCompare(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
               std::ostream& err, const FileWriter& writeFile = {});

// The figures compared, one row each: its name and the amount of each loan.
enum class CompareFigure {
    Payment,
    MonthlyCost,
    Apr,
    ClosingCosts,
    TotalInterest,
    TotalPaid,
    Payments,
    Balance5,
    Balance10
};
inline constexpr CompareFigure kCompareFigures[] = {
    CompareFigure::Payment,      CompareFigure::MonthlyCost,   CompareFigure::Apr,
    CompareFigure::ClosingCosts, CompareFigure::TotalInterest, CompareFigure::TotalPaid,
    CompareFigure::Payments,     CompareFigure::Balance5,      CompareFigure::Balance10};

std::string FigureName(CompareFigure figure);
// The figure of a loan: cents, the number of payments, or the APR in millionths of a percent.
Cents FigureValue(const ComparedLoan& loan, CompareFigure figure);
// The indexes of the loans with the lowest value of the figure (all of them when tied).
std::vector<int> Cheapest(const Comparison& comparison, CompareFigure figure);
// The figure as shown: money in the regional form, payments with the payoff time and date.
std::string FigureText(const ComparedLoan& loan, CompareFigure figure,
                       const RegionalSettings& regional);

// "Loan B costs less from payment 46 on, and 132.94 less a month, ..."
std::string BreakEvenText(const Comparison& comparison, const BreakEven& breakEven,
                          const RegionalSettings& regional);
std::string RefinanceText(const Comparison& comparison, const RefinanceBreakEven& refinance,
                          const RegionalSettings& regional);

// The table with the cheapest of each row marked "*", then the break-even lines.
std::string RenderCompareText(const Comparison& comparison, const RegionalSettings& regional);
// A line per figure (its key and the plain amount of each loan), a blank line, then a line per
// pair: a, b, cheaper, month, saving, months.
std::string RenderCompareCsv(const Comparison& comparison);
// The comparison as two sheets: the loans' figures side by side (amounts as money, the APR
// in percent), and every pair's break-even and every refinance's.
Workbook CompareWorkbook(const Comparison& comparison, const RegionalSettings& regional);
// Every amount in whole cents.
std::string RenderCompareJson(const Comparison& comparison);

} // namespace quorbel
