/*
 * Times one payment calculation and the building of a whole payment table. The global operator new
 * is replaced for the entire program, so the first benchmark can report heap allocations per call
 * beside its time. The second sends its cells to a sink that keeps only the text lengths.
 */
#include "Payment.h"
#include "PaymentTable.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts heap allocations, to show that a payment needs none.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a lack of memory, so a request for 0 bytes
    // asks for 1.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace quorbel;

void BM_CalcPayment(benchmark::State& state) {
    const Real48 principal = Real48::FromExtended(100000);
    const Real48 rate = Real48::FromExtended(8.75L * MonthlyRateFactor());
    // Read after the inputs are made, so that allocations before the loop are left out.
    const long before = allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcPayment(360, principal, rate));
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CalcPayment);

struct NullSink : GridSink {
    std::size_t bytes = 0;
    void SetCell(int, int, const std::string& text) override { bytes += text.size(); }
};

// One whole table: 77 payments and 95 strings.
void BM_BuildPaymentTable(benchmark::State& state) {
    const TableInputs inputs{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
    const RegionalSettings regional = RegionalSettings::UnitedStates();
    NullSink sink;
    LastValues last{};
    for (auto _ : state) {
        BuildPaymentTable(inputs, regional, last, sink);
        benchmark::DoNotOptimize(sink.bytes);
    }
}
BENCHMARK(BM_BuildPaymentTable)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
