/*
 * Runs the comparison of loan files and presents it as text, CSV, JSON or a workbook. RunCompare
 * has CompareLoans build one Comparison, then either writes the spreadsheet files asked for or
 * prints a single format. The renderers walk the same list of figures and read them through
 * FigureValue, so a figure has one definition whatever the output. The text and workbook use
 * translated names, while CSV and JSON use fixed keys and loan indexes. Rendering only reads the
 * Comparison, and the break-even entries must belong to the loans held beside them.
 */
#include "CompareCommand.h"

#include "Apr.h"
#include "ScheduleCommand.h"
#include "Text.h"
#include "Translate.h"
#include "YearMonth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quorbel {
namespace {

using text::CharCount;

// Ties a figure to its fixed key for CSV and JSON and to its name for people. The name is kept
// untranslated here and goes through Translate when it is shown.
struct FigureNames {
    CompareFigure figure;
    const char* key;
    const char* name;
};

// QT_TRANSLATE_NOOP only marks the names for the translation tools, which is why the table can be
// constexpr. The context "Compare" must match the one FigureName passes to Translate, or the
// lookup finds no translation.
constexpr FigureNames kFigureNames[] = {
    {CompareFigure::Payment, "payment", QT_TRANSLATE_NOOP("Compare", "Monthly payment")},
    {CompareFigure::MonthlyCost, "monthly_cost",
     QT_TRANSLATE_NOOP("Compare", "Total monthly cost")},
    {CompareFigure::Apr, "apr", QT_TRANSLATE_NOOP("Compare", "APR")},
    {CompareFigure::ClosingCosts, "closing_costs", QT_TRANSLATE_NOOP("Compare", "Closing costs")},
    {CompareFigure::TotalInterest, "total_interest",
     QT_TRANSLATE_NOOP("Compare", "Total interest")},
    {CompareFigure::TotalPaid, "total_paid", QT_TRANSLATE_NOOP("Compare", "Total paid")},
    {CompareFigure::Payments, "payments", QT_TRANSLATE_NOOP("Compare", "Paid off in")},
    {CompareFigure::Balance5, "balance_5y", QT_TRANSLATE_NOOP("Compare", "Balance after 5 years")},
    {CompareFigure::Balance10, "balance_10y",
     QT_TRANSLATE_NOOP("Compare", "Balance after 10 years")},
};

// Each figure in use needs an entry in kFigureNames: the result of the search is dereferenced
// directly, so a new CompareFigure has to be added to the table too.
const FigureNames& Names(CompareFigure figure) {
    return *std::find_if(std::begin(kFigureNames), std::end(kFigureNames),
                         [&](const FigureNames& n) { return n.figure == figure; });
}

// Two decimals in each output: 20 / 3 months gives "6.67".
std::string Months(double months) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", months);
    return text;
}

// Gives the JSON form of a number that may be absent.
std::string Optional(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "null";
}

// "4.174%" with the regional decimal separator.
std::string ShownApr(double apr, const RegionalSettings& regional) {
    // Only the decimal point is replaced, and the separator may be longer than one character; a
    // text without a point is left as it is.
    std::string text = AprText(apr);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, regional.decimalSeparator);
    return text + "%";
}

// A figure as the CSV and JSON give it: plain cents as a decimal, the APR as --apr gives it.
std::string PlainFigure(const ComparedLoan& loan, CompareFigure figure) {
    if (figure == CompareFigure::Apr)
        return AprText(loan.apr);
    // The number of payments is a count and must not go through PlainCents, which would write it
    // as an amount of money.
    if (figure == CompareFigure::Payments)
        return std::to_string(FigureValue(loan, figure));
    return PlainCents(FigureValue(loan, figure));
}

// The index must come from the same comparison, as it is not checked against the number of loans.
const std::string& NameOf(const Comparison& comparison, int loan) {
    return comparison.loans[static_cast<std::size_t>(loan)].name;
}

SheetCell TextCell(const std::string& text) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::Text;
    cell.text = text;
    return cell;
}

SheetCell NumberCell(double number) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::Number;
    cell.number = number;
    return cell;
}

SheetCell MoneyCell(Cents cents) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::Money;
    cell.cents = cents;
    return cell;
}

