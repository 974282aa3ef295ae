#pragma once
#include "Costs.h"
#include "Extended.h"
#include "Regional.h"
#include "Schedule.h"
#include "TableCommand.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorbel {

// `--schedule`: the schedule of the table's entered cell (row 6, column 4), printed as asked.
// Returns the exit status: 0 done, 1 no schedule (the message on `err`, nothing on `out`).
int RunSchedule(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
                std::ostream& err);

// `--schedule --pdf`: the schedule report written through `writer`, with `regional` as the
// program's regional settings. Returns the exit status: 0 written, 1 no schedule or the file
// could not be made (the message on `err`).
int RunSchedulePdf(const CommandLine& command, const RegionalSettings& regional, std::ostream& err,
                   const ScheduleWriter& writer);

// The loan terms the command gives: the table's entered cell with every option of the
// schedule, the payment worked out for the convention; raises EScheduleError or EMathError.
LoanTerms CommandTerms(const CommandLine& command, const RegionalSettings& regional);
// `--solve rate`: the rate whose level payment is nearest the --payment, with that payment.
// Returns the exit status: 0 done, 1 no answer (the message on `err`).
int RunSolveRate(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
                 std::ostream& err);
// `--schedule --xlsx/--ods`: the schedule as spreadsheets written through `writeFile`.
// Returns the exit status: 0 written, 1 no schedule or a file that could not be written (the
// message on `err`).
int RunScheduleSheets(const CommandLine& command, const RegionalSettings& regional,
                      std::ostream& err, const FileWriter& writeFile);

// Makes the schedule the command asks for; raises EScheduleError or EMathError.
Schedule CommandSchedule(const CommandLine& command, const RegionalSettings& regional);
// The costs of owning the command gives, in cents.
OwnershipCosts CommandCosts(const CommandLine& command, const RegionalSettings& regional);

// The inputs line: loan, rate, term, payment, the convention where it is not the table's, and
// the extra amount, start and loan structure where there are any.
std::string ScheduleHeading(const Schedule& schedule, const RegionalSettings& regional);
// "$100,000.00 at 8.75% for 30 years": what tells one schedule from another.
std::string ScheduleTitle(const LoanTerms& inputs, const RegionalSettings& regional);
// "Payment 12 (2/2028): 6.5%".
std::string RateChangeText(const RateChange& change, const Schedule& schedule,
                           const RegionalSettings& regional);
// "Payment 12 (2/2028): $5,000.00".
std::string OneTimeText(const Lump& lump, const Schedule& schedule,
                        const RegionalSettings& regional);
// Payments, total paid, total interest, payoff time; with an extra amount what it saves.
std::vector<std::string> ScheduleSummary(const Schedule& schedule,
                                         const RegionalSettings& regional);
// The escrow and dues a month, the monthly cost in each phase and when mortgage insurance
// ends.
std::vector<std::string> CostSummary(const Schedule& schedule, const CostSchedule& costs,
                                     const RegionalSettings& regional);

// With `costs`, the rows have their escrow, mortgage insurance and total, and the summary
// the monthly cost of owning.
std::string RenderScheduleText(const Schedule& schedule, bool byYear,
                               const RegionalSettings& regional,
                               const CostSchedule* costs = nullptr);
// Lines of the inputs (name,value), a blank line, a heading line of column names and the
// rows; plain decimal amounts with "." and months as 2027-03.
std::string RenderScheduleCsv(const Schedule& schedule, bool byYear,
                              const CostSchedule* costs = nullptr);
// One object; every amount in whole cents.
std::string RenderScheduleJson(const Schedule& schedule, bool byYear,
                               const CostSchedule* costs = nullptr);

} // namespace quorbel
