#include "Schedule.h"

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

} // namespace
