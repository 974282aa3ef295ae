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
    const std::vector<ScheduleColumn> columns = ScheduleColumns(schedule, byYear, costs);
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

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A payment number of --lump: a number from 1, or with a start the month it falls in.
int LumpMonth(const std::string& month, const std::optional<YearMonth>& start) {
    if (const std::optional<YearMonth> date = ParseYearMonth(month); date && start)
        return date->MonthsSince(*start) + 1;
    return std::stoi(month);
}

} // namespace

Schedule CommandSchedule(const CommandLine& command, const RegionalSettings& regional) {
    ScheduleInputs inputs = CellScheduleInputs(command.inputs, kRateColumn, kLoanRow, 0, regional);
    // The typed amounts to the cent as typed, not as their binary values round.
    inputs.loan = TypedCents(command.loanText, ".", regional);
    inputs.extra = TypedCents(command.extra, ".", regional);
    inputs.start = command.start;
    for (const LumpOption& lump : command.lumps)
        inputs.lumps.push_back(
            {LumpMonth(lump.month, command.start), TypedCents(lump.amount, ".", regional)});
    return MakeSchedule(inputs, regional);
}

OwnershipCosts CommandCosts(const CommandLine& command, const RegionalSettings& regional) {
    OwnershipCosts costs;
    costs.tax = TypedCents(command.tax, ".", regional);
    costs.insurance = TypedCents(command.insurance, ".", regional);
    costs.hoa = TypedCents(command.hoa, ".", regional);
    costs.mi = TypedCents(command.mi, ".", regional);
    if (command.price)
        costs.price = TypedCents(*command.price, ".", regional);
    costs.miMonths = command.miMonths;
    return costs;
}

