/*
 * Carries out the command line's schedule requests: a schedule as text, CSV or JSON, the search
 * for a rate, a PDF and spreadsheets. CommandTerms turns the parsed options into LoanTerms and
 * CommandCosts turns them into the costs of owning; MakeSchedule and MakeCostSchedule work from
 * those. The Run functions do this inside ReportingFailures, and those that print do so only after
 * it has succeeded, so a failure leaves no partial output. The three render functions take their
 * columns and lines from ScheduleColumns, so the formats show the same rows.
 */
#include "ScheduleCommand.h"

#include "Convert.h"
#include "LoanApr.h"
#include "Money.h"
#include "NumberFormat.h"
#include "RegionalState.h"
#include "ScheduleColumns.h"
#include "Spreadsheet.h"
#include "Text.h"
#include "Translate.h"
#include "YearMonth.h"

#include <algorithm>
#include <optional>

namespace quorbel {

using text::CharCount;

namespace {

using Line = std::vector<std::string>;

// The heading line and the rows, each cell as `form` makes it.
std::vector<Line> Lines(const Schedule& schedule, bool byYear, const CostSchedule* costs,
                        const CellForm& form, const RegionalSettings& regional,
                        std::string (*heading)(ScheduleColumn, bool)) {
    // Columns and lines are made with the same byYear and costs, so that each cell stands under
    // its own heading.
    const std::vector<ScheduleColumn> columns = ScheduleColumns(schedule, byYear, costs);
    // Starts with one empty line for the heading, so the result has a first line even for a
    // schedule without rows; RenderScheduleText relies on that.
    std::vector<Line> lines(1);
    for (ScheduleColumn column : columns)
        lines[0].push_back(heading(column, byYear));
    for (const ScheduleLine& line : ScheduleLines(schedule, byYear, costs)) {
        Line& cells = lines.emplace_back();
        for (ScheduleColumn column : columns)
            cells.push_back(CellText(line, column, form, regional));
    }
    return lines;
}

// Adds the quotes and escapes nothing, so it suits the fixed keys, dates and decimal numbers
// passed here, not free text.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The number of a payment as --lump and --rate-change name it: a number from 1, or with a
// start the first payment in that month (on or after that day); 0 before the first payment.
int PaymentNumber(const std::string& name, const LoanTerms& terms) {
    // Both forms are tried first; a name that is neither a month nor a day, or any name when there
    // is no start, is read as a payment number.
    const std::optional<YearMonth> month = ParseYearMonth(name);
    const std::optional<Date> day = ParseIsoDate(name);
    if (!terms.start || (!month && !day))
        return std::stoi(name);
    // Monthly payments advance one calendar month at a time, so the difference gives the number:
    // with a start in March 2027, February 2028 is 11 months later and so payment 12.
    if (month && terms.frequency == Frequency::Monthly)
        return month->MonthsSince(*terms.start) + 1;
    if (day)
        return PaymentOnOrAfter(terms, *day);
    // A month can hold several payments here, so the search runs from its first day: with
    // bi-weekly payments on 5 March, 19 March and 2 April, April means payment 3.
    return *month < PaymentDay(terms, 1)->Month()
               ? 0
               : PaymentOnOrAfter(terms, {month->year, month->month, 1});
}

// Shows the day where the schedule's dates have days and the month otherwise. DateOf is empty
// without a start, so callers check inputs.start first.
std::string DayText(const Schedule& schedule, int number, const RegionalSettings& regional) {
    if (const std::optional<Date> day = schedule.DayOf(number))
        return FormatDate(*day, regional);
    return FormatYearMonth(*schedule.DateOf(number), regional);
}

// The same choice as DayText in the form for files, with the same need for a start.
std::string IsoDay(const Schedule& schedule, int number) {
    if (const std::optional<Date> day = schedule.DayOf(number))
        return IsoDate(*day);
    return IsoYearMonth(*schedule.DateOf(number));
}

} // namespace

// Builds the terms in steps that depend on each other: the frequency fixes how years become
// payments, the start must be known before months are turned into payment numbers, and the payment
// is worked out last, from everything set before it.
LoanTerms CommandTerms(const CommandLine& command, const RegionalSettings& regional) {
    // The table's own cell supplies the rate, the term and the payment by the table's convention;
    // its errors are raised from here. The extra is passed as 0 and set below from the typed text.
    LoanTerms terms = CellScheduleInputs(command.inputs, kRateColumn, kLoanRow, 0, regional);
    // The typed amounts to the cent as typed, not as their binary values round.
    terms.loan = TypedCents(command.loanText, ".", regional);
    terms.extra = TypedCents(command.extra, ".", regional);
    terms.frequency = command.frequency;
    terms.compounding = command.compounding;
    const int perYear = PaymentsPerYear(terms);
    // The table counts its term in months. Dividing first gives whole years, which are then
    // counted in payments: 360 / 12 * 26 = 780 for bi-weekly.
    terms.periods = terms.periods / 12 * perYear;
    // With an initial repayment the loan runs until it is paid off, so the term becomes only an
    // upper limit: 100 years, or 1200 monthly payments.
    if (command.initialRepayment) {
        terms.initialRepayment = Real48::FromExtended(*command.initialRepayment);
        terms.periods = kMaxScheduleYears * perYear;
    }
    // PaymentNumber reads the start from the terms, so it and its day are set before the rate
    // changes and lump sums below.
    terms.start = command.start;
    terms.startDay = command.startDay;
    terms.keepPayment = command.keepPayment;
    terms.recast = command.recast;
    terms.interestOnly = command.interestOnly.value_or(0);
    // Years become a payment number, and 0 stands for no balloon: 7 years of monthly payments give
    // payment 84. The fixed period on the next line works the same way.
    terms.balloonPeriod = command.balloonYears.value_or(0) * perYear;
    terms.fixedPeriods = command.fixedYears.value_or(0) * perYear;
    for (const RateChangeOption& change : command.rateChanges)
        terms.rateChanges.push_back(
            {PaymentNumber(change.period, terms), Real48::FromExtended(change.rate)});
    // Ordered by payment, since the options may come in any order and months only become numbers
    // above. The stable sort keeps changes at the same payment in the order they were given.
    std::stable_sort(terms.rateChanges.begin(), terms.rateChanges.end(),
                     [](const RateChange& a, const RateChange& b) { return a.period < b.period; });
    // Unlike the rate changes, the lump sums stay in the order given.
    for (const LumpOption& lump : command.lumps)
        terms.lumps.push_back(
            {PaymentNumber(lump.month, terms), TypedCents(lump.amount, ".", regional)});
    // A budget replaces the payment outright. Otherwise it is worked out again only where the
    // table's payment does not fit: another convention, interest-only payments or an initial
    // repayment. In the remaining case the payment from the table's cell stands.
    if (command.budget)
        terms.payment = TypedCents(*command.budget, ".", regional);
    else if (!IsTableConvention(terms) || terms.interestOnly > 0 || terms.initialRepayment)
        terms.payment = TermsPayment(terms, regional);
    return terms;
}

Schedule CommandSchedule(const CommandLine& command, const RegionalSettings& regional) {
    return MakeSchedule(CommandTerms(command, regional), regional);
}

OwnershipCosts CommandCosts(const CommandLine& command, const RegionalSettings& regional) {
    OwnershipCosts costs;
    costs.tax = TypedCents(command.tax, ".", regional);
    costs.insurance = TypedCents(command.insurance, ".", regional);
    costs.hoa = TypedCents(command.hoa, ".", regional);
    costs.mi = TypedCents(command.mi, ".", regional);
    // Without the option the price keeps the default of OwnershipCosts.
    if (command.price)
        costs.price = TypedCents(*command.price, ".", regional);
    // The months are copied as given; only the amounts are parsed as money.
    costs.miMonths = command.miMonths;
    return costs;
}

// Returns 1 when making the schedule or its costs failed, with the message on err, and 0 once the
// output is written.
int RunSchedule(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
                std::ostream& err) {
    Schedule schedule;
    std::optional<CostSchedule> costs;
    if (ReportingFailures(
            [&] {
                schedule = CommandSchedule(command, regional);
                // Costs are worked out only when at least one was given; otherwise the optional
                // stays empty, and the null pointer made from it below leaves the cost columns and
                // lines out of each format.
                if (const OwnershipCosts given = CommandCosts(command, regional); given.Any())
                    costs = MakeCostSchedule(schedule, given, regional);
            },
            err))
        return 1;
    // Points into the local optional, so it is valid only until this function returns.
    const CostSchedule* shown = costs ? &*costs : nullptr;
    switch (command.format) {
    case TableFormat::Csv:
        out << RenderScheduleCsv(schedule, command.byYear, shown);
        break;
    case TableFormat::Json:
        out << RenderScheduleJson(schedule, command.byYear, shown);
        break;
    case TableFormat::Text:
        out << RenderScheduleText(schedule, command.byYear, regional, shown);
        break;
    }
    return 0;
}

// Finds the rate at which the typed budget would be the level payment, then prints it with the
// level payment that rate really gives.
int RunSolveRate(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
                 std::ostream& err) {
    LoanTerms terms;
    Real48 rate;
    Cents level = 0;
    Cents wanted = 0;
    if (ReportingFailures(
            [&] {
                // CommandTerms would take a budget as the terms' payment, but here it is the
                // target of the search. It is cleared in a copy and parsed separately below.
                CommandLine plain = command;
                plain.budget.reset();
                terms = CommandTerms(plain, regional);
                wanted = TypedCents(command.budget.value_or("0"), ".", regional);
                rate = SolveRate(terms, wanted, regional);
                // The solved rate has to be in the terms before the payment is worked out again.
                // Rates go in steps of a thousandth of a percent, so the level payment can differ
                // from the wanted one, and both are shown.
                terms.rate = rate;
                level = TermsPayment(terms, regional);
            },
            err))
        return 1;
    switch (command.format) {
    case TableFormat::Csv:
        out << "rate," << DecimalRateText(rate) << "\npayment," << PlainCents(wanted)
            << "\nlevel-payment," << PlainCents(level) << "\n";
        break;
    case TableFormat::Json:
        // Amounts are whole cents here, so 1,500.00 is written as 150000, while CSV writes
        // 1500.00. The rate is a string, which keeps its decimal text exact.
        out << "{\"rate\":" << Quoted(DecimalRateText(rate)) << ",\"payment\":" << wanted
            << ",\"level_payment\":" << level << "}\n";
        break;
    case TableFormat::Text:
        out << Arg(Translate("ScheduleCommand",
                             "A %1 payment of %2 on %3 for %4 is a rate of %5 (its level "
                             "payment %6)"),
                   {FrequencyWord(terms.frequency), FormatCents(wanted, regional),
                    FormatCents(terms.loan, regional),
                    PaymentsTime(terms.periods, PaymentsPerYear(terms)),
                    FormatPercent(rate.ToExtended(), 5, regional), FormatCents(level, regional)})
            << "\n";
        break;
    }
    return 0;
}

int RunSchedulePdf(const CommandLine& command, const RegionalSettings& regional, std::ostream& err,
                   const ScheduleWriter& writer) {
    // The result of ReportingFailures is the exit code; RunSchedule treats the same result as a
    // failure when it is not zero.
    return ReportingFailures(
        [&] {
            const Schedule schedule = CommandSchedule(command, regional);
            // The APR is worked out only together with costs; without them the writer gets a null
            // pointer.
            std::optional<LoanCosts> costs;
            if (const OwnershipCosts given = CommandCosts(command, regional); given.Any()) {
                const CostSchedule cost = MakeCostSchedule(schedule, given, regional);
                costs = LoanCosts{cost, MakeLoanApr(schedule, cost, {}, AprMethod::Us)};
            }
            // The writer is handed no regional settings, so they are made the current ones before
            // it is called.
            SetRegionalSettings(regional);
            writer(schedule, command.byYear, costs ? &*costs : nullptr,
                   command.pdfFile.value_or(""), command.paper);
        },
        err);
}

int RunScheduleSheets(const CommandLine& command, const RegionalSettings& regional,
                      std::ostream& err, const FileWriter& writeFile) {
    return ReportingFailures(
        [&] {
            // One workbook serves both files, so they hold the same schedule. Unlike the other
            // outputs, it is made without the costs of owning.
            const Workbook workbook =
                ScheduleWorkbook(CommandSchedule(command, regional), command.byYear, regional);
            // Both files may be asked for in one command. An exception while making or writing the
            // first ends the step, so the second is then not written.
            if (command.xlsxFile)
                writeFile(*command.xlsxFile, XlsxBytes(workbook));
            if (command.odsFile)
                writeFile(*command.odsFile, OdsBytes(workbook));
        },
        err);
}

// With an initial repayment the terms' periods are only the limit set in CommandTerms, which would
// read as 100 years; the number of payments really made is shown instead.
std::string TermText(const Schedule& schedule) {
    const LoanTerms& in = schedule.inputs;
    return PaymentsTime(in.initialRepayment ? schedule.totals.payments : in.periods,
                        PaymentsPerYear(in));
}

std::string ScheduleHeading(const Schedule& schedule, const RegionalSettings& regional) {
    const LoanTerms& in = schedule.inputs;
    const std::string rate = FormatPercent(in.rate.ToExtended(), 5, regional);
    // The two texts number their places differently: the monthly one has the payment as %4, the
    // other has the frequency's word there and the payment as %5. The arguments must follow the
    // text chosen.
    std::string heading =
        in.frequency == Frequency::Monthly
            ? Arg(Translate("ScheduleCommand", "Loan %1 at %2 for %3, monthly payment %4"),
                  {FormatCents(in.loan, regional), rate, TermText(schedule),
                   FormatCents(in.payment, regional)})
            : Arg(Translate("ScheduleCommand", "Loan %1 at %2 for %3, %4 payment %5"),
                  {FormatCents(in.loan, regional), rate, TermText(schedule),
                   FrequencyWord(in.frequency), FormatCents(in.payment, regional)});
    // The clauses from here on are added only where the terms depart from the plain case, each
    // bringing its own leading comma, so any of them can be missing.
    if (in.compounding != Compounding::Payment)
        heading +=
            Arg(Translate("ScheduleCommand", ", compounded %1"), {CompoundingWord(in.compounding)});
    if (in.initialRepayment)
        heading += Arg(Translate("ScheduleCommand", ", initial repayment %1"),
                       {FormatPercent(in.initialRepayment->ToExtended(), 5, regional)});
    if (in.interestOnly > 0)
        heading += Arg(Translate("ScheduleCommand", ", interest only for %1 payments"),
                       {std::to_string(in.interestOnly)});
    if (in.balloonPeriod > 0)
        heading += Arg(Translate("ScheduleCommand", ", balloon with payment %1"),
                       {std::to_string(in.balloonPeriod)});
    if (in.extra > 0)
        heading += Arg(in.frequency == Frequency::Monthly
                           ? Translate("ScheduleCommand", ", extra each month %1")
                           : Translate("ScheduleCommand", ", extra with each payment %1"),
                       {FormatCents(in.extra, regional)});
    // The start is shown as the day of payment 1, so it takes the same form as the other dates.
    if (in.start)
        heading += Arg(Translate("ScheduleCommand", ", first payment %1"),
                       {DayText(schedule, 1, regional)});
    if (in.keepPayment)
        heading += Translate("ScheduleCommand", ", the payment kept at rate changes");
    if (in.recast)
        heading += Translate("ScheduleCommand", ", recast after one-time payments");
    return heading;
}

// Needs only the terms, not a finished schedule, and so gives the term as the inputs state it.
std::string ScheduleTitle(const LoanTerms& inputs, const RegionalSettings& regional) {
    return Arg(Translate("ScheduleCommand", "%1 at %2 for %3"),
               {FormatCents(inputs.loan, regional),
                FormatPercent(inputs.rate.ToExtended(), 5, regional),
                PaymentsTime(inputs.periods, PaymentsPerYear(inputs))});
}

namespace {

// "Payment 12 (2/2028): VALUE", the date when the schedule is dated.
std::string PaymentItem(int number, const std::string& value, const Schedule& schedule,
                        const RegionalSettings& regional) {
    // The value is %3 in the dated text but %2 in the undated one. The check also meets DayText's
    // need for a start.
    if (schedule.inputs.start)
        return Arg(Translate("ScheduleCommand", "Payment %1 (%2): %3"),
                   {std::to_string(number), DayText(schedule, number, regional), value});
    return Arg(Translate("ScheduleCommand", "Payment %1: %2"), {std::to_string(number), value});
}

} // namespace

// Relies on CommandTerms having turned any month or day into a payment number, from which the date
// is worked out again.
std::string RateChangeText(const RateChange& change, const Schedule& schedule,
                           const RegionalSettings& regional) {
    return PaymentItem(change.period, FormatPercent(change.rate.ToExtended(), 5, regional),
                       schedule, regional);
}

std::string OneTimeText(const Lump& lump, const Schedule& schedule,
                        const RegionalSettings& regional) {
    return PaymentItem(lump.month, FormatCents(lump.amount, regional), schedule, regional);
}

std::vector<std::string> ScheduleSummary(const Schedule& schedule,
                                         const RegionalSettings& regional) {
    // "Paid off in" has to stay the last of these items, because the date below is added to
    // summary.back().
    std::vector<std::string> summary = {
        Arg(Translate("ScheduleCommand", "Payments: %1"),
            {std::to_string(schedule.totals.payments)}),
        Arg(Translate("ScheduleCommand", "Total paid: %1"),
            {FormatCents(schedule.totals.paid, regional)}),
        Arg(Translate("ScheduleCommand", "Total interest: %1"),
            {FormatCents(schedule.totals.interest, regional)}),
        Arg(Translate("ScheduleCommand", "Paid off in %1"),
            {PaymentsTime(schedule.totals.payments, PaymentsPerYear(schedule.inputs))})};
    if (schedule.inputs.start)
        summary.back() +=
            //: Added to "Paid off in %1": the day or month of the last payment.
            Arg(Translate("ScheduleCommand", ", in %1"),
                {DayText(schedule, schedule.totals.payments, regional)});
    // Present only when the schedule has worked out the end of a fixed-rate period.
    if (const std::optional<FixedEnd>& end = schedule.fixedEnd)
        summary.push_back(Arg(Translate("ScheduleCommand", "At the end of the fixed rate (payment "
                                                           "%1): balance %2, interest paid %3"),
                              {std::to_string(end->period), FormatCents(end->balance, regional),
                               FormatCents(end->interest, regional)}));
    // Any lump sum selects the plural text, even beside a regular extra. The savings' months count
    // payments, so PaymentsTime turns them into a time: 36 bi-weekly payments are 1 year 10
    // payments.
    if (schedule.savings)
        summary.push_back(
            Arg(schedule.inputs.lumps.empty()
                    ? Translate("ScheduleCommand", "The extra amount saves %1 and %2 of interest")
                    : Translate("ScheduleCommand", "The extra payments save %1 and %2 of interest"),
                {PaymentsTime(schedule.savings->months, PaymentsPerYear(schedule.inputs)),
                 FormatCents(schedule.savings->interest, regional)}));
    return summary;
}

// Costs that are zero get no line of their own, but each phase does, as it gives the whole monthly
// cost.
std::vector<std::string> CostSummary(const Schedule& schedule, const CostSchedule& costs,
                                     const RegionalSettings& regional) {
    std::vector<std::string> summary;
    if (costs.escrow > 0)
        summary.push_back(
            Arg(Translate("ScheduleCommand", "Escrow for tax and insurance: %1 a month"),
                {FormatCents(costs.escrow, regional)}));
    if (costs.costs.hoa > 0)
        summary.push_back(Arg(Translate("ScheduleCommand", "HOA dues: %1 a month"),
                              {FormatCents(costs.costs.hoa, regional)}));
    // The wording "after it" refers to the mortgage insurance in the line before, so it is used
    // only for a phase without insurance among several; a single phase without insurance gets the
    // plain text.
    for (const CostPhase& phase : costs.phases)
        summary.push_back(
            Arg(phase.mi ? Translate("ScheduleCommand",
                                     "Monthly cost with mortgage insurance, payments %1 to %2: %3")
                : costs.phases.size() > 1
                    ? Translate("ScheduleCommand", "Monthly cost after it, payments %1 to %2: %3")
                    : Translate("ScheduleCommand", "Monthly cost, payments %1 to %2: %3"),
                {std::to_string(phase.first), std::to_string(phase.last),
                 FormatCents(phase.total, regional)}));
    // Insurance can be given and still never fall due. That case gets its own sentence, so the
    // amount typed does not vanish without a word.
    if (costs.costs.mi > 0) {
        std::string ends =
            costs.miPayments == 0
                ? Translate("ScheduleCommand", "No mortgage insurance is due")
                : Arg(Translate("ScheduleCommand", "Mortgage insurance ends after payment %1"),
                      {std::to_string(costs.miPayments)});
        // With no insured payments the number is 0, which is no payment, so a date is added only
        // above 0. Undated schedules give no date and keep the sentence short.
        if (const std::optional<YearMonth> last = schedule.DateOf(costs.miPayments);
            last && costs.miPayments > 0)
            ends +=
                Arg(Translate("ScheduleCommand", ", in %1"), {FormatYearMonth(*last, regional)});
        summary.push_back(ends);
    }
    return summary;
}

std::string RenderScheduleText(const Schedule& schedule, bool byYear,
                               const RegionalSettings& regional, const CostSchedule* costs) {
    const std::vector<Line> lines =
        Lines(schedule, byYear, costs, kShownCells, regional, ColumnHeading);
    // Each column is as wide as its widest cell, heading included. The first line sets the number
    // of columns, and the other lines have as many.
    std::vector<std::size_t> widths(lines.front().size());
    for (const Line& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], CharCount(line[c]));