// An absent value becomes a default SheetCell, so that the cells after it stay in their columns.
SheetCell OptionalNumber(const std::optional<int>& value) {
    return value ? NumberCell(*value) : SheetCell{};
}

// Months to the hundredth, as the CSV gives them.
SheetCell OptionalMonths(const std::optional<double>& months) {
    // Going through the rounded text makes the cell hold 6.67 and not 6.666..., so the workbook
    // and the CSV agree.
    return months ? NumberCell(std::stod(Months(*months))) : SheetCell{};
}

} // namespace

std::string FigureName(CompareFigure figure) {
    return Translate("Compare", Names(figure).name);
}

// Gives each figure as one integer, so that Cheapest can compare them all alike. The unit depends
// on the figure: mostly cents, but a count for Payments and a scaled fraction for Apr, so callers
// must treat those two separately before formatting.
Cents FigureValue(const ComparedLoan& loan, CompareFigure figure) {
    switch (figure) {
    case CompareFigure::Payment:
        return loan.schedule.inputs.payment;
    case CompareFigure::MonthlyCost:
        return loan.monthlyCost;
    case CompareFigure::Apr:
        // Scaled to keep eight decimals of the fraction: 0.04174 becomes 4174000. Rates that
        // differ only beyond that count as equal in Cheapest.
        return std::llround(loan.apr * 1e8);
    case CompareFigure::ClosingCosts:
        return loan.closingCosts;
    case CompareFigure::TotalInterest:
        return loan.schedule.totals.interest;
    case CompareFigure::TotalPaid:
        // The schedule's total leaves out the closing costs, so they are added to make loans with
        // different charges comparable.
        return loan.schedule.totals.paid + loan.closingCosts;
    case CompareFigure::Payments:
        return loan.schedule.totals.payments;
    case CompareFigure::Balance5:
        // Five years are 60 monthly payments and ten years 120; a loan paid off sooner gives 0.
        return loan.BalanceAfter(60);
    case CompareFigure::Balance10:
        return loan.BalanceAfter(120);
    }
    return 0;
}

// Collects the indexes of the loans with the lowest value in one pass, starting again whenever a
// lower one appears. Values 5, 3, 3 give first {0}, then {1}, then {1, 2}. The result is empty
// when all loans tie, which includes a comparison of a single loan.
std::vector<int> Cheapest(const Comparison& comparison, CompareFigure figure) {
    Cents lowest = 0;
    std::vector<int> cheapest;
    for (std::size_t i = 0; i < comparison.loans.size(); ++i) {
        const Cents value = FigureValue(comparison.loans[i], figure);
        // The test for an empty list makes the first loan set the lowest value, so the initial 0
        // is never compared with a figure.
        if (cheapest.empty() || value < lowest) {
            lowest = value;
            cheapest.clear();
        }
        if (value == lowest)
            cheapest.push_back(static_cast<int>(i));
    }
    // A figure all loans share tells none apart.
    if (cheapest.size() == comparison.loans.size())
        cheapest.clear();
    return cheapest;
}

std::string FigureText(const ComparedLoan& loan, CompareFigure figure,
                       const RegionalSettings& regional) {
    if (figure == CompareFigure::Apr)
        return ShownApr(loan.apr, regional);
    // Of the figures left at this point all but Payments are amounts in cents.
    if (figure != CompareFigure::Payments)
        return FormatCents(FigureValue(loan, figure), regional);
    std::string text = PayoffTime(loan.schedule.totals.payments);
    // The payoff month is added in brackets only when the schedule can give one; otherwise the
    // duration stands alone.
    if (const std::optional<YearMonth> payoff = loan.schedule.Payoff())
        text += " (" + FormatYearMonth(*payoff, regional) + ")";
    return text;
}

