#include "AprCommand.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quorbel;

const RegionalSettings kUs = RegionalSettings::UnitedStates();

// The whole disclosure of a 30-year loan with mortgage insurance to 78 % and an odd first
// period of 17 days: the schedule, when the insurance ends and the APR of its 361 flows.
void BM_LoanAprFromTheCommand(benchmark::State& state) {
    const CommandLine command = ParseCommandLine(
        {"--apr", "--loan", "162000", "--years", "30", "--rate", "3.875", "--mi", "82.35",
         "--price", "180000", "--start", "2013-06", "--funded", "2013-04-15", "--points", "0.25"});
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeCommandLoanApr(command, kUs).apr.apr);
}
BENCHMARK(BM_LoanAprFromTheCommand)->Unit(benchmark::kMicrosecond);

// The APR alone, for a schedule and its costs already made: the Newton solve on the flows.
void BM_LoanApr(benchmark::State& state) {
    const CommandLoanApr loan = MakeCommandLoanApr(
        ParseCommandLine({"--apr", "--loan", "162000", "--years", "30", "--rate", "3.875", "--mi",
                          "82.35", "--price", "180000", "--start", "2013-06"}),
        kUs);
    const AprCharges charges{405'00, 1397'00, Day{2013, 4, 15}};
    const auto method = static_cast<AprMethod>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeLoanApr(loan.schedule, loan.costs, charges, method).apr);
}
BENCHMARK(BM_LoanApr)
    ->Arg(static_cast<int>(AprMethod::Us))
    ->Arg(static_cast<int>(AprMethod::Eu))
    ->Unit(benchmark::kMicrosecond);

} // namespace
