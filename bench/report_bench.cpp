#include "PageView.h"
#include "PaymentTable.h"
#include "Preview.h"
#include "Qrchart.h"
#include "ReportEngine.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

using namespace quorbel;

ChartSource DefaultChart() {
    const TableInputs inputs{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
    return {MakePaymentTable(inputs, RegionalSettings::UnitedStates()), true, inputs.loan,
            inputs.interest, inputs.term};
}

// Laying the chart out from the grid and recording its page.
void BM_MakeChartPage(benchmark::State& state) {
    const ChartSource source = DefaultChart();
    TQRPaymentChart chart;
    chart.SetSource(source);
    const ReportPaper paper = PaperOf(QPageSize(QPageSize::A4));
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.Rep.Prepare(paper));
}
BENCHMARK(BM_MakeChartPage)->Unit(benchmark::kMillisecond);

// The recorded page written as a PDF file.
void BM_WriteChartPdf(benchmark::State& state) {
    const ChartSource source = DefaultChart();
    TQRPaymentChart chart;
    chart.SetSource(source);
    const std::optional<TQRPrinter> pages = chart.Rep.Prepare(PaperOf(QPageSize(QPageSize::A4)));
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chart.pdf"));
    for (auto _ : state)
        pages->WritePdf(file, QPageSize(QPageSize::A4));
}
BENCHMARK(BM_WriteChartPdf)->Unit(benchmark::kMillisecond);

// From the print command to the preview with its page painted: the pages are made on the
// default printer's paper, the preview opens and paints, then closes.
void BM_PrintCommandToPaintedPreview(benchmark::State& state) {
    const ChartSource source = DefaultChart();
    TQRPaymentChart chart;
    chart.SetSource(source);
    TfrmPreview preview;
    for (auto _ : state) {
        const std::optional<TQRPrinter> pages =
            chart.Rep.MakePages(QStringLiteral("Preparing Mortgage Payment Chart"));
        preview.SetPages(&*pages);
        preview.show();
        preview.findChild<TQRPreview*>()->widget()->repaint();
        preview.close();
        preview.SetPages(nullptr);
    }
}
BENCHMARK(BM_PrintCommandToPaintedPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
