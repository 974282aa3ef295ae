#include "Schedule.h"
#include "ScheduleCommand.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quorbel;

const TableInputs kTable{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};

// A 30-year schedule from the table's inputs: the cell's payment, 360 months and the
// comparison without the extra amount when there is one.
void BM_Schedule30Years(benchmark::State& state) {
    const Extended extra = static_cast<Extended>(state.range(0));
    const RegionalSettings regional = RegionalSettings::UnitedStates();
    for (auto _ : state) {
        const Schedule s = MakeSchedule(
            CellScheduleInputs(kTable, kRateColumn, kLoanRow, extra, regional), regional);
        benchmark::DoNotOptimize(s.totals.paid);
    }
}
BENCHMARK(BM_Schedule30Years)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_ByYear(benchmark::State& state) {
    const RegionalSettings regional = RegionalSettings::UnitedStates();
    const Schedule s =
        MakeSchedule(CellScheduleInputs(kTable, kRateColumn, kLoanRow, 0, regional), regional);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.ByYear());
}
BENCHMARK(BM_ByYear)->Unit(benchmark::kMicrosecond);

// Against the 30-year monthly schedule, per row: 50 years of weekly payments (2,600 rows) at a
// rate compounded twice a year, with ten rate changes, the payment worked out at each.
void BM_WeeklySemiAnnualTenRateChanges(benchmark::State& state) {
    const RegionalSettings regional = RegionalSettings::UnitedStates();
    std::vector<std::string> args = {"--schedule", "--years",       "50",         "--frequency",
                                     "weekly",     "--compounding", "semi-annual"};
    for (int change = 1; change <= 10; ++change) {
        args.push_back("--rate-change");
        args.push_back(std::to_string(change * 240) + ":" + std::to_string(6 + change % 4));
    }
    const LoanTerms terms = CommandTerms(ParseCommandLine(args), regional);
    for (auto _ : state) {
        const Schedule s = MakeSchedule(terms, regional);
        benchmark::DoNotOptimize(s.totals.paid);
    }
    state.SetItemsProcessed(state.iterations() * 2600);
}
BENCHMARK(BM_WeeklySemiAnnualTenRateChanges)->Unit(benchmark::kMicrosecond);

// The monthly schedule with the same per-row count, for the comparison.
void BM_MonthlyPerRow(benchmark::State& state) {
    const RegionalSettings regional = RegionalSettings::UnitedStates();
    const LoanTerms terms = CellScheduleInputs(kTable, kRateColumn, kLoanRow, 0, regional);
    for (auto _ : state) {
        const Schedule s = MakeSchedule(terms, regional);
        benchmark::DoNotOptimize(s.totals.paid);
    }
    state.SetItemsProcessed(state.iterations() * 360);
}
BENCHMARK(BM_MonthlyPerRow)->Unit(benchmark::kMicrosecond);

} // namespace