    std::string text = ScheduleHeading(schedule, regional) + "\n";
    for (const RateChange& change : schedule.inputs.rateChanges)
        text += Arg(Translate("ScheduleCommand", "Rate change: %1"),
                    {RateChangeText(change, schedule, regional)}) +
                "\n";
    for (const Lump& lump : schedule.inputs.lumps)
        text += Arg(Translate("ScheduleCommand", "One-time payment: %1"),
                    {OneTimeText(lump, schedule, regional)}) +
                "\n";
    text += "\n";
    for (const Line& line : lines) {
        // Cells are aligned right with two spaces between columns: a cell of 7 characters in a
        // column 10 wide gets 3 + 2 = 5 spaces before it, or 3 in the first column. The padding
        // must be measured with CharCount like the widths, as an unsigned difference below zero
        // would become huge.
        for (std::size_t c = 0; c < line.size(); ++c)
            text += std::string(widths[c] - CharCount(line[c]) + (c ? 2 : 0), ' ') + line[c];
        text += "\n";
    }
    text += "\n";
    for (const std::string& item : ScheduleSummary(schedule, regional))
        text += item + "\n";
    if (costs)
        for (const std::string& item : CostSummary(schedule, *costs, regional))
            text += item + "\n";
    return text;
}

// Writes the inputs as lines of a name and its values, then an empty line, then the table with its
// heading. Optional inputs have a line only when set, so a reader should go by the names and not
// by line position.
std::string RenderScheduleCsv(const Schedule& schedule, bool byYear, const CostSchedule* costs) {
    const LoanTerms& in = schedule.inputs;
    const int perYear = PaymentsPerYear(in);
    std::string text = "loan," + PlainCents(in.loan) + "\nrate," + DecimalRateText(in.rate) + "\n";
    // The two lines exclude each other: with an initial repayment the periods are a limit and not
    // a term. Otherwise 780 bi-weekly payments give 780 / 26 = 30 years.
    if (in.initialRepayment)
        text += "initial-repayment," + DecimalRateText(*in.initialRepayment) + "\n";
    else
        text += "years," + std::to_string(in.periods / perYear) + "\n";
    if (in.frequency != Frequency::Monthly)
        text += std::string("frequency,") + FrequencyName(in.frequency) + "\n";
    if (in.compounding != Compounding::Payment)
        text += std::string("compounding,") + CompoundingName(in.compounding) + "\n";
    text += "payment," + PlainCents(in.payment) + "\nextra," + PlainCents(in.extra) + "\n";
    if (in.start)
        text += "start," + IsoDay(schedule, 1) + "\n";
    if (in.interestOnly > 0)
        text += "interest-only," + std::to_string(in.interestOnly) + "\n";
    if (in.balloonPeriod > 0)
        text += "balloon," + std::to_string(in.balloonPeriod) + "\n";
    // Changes and lump sums are listed by payment number even when they were typed as dates, so a
    // lump sum of 5,000.00 with payment 12 reads "one-time,12,5000.00".
    for (const RateChange& change : in.rateChanges)
        text += "rate-change," + std::to_string(change.period) + "," +
                DecimalRateText(change.rate) + "\n";
    for (const Lump& lump : in.lumps)
        text += "one-time," + std::to_string(lump.month) + "," + PlainCents(lump.amount) + "\n";
    // The values are the payment's number, the balance and the interest paid, in that order.
    if (const std::optional<FixedEnd>& end = schedule.fixedEnd)
        text += "fixed-end," + std::to_string(end->period) + "," + PlainCents(end->balance) + "," +
                PlainCents(end->interest) + "\n";
    if (costs) {
        const OwnershipCosts& c = costs->costs;
        text += "tax," + PlainCents(c.tax) + "\ninsurance," + PlainCents(c.insurance) + "\nhoa," +
                PlainCents(c.hoa) + "\nmi," + PlainCents(c.mi) + "\nmi-payments," +
                std::to_string(costs->miPayments) + "\n";
        // The name tells whether the phase includes insurance; its first and last payment and the
        // monthly total follow.
        for (const CostPhase& phase : costs->phases)
            text += std::string(phase.mi ? "cost-with-mi," : "cost,") +
                    std::to_string(phase.first) + "," + std::to_string(phase.last) + "," +
                    PlainCents(phase.total) + "\n";
    }
    text += "\n";
    // Lines needs regional settings, but the functions of kPlainCells ignore them, so the United
    // States ones have no effect. ColumnKey keeps the headings in English.
    for (const Line& line :
         Lines(schedule, byYear, costs, kPlainCells, RegionalSettings::UnitedStates(), ColumnKey)) {
        // Cells are joined without quotes, which works because plain numbers and ISO dates hold no
        // commas.
        for (std::size_t c = 0; c < line.size(); ++c)
            text += (c ? "," : "") + line[c];
        text += "\n";
    }
    return text;
}

