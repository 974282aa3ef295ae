#include "MinimalScheduleWriter.h"
#include "ScheduleReport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quorbel;

// The schedule report of 360 months written as PDF on A4, as --schedule --pdf writes it.
void BM_SchedulePdf(benchmark::State& state) {
    const Schedule schedule = ThirtyYears();
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("schedule.pdf"));
    for (auto _ : state)
        WriteSchedulePdf(schedule, false, nullptr, file, QPageSize(QPageSize::A4));
}
BENCHMARK(BM_SchedulePdf)->Unit(benchmark::kMillisecond);

// The floor (MinimalScheduleWriter.h); BM_SchedulePdf is meant to stay within 1.15 times this.
void BM_MinimalPdfWriter(benchmark::State& state) {
    const MinimalScheduleWriter writer(ThirtyYears());
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state)
        writer.Write(file);
}
BENCHMARK(BM_MinimalPdfWriter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt reads this when the application object is made, so it must be set before. A platform
    // already named in the environment is kept; unset or empty gives offscreen.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    MapDesignFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
