#pragma once
#include "Costs.h"
#include "Regional.h"
#include "Schedule.h"

#include <optional>
#include <string>
#include <vector>

namespace quorbel {

// The schedule's columns in the order every view shows them: the command line's text, CSV
// and JSON, the window's table and the report.
// Period is the payment's number where the payments are not monthly.
enum class ScheduleColumn {
    Number,
    Period,
    Date,
    Rate,
    Payment,
    Interest,
    Principal,
    Extra,
    Balance,
    Escrow,
    Mi,
    Total
};

// By month: Month (Period), Date (when dated), Rate (when it changes), Payment, Interest,
// Principal, Extra, Balance. By year: Year, Interest, Principal, Extra, Balance.
// With the costs of owning, then Escrow, MI and Total (all that is paid with the payment).
std::vector<ScheduleColumn> ScheduleColumns(const Schedule& schedule, bool byYear,
                                            const CostSchedule* costs = nullptr);
// The heading shown, in the reader's language: "Month", "Date", "Payment", ...
std::string ColumnHeading(ScheduleColumn column, bool byYear);
// The name in CSV headings and JSON rows: "month", "date", "payment", ...
std::string ColumnKey(ScheduleColumn column, bool byYear);

// One line of the rows: a month, or a year with its payment the year's interest and principal.
struct ScheduleLine {
    int number = 0;
    std::optional<YearMonth> date;
    std::optional<Date> day; // where the schedule's dates have days
    Real48 rate;
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents balance = 0;
    Cents escrow = 0; // tax, homeowner's insurance and HOA
    Cents mi = 0;
    Cents total = 0;
};
std::vector<ScheduleLine> ScheduleLines(const Schedule& schedule, bool byYear,
                                        const CostSchedule* costs = nullptr);

// The amount a money column shows.
Cents ColumnAmount(const ScheduleLine& line, ScheduleColumn column);

// How a cell's text is made: amounts, dates and rates by the view, the number as it is.
struct CellForm {
    std::string (*money)(Cents amount, const RegionalSettings& regional);
    std::string (*date)(YearMonth date, const RegionalSettings& regional);
    std::string (*day)(Date date, const RegionalSettings& regional);
    std::string (*rate)(Real48 rate, const RegionalSettings& regional);
};
// Regional currency, dates and percentages, as shown on screen and paper.
extern const CellForm kShownCells;
// Plain decimals with ".", "2027-03" and "2027-03-31", as in files.
extern const CellForm kPlainCells;

std::string CellText(const ScheduleLine& line, ScheduleColumn column, const CellForm& form,
                     const RegionalSettings& regional);

} // namespace quorbel