// Puts the payment and dates first, then the rows, totals and any costs, all in one object.
// Amounts are whole cents throughout, so 1,234.50 is 123450 and no reader has to round.
std::string RenderScheduleJson(const Schedule& schedule, bool byYear, const CostSchedule* costs) {
    const auto field = [](const std::string& name, auto value) {
        return Quoted(name) + ":" + std::to_string(value);
    };
    // The optional members below each end with a comma too. That is valid because "rows" always
    // follows them.
    std::string text = "{" + field("payment", schedule.inputs.payment) + ",";
    // The number of payments made is also the number of the last one, which gives the payoff date.
    if (schedule.inputs.start)
        text += Quoted("payoff") + ":" + Quoted(IsoDay(schedule, schedule.totals.payments)) + ",";
    if (const std::optional<FixedEnd>& end = schedule.fixedEnd) {
        text += Quoted("fixed_end") + ":{" + field("period", end->period) + ",";
        if (schedule.inputs.start)
            text += Quoted("date") + ":" + Quoted(IsoDay(schedule, end->period)) + ",";
        text += field("balance", end->balance) + "," + field("interest", end->interest) + "},";
    }
    text += "\n\"rows\":[";
    const std::vector<ScheduleColumn> columns = ScheduleColumns(schedule, byYear, costs);
    bool first = true;
    for (const ScheduleLine& line : ScheduleLines(schedule, byYear, costs)) {
        // The comma goes before each row but the first, so none is left after the last.
        text += first ? "\n  {" : ",\n  {";
        first = false;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string key = ColumnKey(columns[c], byYear);
            text += c ? "," : "";
            // Numbers are written bare, dates and rates as strings. Amounts go through
            // ColumnAmount and not CellText, which would write them with decimals instead of as
            // cents.
            if (columns[c] == ScheduleColumn::Number || columns[c] == ScheduleColumn::Period)
                text += field(key, line.number);
            else if (columns[c] == ScheduleColumn::Date || columns[c] == ScheduleColumn::Rate)
                text += Quoted(key) + ":" +
                        Quoted(CellText(line, columns[c], kPlainCells,
                                        RegionalSettings::UnitedStates()));
            else
                text += field(key, ColumnAmount(line, columns[c]));
        }
        text += "}";
    }
    text += "\n],\n\"totals\":{" + field("payments", schedule.totals.payments) + "," +
            field("paid", schedule.totals.paid) + "," +
            field("interest", schedule.totals.interest) + "}";
    // From here each addition brings its comma in front, as nothing is sure to follow the totals.
    if (costs) {
        // The escrow here leaves out the HOA dues, which have their own member, while the escrow
        // in each row includes them.
        text += ",\n\"costs\":{" + field("escrow", costs->escrow) + "," +
                field("hoa", costs->costs.hoa) + "," + field("mi", costs->costs.mi) + "," +
                field("mi_payments", costs->miPayments) + ",";
        // Left out when the schedule has no dates or no payment carries insurance.
        if (const std::optional<YearMonth> last = schedule.DateOf(costs->miPayments);
            last && costs->miPayments > 0)
            text += Quoted("mi_ends") + ":" + Quoted(IsoYearMonth(*last)) + ",";
        text += Quoted("phases") + ":[";
        for (std::size_t p = 0; p < costs->phases.size(); ++p) {
            const CostPhase& phase = costs->phases[p];
            text += (p ? ",{" : "{") + field("first", phase.first) + "," +
                    field("last", phase.last) + "," + Quoted("mi") + ":" +
                    (phase.mi ? "true" : "false") + "," + field("total", phase.total) + "}";
        }
        text += "]}";
    }
    // Closes the outer object, which is still open whether or not costs were added.
    return text + "}\n";
}

} // namespace quorbel
