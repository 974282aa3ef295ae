#pragma once
#include "Extended.h"
#include "Regional.h"
#include "Schedule.h"
#include "TableCommand.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorbel {

// `--schedule`: the schedule of the table's entered cell (row 6, column 4), printed as asked.
// Returns the exit status: 0 done, 1 no schedule (the message on `err`, nothing on `out`).
int RunSchedule(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
                std::ostream& err);

// Makes the schedule the command asks for; raises EScheduleError or EMathError.
Schedule CommandSchedule(const CommandLine& command, const RegionalSettings& regional);

// The inputs line: loan, rate, term, monthly payment and the extra amount if any.
std::string ScheduleHeading(const Schedule& schedule, const RegionalSettings& regional);
// Payments, total paid, total interest, payoff time; with an extra amount what it saves.
std::vector<std::string> ScheduleSummary(const Schedule& schedule,
                                         const RegionalSettings& regional);

std::string RenderScheduleText(const Schedule& schedule, bool byYear,
                               const RegionalSettings& regional);
// Plain decimal amounts with "." and a heading line of column names.
std::string RenderScheduleCsv(const Schedule& schedule, bool byYear);
// One object; every amount in whole cents.
std::string RenderScheduleJson(const Schedule& schedule, bool byYear);

} // namespace quorbel
