#include "ScheduleCommand.h"

#include "Convert.h"
#include "NumberFormat.h"

#include <algorithm>
#include <optional>

namespace quorbel {
namespace {

// Display width of a UTF-8 text: its code points.
std::size_t Width(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

using Line = std::vector<std::string>;

Line Headings(bool byYear) {
    if (byYear)
        return {"Year", "Interest", "Principal", "Extra", "Balance"};
    return {"Month", "Payment", "Interest", "Principal", "Extra", "Balance"};
}
Line CsvHeadings(bool byYear) {
    if (byYear)
        return {"year", "interest", "principal", "extra", "balance"};
    return {"month", "payment", "interest", "principal", "extra", "balance"};
}

// The rows with their amounts, each amount given as `amount` turns it into text.
template <typename AmountText>
std::vector<Line> Lines(const Schedule& schedule, bool byYear, AmountText amount) {
    std::vector<Line> lines;
    if (byYear) {
        for (const ScheduleYear& y : schedule.ByYear())
            lines.push_back({std::to_string(y.year), amount(y.interest), amount(y.principal),
                             amount(y.extra), amount(y.balance)});
    } else {
        for (const ScheduleRow& r : schedule.rows)
            lines.push_back({std::to_string(r.month), amount(r.payment), amount(r.interest),
                             amount(r.principal), amount(r.extra), amount(r.balance)});
    }
    return lines;
}

} // namespace

Schedule CommandSchedule(const CommandLine& command, const RegionalSettings& regional) {
    return MakeSchedule(
        CellScheduleInputs(command.inputs, kRateColumn, kLoanRow, command.extra, regional),
        regional);
}

int RunSchedule(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
                std::ostream& err) {
    Schedule schedule;
    if (ReportingFailures([&] { schedule = CommandSchedule(command, regional); }, err))
        return 1;
    switch (command.format) {
    case TableFormat::Csv:
        out << RenderScheduleCsv(schedule, command.byYear);
        break;
    case TableFormat::Json:
        out << RenderScheduleJson(schedule, command.byYear);
        break;
    case TableFormat::Text:
        out << RenderScheduleText(schedule, command.byYear, regional);
        break;
    }
    return 0;
}

std::string ScheduleHeading(const Schedule& schedule, const RegionalSettings& regional) {
    const ScheduleInputs& in = schedule.inputs;
    std::string heading = "Loan " + FormatCents(in.loan, regional) + " at " +
                          FormatGeneral(in.rate.ToExtended(), 5, regional) + "% for " +
                          PayoffTime(in.months) + ", monthly payment " +
                          FormatCents(in.payment, regional);
    if (in.extra > 0)
        heading += ", extra each month " + FormatCents(in.extra, regional);
    return heading;
}

std::vector<std::string> ScheduleSummary(const Schedule& schedule,
                                         const RegionalSettings& regional) {
    std::vector<std::string> summary = {
        "Payments: " + std::to_string(schedule.totals.payments),
        "Total paid: " + FormatCents(schedule.totals.paid, regional),
        "Total interest: " + FormatCents(schedule.totals.interest, regional),
        "Paid off in " + PayoffTime(schedule.totals.payments)};
    if (schedule.savings)
        summary.push_back("The extra amount saves " + PayoffTime(schedule.savings->months) +
                          " and " + FormatCents(schedule.savings->interest, regional) +
                          " of interest");
    return summary;
}

std::string RenderScheduleText(const Schedule& schedule, bool byYear,
                               const RegionalSettings& regional) {
    std::vector<Line> lines =
        Lines(schedule, byYear, [&](Cents c) { return FormatCents(c, regional); });
    lines.insert(lines.begin(), Headings(byYear));
    std::vector<std::size_t> widths(lines.front().size());
    for (const Line& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], Width(line[c]));

    std::string text = ScheduleHeading(schedule, regional) + "\n\n";
    for (const Line& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c)
            text += std::string(widths[c] - Width(line[c]) + (c ? 2 : 0), ' ') + line[c];
        text += "\n";
    }
    text += "\n";
    for (const std::string& item : ScheduleSummary(schedule, regional))
        text += item + "\n";
    return text;
}

std::string RenderScheduleCsv(const Schedule& schedule, bool byYear) {
    std::vector<Line> lines = Lines(schedule, byYear, PlainCents);
    lines.insert(lines.begin(), CsvHeadings(byYear));
    std::string text;
    for (const Line& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c)
            text += (c ? "," : "") + line[c];
        text += "\n";
    }
    return text;
}

std::string RenderScheduleJson(const Schedule& schedule, bool byYear) {
    const auto field = [](const char* name, auto value) {
        return std::string("\"") + name + "\":" + std::to_string(value);
    };
    std::string text = "{" + field("payment", schedule.inputs.payment) + ",\n\"rows\":[";
    bool first = true;
    const auto open = [&] {
        text += first ? "\n  {" : ",\n  {";
        first = false;
    };
    if (byYear) {
        for (const ScheduleYear& y : schedule.ByYear()) {
            open();
            text += field("year", y.year) + "," + field("interest", y.interest) + "," +
                    field("principal", y.principal) + "," + field("extra", y.extra) + "," +
                    field("balance", y.balance) + "}";
        }
    } else {
        for (const ScheduleRow& r : schedule.rows) {
            open();
            text += field("month", r.month) + "," + field("payment", r.payment) + "," +
                    field("interest", r.interest) + "," + field("principal", r.principal) + "," +
                    field("extra", r.extra) + "," + field("balance", r.balance) + "}";
        }
    }
    text += "\n],\n\"totals\":{" + field("payments", schedule.totals.payments) + "," +
            field("paid", schedule.totals.paid) + "," +
            field("interest", schedule.totals.interest) + "}}\n";
    return text;
}

} // namespace quorbel
