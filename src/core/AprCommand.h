#pragma once
#include "Apr.h"
#include "LoanApr.h"
#include "Regional.h"
#include "Schedule.h"
#include "TableCommand.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorbel {

// `--apr`: the annual percentage rate of the loan the options describe, or with --flows of
// the transaction in a file. Returns the exit status: 0 done, 1 no rate (the message on
// `err`, nothing on `out`).
int RunApr(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
           std::ostream& err);

// The loan's APR for the command's terms, charges and costs; raises EAprError,
// EScheduleError or EMathError.
struct CommandLoanApr {
    Schedule schedule;
    CostSchedule costs;
    LoanApr apr;
};
CommandLoanApr MakeCommandLoanApr(const CommandLine& command, const RegionalSettings& regional);

// "Annual percentage rate: 4.174% (4.1742354507), US actuarial method".
std::string AprLine(double apr, AprMethod method, const RegionalSettings& regional);

// "4.174%", with the regional decimal separator.
std::string FormatAprPercent(double apr, const RegionalSettings& regional);
// What a disclosure states of the loan: its amount, the amount financed, the finance charge,
// the APR, then the monthly cost of owning in each phase and when mortgage insurance ends.
std::vector<std::string> DisclosureLines(const Schedule& schedule, const CostSchedule& costs,
                                         const LoanApr& apr, const RegionalSettings& regional);

std::string RenderLoanAprText(const CommandLoanApr& loan, const RegionalSettings& regional);
std::string RenderLoanAprCsv(const CommandLoanApr& loan);
std::string RenderLoanAprJson(const CommandLoanApr& loan);

// A transaction of dated flows and its rate.
struct FlowsApr {
    std::vector<DatedFlow> flows;
    UnitPeriod unit = UnitPeriod::Month;
    AprMethod method = AprMethod::Us;
    double apr = 0;
};
std::string RenderFlowsText(const FlowsApr& flows, const RegionalSettings& regional);
std::string RenderFlowsCsv(const FlowsApr& flows);
std::string RenderFlowsJson(const FlowsApr& flows);

} // namespace quorbel