// Words one pair's result, from the same fields FindBreakEven fills. The month is read without a
// test once a cheaper loan is known, because FindBreakEven sets both or neither.
std::string BreakEvenText(const Comparison& comparison, const BreakEven& breakEven,
                          const RegionalSettings& regional) {
    const std::string pair =
        NameOf(comparison, breakEven.a) + " / " + NameOf(comparison, breakEven.b);
    if (!breakEven.cheaper)
        return Arg(Translate("Compare", "%1: both cost the same in the end."), {pair});
    std::string text =
        *breakEven.month == 0
            ? Arg(Translate("Compare", "%1: %2 costs less from the start."),
                  {pair, NameOf(comparison, *breakEven.cheaper)})
            : Arg(Translate("Compare", "%1: %2 costs less from payment %3 on."),
                  {pair, NameOf(comparison, *breakEven.cheaper), std::to_string(*breakEven.month)});
    // Months is set only along with a positive saving, so it has to be tested first; the other way
    // round the sentence about repaying closing costs would never appear. With neither, the
    // cheaper loan has no lower monthly cost and nothing is added.
    if (breakEven.months)
        text += " " + Arg(Translate("Compare", "Its saving of %1 a month repays its higher "
                                               "closing costs in %2 months."),
                          {FormatCents(breakEven.saving, regional), Months(*breakEven.months)});
    else if (breakEven.saving > 0)
        text += " " + Arg(Translate("Compare", "It saves %1 a month."),
                          {FormatCents(breakEven.saving, regional)});
    return text;
}

std::string RefinanceText(const Comparison& comparison, const RefinanceBreakEven& refinance,
                          const RegionalSettings& regional) {
    // The entry must point to a loan whose refinance is set, since its fields are read directly.
    // CompareLoans makes entries for such loans only.
    const ComparedLoan& loan = comparison.loans[static_cast<std::size_t>(refinance.loan)];
    std::string text = Arg(Translate("Compare", "%1 refinances %2 in %3, when %4 is owed."),
                           {loan.name, loan.refinance->from,
                            FormatYearMonth(*ParseYearMonth(loan.refinance->at), regional),
                            FormatCents(loan.refinancedBalance, regional)});
    if (!refinance.month)
        return text + " " + Translate("Compare", "It never costs less than keeping the old loan.");
    text += " " + Arg(Translate("Compare", "Its costs are repaid with payment %1."),
                      {std::to_string(*refinance.month)});
    if (refinance.months)
        text += " " + Arg(Translate("Compare", "Its saving of %1 a month repays its closing "
                                               "costs in %2 months."),
                          {FormatCents(refinance.saving, regional), Months(*refinance.months)});
    return text;
}

// Builds the whole table as strings first, because the column widths are known only when each cell
// has its text. The first column is aligned left and the loans' columns right, followed by the
// legend and a sentence for each break-even.
std::string RenderCompareText(const Comparison& comparison, const RegionalSettings& regional) {
    std::vector<std::vector<std::string>> lines(1, std::vector<std::string>{""});
    for (const ComparedLoan& loan : comparison.loans)
        lines[0].push_back(loan.name);
    for (CompareFigure figure : kCompareFigures) {
        std::vector<std::string>& line = lines.emplace_back();
        line.push_back(FigureName(figure));
        const std::vector<int> cheapest = Cheapest(comparison, figure);
        for (std::size_t i = 0; i < comparison.loans.size(); ++i) {
            const bool marked =
                std::find(cheapest.begin(), cheapest.end(), static_cast<int>(i)) != cheapest.end();
            // Unmarked figures get two spaces where others get " *", so that the digits still line
            // up when the column is aligned right.
            line.push_back(FigureText(comparison.loans[i], figure, regional) +
                           (marked ? " *" : "  "));
        }
    }
    std::vector<std::size_t> widths(lines.front().size());
    // Widths count characters, not bytes, as names and currency signs may take several bytes in
    // UTF-8. Each width is the largest in its column, so the subtractions for padding below cannot
    // go under zero.
    for (const auto& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], CharCount(line[c]));
    std::string text;
    for (const auto& line : lines) {
        std::string row = line[0] + std::string(widths[0] - CharCount(line[0]), ' ');
        for (std::size_t c = 1; c < line.size(); ++c)
            row += "  " + std::string(widths[c] - CharCount(line[c]), ' ') + line[c];
        // Removes the blanks that stand in for a missing mark in the last column.
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        text += row + "\n";
    }
    text += "\n" + Translate("Compare", "* the lowest") + "\n";
    for (const BreakEven& breakEven : comparison.breakEven)
        text += BreakEvenText(comparison, breakEven, regional) + "\n";
    for (const RefinanceBreakEven& refinance : comparison.refinances)
        text += RefinanceText(comparison, refinance, regional) + "\n";
    return text;
}

