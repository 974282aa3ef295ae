#include "Application.h"
#include "Fonts.h"
#include "RegionalState.h"
#include "SchedulePicture.h"
#include "ScheduleWindow.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace quorbel;

const TableInputs kTable{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};

LoanTerms Inputs() {
    return CellScheduleInputs(kTable, kRateColumn, kLoanRow, 0, Regional());
}

// Opening the window of a 30-year loan: schedule, table, summary and picture, drawn once.
void BM_ScheduleWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        TfrmSchedule window(Inputs(), nullptr);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_ScheduleWindowShown)->Unit(benchmark::kMillisecond);

// The same window for 50 years of weekly payments, 2,600 rows: against the 360 rows above.
void BM_ScheduleWindowShownWeekly(benchmark::State& state) {
    LoanTerms terms = Inputs();
    terms.frequency = Frequency::Weekly;
    terms.periods = 50 * 52;
    terms.payment = TermsPayment(terms, Regional());
    for (auto _ : state) {
        TfrmSchedule window(terms, nullptr);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_ScheduleWindowShownWeekly)->Unit(benchmark::kMillisecond);

// A new extra amount: the schedule again, the table's rows, the summary and the picture,
// and the window drawn.
void BM_ExtraAmountRedraw(benchmark::State& state) {
    TfrmSchedule window(Inputs(), nullptr);
    window.grab();
    int extra = 0;
    for (auto _ : state) {
        extra = (extra + 25) % 1000;
        window.SetExtra(extra);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_ExtraAmountRedraw)->Unit(benchmark::kMillisecond);

// The same without drawing: what the change itself costs.
void BM_ExtraAmountUpdate(benchmark::State& state) {
    TfrmSchedule window(Inputs(), nullptr);
    int extra = 0;
    for (auto _ : state) {
        extra = (extra + 25) % 1000;
        window.SetExtra(extra);
    }
}
BENCHMARK(BM_ExtraAmountUpdate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    MapDesignFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