int RunSchedule(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
                std::ostream& err) {
    Schedule schedule;
    std::optional<CostSchedule> costs;
    if (ReportingFailures(
            [&] {
                schedule = CommandSchedule(command, regional);
                if (const OwnershipCosts given = CommandCosts(command, regional); given.Any())
                    costs = MakeCostSchedule(schedule, given, regional);
            },
            err))
        return 1;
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

int RunSchedulePdf(const CommandLine& command, const RegionalSettings& regional, std::ostream& err,
                   const ScheduleWriter& writer) {
    return ReportingFailures(
        [&] {
            const Schedule schedule = CommandSchedule(command, regional);
            std::optional<LoanCosts> costs;
            if (const OwnershipCosts given = CommandCosts(command, regional); given.Any()) {
                const CostSchedule cost = MakeCostSchedule(schedule, given, regional);
                costs = LoanCosts{cost, MakeLoanApr(schedule, cost, {}, AprMethod::Us)};
            }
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
            const Workbook workbook =
                ScheduleWorkbook(CommandSchedule(command, regional), command.byYear, regional);
            if (command.xlsxFile)
                writeFile(*command.xlsxFile, XlsxBytes(workbook));
            if (command.odsFile)
                writeFile(*command.odsFile, OdsBytes(workbook));
        },
        err);
}

std::string ScheduleHeading(const Schedule& schedule, const RegionalSettings& regional) {
    const ScheduleInputs& in = schedule.inputs;
    std::string heading =
        Arg(Translate("ScheduleCommand", "Loan %1 at %2 for %3, monthly payment %4"),
            {FormatCents(in.loan, regional), FormatPercent(in.rate.ToExtended(), 5, regional),
             PayoffTime(in.months), FormatCents(in.payment, regional)});
    if (in.extra > 0)
        heading += Arg(Translate("ScheduleCommand", ", extra each month %1"),
                       {FormatCents(in.extra, regional)});
    if (in.start)
        heading += Arg(Translate("ScheduleCommand", ", first payment %1"),
                       {FormatYearMonth(*in.start, regional)});
    return heading;
}

std::string ScheduleTitle(const ScheduleInputs& inputs, const RegionalSettings& regional) {
    return Arg(Translate("ScheduleCommand", "%1 at %2 for %3"),
               {FormatCents(inputs.loan, regional),
                FormatPercent(inputs.rate.ToExtended(), 5, regional), PayoffTime(inputs.months)});
}

std::string OneTimeText(const Lump& lump, const std::optional<YearMonth>& start,
                        const RegionalSettings& regional) {
    if (start)
        return Arg(Translate("ScheduleCommand", "Payment %1 (%2): %3"),
                   {std::to_string(lump.month),
                    FormatYearMonth(start->Plus(lump.month - 1), regional),
                    FormatCents(lump.amount, regional)});
    return Arg(Translate("ScheduleCommand", "Payment %1: %2"),
               {std::to_string(lump.month), FormatCents(lump.amount, regional)});
}

std::vector<std::string> ScheduleSummary(const Schedule& schedule,
                                         const RegionalSettings& regional) {
    std::vector<std::string> summary = {Arg(Translate("ScheduleCommand", "Payments: %1"),
                                            {std::to_string(schedule.totals.payments)}),
                                        Arg(Translate("ScheduleCommand", "Total paid: %1"),
                                            {FormatCents(schedule.totals.paid, regional)}),
                                        Arg(Translate("ScheduleCommand", "Total interest: %1"),
                                            {FormatCents(schedule.totals.interest, regional)}),
                                        Arg(Translate("ScheduleCommand", "Paid off in %1"),
                                            {PayoffTime(schedule.totals.payments)})};
    if (const std::optional<YearMonth> payoff = schedule.Payoff())
        summary.back() +=
            //: Added to "Paid off in %1": the month of the last payment.
            Arg(Translate("ScheduleCommand", ", in %1"), {FormatYearMonth(*payoff, regional)});
    if (schedule.savings)
        summary.push_back(
            Arg(schedule.inputs.lumps.empty()
                    ? Translate("ScheduleCommand", "The extra amount saves %1 and %2 of interest")
                    : Translate("ScheduleCommand", "The extra payments save %1 and %2 of interest"),
                {PayoffTime(schedule.savings->months),
                 FormatCents(schedule.savings->interest, regional)}));
    return summary;
}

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
    for (const CostPhase& phase : costs.phases)
        summary.push_back(
            Arg(phase.mi ? Translate("ScheduleCommand",
                                     "Monthly cost with mortgage insurance, payments %1 to %2: %3")
                : costs.phases.size() > 1
                    ? Translate("ScheduleCommand", "Monthly cost after it, payments %1 to %2: %3")
                    : Translate("ScheduleCommand", "Monthly cost, payments %1 to %2: %3"),
                {std::to_string(phase.first), std::to_string(phase.last),
                 FormatCents(phase.total, regional)}));
    if (costs.costs.mi > 0) {
        std::string ends =
            costs.miPayments == 0
                ? Translate("ScheduleCommand", "No mortgage insurance is due")
                : Arg(Translate("ScheduleCommand", "Mortgage insurance ends after payment %1"),
                      {std::to_string(costs.miPayments)});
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
    std::vector<std::size_t> widths(lines.front().size());
    for (const Line& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], CharCount(line[c]));

    std::string text = ScheduleHeading(schedule, regional) + "\n";
    for (const Lump& lump : schedule.inputs.lumps)
        text += Arg(Translate("ScheduleCommand", "One-time payment: %1"),
                    {OneTimeText(lump, schedule.inputs.start, regional)}) +
                "\n";
    text += "\n";
    for (const Line& line : lines) {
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

std::string RenderScheduleCsv(const Schedule& schedule, bool byYear, const CostSchedule* costs) {
    const ScheduleInputs& in = schedule.inputs;
    std::string text = "loan," + PlainCents(in.loan) + "\nrate," + DecimalRateText(in.rate) +
                       "\nyears," + std::to_string(in.months / 12) + "\npayment," +
                       PlainCents(in.payment) + "\nextra," + PlainCents(in.extra) + "\n";
    if (in.start)
        text += "start," + IsoYearMonth(*in.start) + "\n";
    for (const Lump& lump : in.lumps)
        text += "one-time," + std::to_string(lump.month) + "," + PlainCents(lump.amount) + "\n";
    if (costs) {
        const OwnershipCosts& c = costs->costs;
        text += "tax," + PlainCents(c.tax) + "\ninsurance," + PlainCents(c.insurance) + "\nhoa," +
                PlainCents(c.hoa) + "\nmi," + PlainCents(c.mi) + "\nmi-payments," +
                std::to_string(costs->miPayments) + "\n";
        for (const CostPhase& phase : costs->phases)
            text += std::string(phase.mi ? "cost-with-mi," : "cost,") +
                    std::to_string(phase.first) + "," + std::to_string(phase.last) + "," +
                    PlainCents(phase.total) + "\n";
    }
    text += "\n";
    for (const Line& line :
         Lines(schedule, byYear, costs, kPlainCells, RegionalSettings::UnitedStates(), ColumnKey)) {
        for (std::size_t c = 0; c < line.size(); ++c)
            text += (c ? "," : "") + line[c];
        text += "\n";
    }
    return text;
}

std::string RenderScheduleJson(const Schedule& schedule, bool byYear, const CostSchedule* costs) {
    const auto field = [](const std::string& name, auto value) {
        return Quoted(name) + ":" + std::to_string(value);
    };
    std::string text = "{" + field("payment", schedule.inputs.payment) + ",";
    if (const std::optional<YearMonth> payoff = schedule.Payoff())
        text += Quoted("payoff") + ":" + Quoted(IsoYearMonth(*payoff)) + ",";
    text += "\n\"rows\":[";
    const std::vector<ScheduleColumn> columns = ScheduleColumns(schedule, byYear, costs);
    bool first = true;
    for (const ScheduleLine& line : ScheduleLines(schedule, byYear, costs)) {
        text += first ? "\n  {" : ",\n  {";
        first = false;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string key = ColumnKey(columns[c], byYear);
            text += c ? "," : "";
            if (columns[c] == ScheduleColumn::Number)
                text += field(key, line.number);
            else if (columns[c] == ScheduleColumn::Date)
                text += Quoted(key) + ":" + Quoted(IsoYearMonth(*line.date));
            else
                text += field(key, ColumnAmount(line, columns[c]));
        }
        text += "}";
    }
    text += "\n],\n\"totals\":{" + field("payments", schedule.totals.payments) + "," +
            field("paid", schedule.totals.paid) + "," +
            field("interest", schedule.totals.interest) + "}";
    if (costs) {
        text += ",\n\"costs\":{" + field("escrow", costs->escrow) + "," +
                field("hoa", costs->costs.hoa) + "," + field("mi", costs->costs.mi) + "," +
                field("mi_payments", costs->miPayments) + ",";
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
    return text + "}\n";
}

} // namespace quorbel