// Writes two tables with a blank line between them, each with its own header: the figures by loan,
// then the break-evens. Loans in the second table are given by index from 0, in the order of the
// first table's columns.
std::string RenderCompareCsv(const Comparison& comparison) {
    std::string text = "figure";
    for (const ComparedLoan& loan : comparison.loans)
        text += "," + text::CsvField(loan.name);
    text += "\n";
    for (CompareFigure figure : kCompareFigures) {
        text += Names(figure).key;
        for (const ComparedLoan& loan : comparison.loans)
            text += "," + PlainFigure(loan, figure);
        text += "\n";
    }
    text += "\nbreak-even,a,b,cheaper,month,saving,months\n";
    for (const BreakEven& b : comparison.breakEven)
        text += "break-even," + std::to_string(b.a) + "," + std::to_string(b.b) + "," +
                (b.cheaper ? std::to_string(*b.cheaper) : "") + "," +
                (b.month ? std::to_string(*b.month) : "") + "," + PlainCents(b.saving) + "," +
                (b.months ? Months(*b.months) : "") + "\n";
    // A refinance shares the columns of the pairs: its loan goes under "a", while "b" and
    // "cheaper" stay empty. Loan 2 with month 7, a saving of 5000 cents and 6 months gives
    // "refinance,2,,,7,50.00,6.00".
    for (const RefinanceBreakEven& r : comparison.refinances)
        text += "refinance," + std::to_string(r.loan) + ",,," +
                (r.month ? std::to_string(*r.month) : "") + "," + PlainCents(r.saving) + "," +
                (r.months ? Months(*r.months) : "") + "\n";
    return text;
}

// Puts the figures on one sheet and the break-evens on another. Cells carry numbers and cents
// instead of finished text, and the regional settings travel with the workbook.
Workbook CompareWorkbook(const Comparison& comparison, const RegionalSettings& regional) {
    Sheet figures{Translate("Compare", "Loans"), {}, {24}, true};
    // The reference is used only until the next row is added, since growing the rows may move
    // them.
    std::vector<SheetCell>& names = figures.rows.emplace_back();
    names.push_back(TextCell(Translate("Compare", "Figure")));
    for (const ComparedLoan& loan : comparison.loans) {
        names.push_back(TextCell(loan.name));
        // One width for each loan, after the 24 of the column with the figure names.
        figures.columnWidths.push_back(18);
    }
    for (CompareFigure figure : kCompareFigures) {
        std::vector<SheetCell>& row = figures.rows.emplace_back();
        row.push_back(TextCell(FigureName(figure)));
        for (const ComparedLoan& loan : comparison.loans)
            row.push_back(figure == CompareFigure::Apr ? NumberCell(std::stod(AprText(loan.apr)))
                          : figure == CompareFigure::Payments
                              ? NumberCell(static_cast<double>(FigureValue(loan, figure)))
                              : MoneyCell(FigureValue(loan, figure)));
    }

    Sheet pairs{Translate("Compare", "Break-even"), {}, {18, 18, 18, 14, 16, 16}, true};
    pairs.rows.push_back(
        {TextCell(Translate("Compare", "Loan")), TextCell(Translate("Compare", "Against")),
         TextCell(Translate("Compare", "Cheaper")), TextCell(Translate("Compare", "From payment")),
         TextCell(Translate("Compare", "Monthly saving")),
         TextCell(Translate("Compare", "Months to repay the costs"))});
    for (const BreakEven& b : comparison.breakEven)
        pairs.rows.push_back({TextCell(NameOf(comparison, b.a)), TextCell(NameOf(comparison, b.b)),
                              b.cheaper ? TextCell(NameOf(comparison, *b.cheaper)) : SheetCell{},
                              OptionalNumber(b.month), MoneyCell(b.saving),
                              OptionalMonths(b.months)});
    // Refinances follow the pairs on the same sheet, with a fixed phrase in place of the second
    // loan and the cheaper loan left blank.
    for (const RefinanceBreakEven& r : comparison.refinances)
        pairs.rows.push_back({TextCell(NameOf(comparison, r.loan)),
                              TextCell(Translate("Compare", "keeping the old loan")), SheetCell{},
                              OptionalNumber(r.month), MoneyCell(r.saving),
                              OptionalMonths(r.months)});
    return Workbook{{std::move(figures), std::move(pairs)}, regional};
}

// Writes amounts as whole cents, so 1234.50 appears as 123450, unlike the decimals of the CSV. The
// APR is a string, which keeps its digits as AprText gives them. In the break-even lists an absent
// value is null, whereas a loan without a payoff month or a refinance lacks that member
// altogether.
std::string RenderCompareJson(const Comparison& comparison) {
    std::string text = "{\"loans\":[";
    for (std::size_t i = 0; i < comparison.loans.size(); ++i) {
        const ComparedLoan& loan = comparison.loans[i];
        text +=
            (i ? ",\n  {" : "\n  {") + text::JsonString("name") + ":" + text::JsonString(loan.name);
        for (CompareFigure figure : kCompareFigures)
            text += "," + text::JsonString(Names(figure).key) + ":" +
                    (figure == CompareFigure::Apr ? text::JsonString(AprText(loan.apr))
                                                  : std::to_string(FigureValue(loan, figure)));
        if (const std::optional<YearMonth> payoff = loan.schedule.Payoff())
            text += ",\"payoff\":" + text::JsonString(IsoYearMonth(*payoff));
        if (loan.refinance)
            text += ",\"refinance\":{\"from\":" + text::JsonString(loan.refinance->from) +
                    ",\"at\":" + text::JsonString(loan.refinance->at) +
                    ",\"balance\":" + std::to_string(loan.refinancedBalance) + "}";
        text += "}";
    }
    text += "\n],\n\"break_even\":[";
    for (std::size_t i = 0; i < comparison.breakEven.size(); ++i) {
        const BreakEven& b = comparison.breakEven[i];
        // The separator goes before each entry except the first, so no comma is left at the end
        // and an empty list remains valid JSON.
        text += std::string(i ? ",\n  " : "\n  ") + "{\"a\":" + std::to_string(b.a) +
                ",\"b\":" + std::to_string(b.b) + ",\"cheaper\":" + Optional(b.cheaper) +
                ",\"month\":" + Optional(b.month) + ",\"saving\":" + std::to_string(b.saving) +
                ",\"months\":" + (b.months ? Months(*b.months) : "null") + "}";
    }
    text += "\n],\n\"refinance\":[";
    for (std::size_t i = 0; i < comparison.refinances.size(); ++i) {
        const RefinanceBreakEven& r = comparison.refinances[i];
        text += std::string(i ? ",\n  " : "\n  ") + "{\"loan\":" + std::to_string(r.loan) +
                ",\"month\":" + Optional(r.month) + ",\"saving\":" + std::to_string(r.saving) +
                ",\"months\":" + (r.months ? Months(*r.months) : "null") + "}";
    }
    return text + "\n]}\n";
}

int RunCompare(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
               std::ostream& err, const FileWriter& writeFile) {
    Comparison comparison;
    // The comparison is filled inside the callback, so that a loan file that cannot be used is
    // reported on err and ends the run with 1 before anything is written to out.
    if (ReportingFailures([&] { comparison = CompareLoans(command.files, regional); }, err))
        return 1;
    // Spreadsheet output takes the place of printing: the chosen format is ignored and out stays
    // empty. Both files can be asked for at once and are made from the same workbook, and the
    // status tells whether building or writing failed.
    if (command.xlsxFile || command.odsFile)
        return ReportingFailures(
            [&] {
                const Workbook workbook = CompareWorkbook(comparison, regional);
                if (command.xlsxFile)
                    writeFile(*command.xlsxFile, XlsxBytes(workbook));
                if (command.odsFile)
                    writeFile(*command.odsFile, OdsBytes(workbook));
            },
            err);
    switch (command.format) {
    case TableFormat::Csv:
        out << RenderCompareCsv(comparison);
        break;
    case TableFormat::Json:
        out << RenderCompareJson(comparison);
        break;
    case TableFormat::Text:
        out << RenderCompareText(comparison, regional);
        break;
    }
    return 0;
}

} // namespace quorbel
