#include "Application.h"
#include "CompareWindow.h"
#include "Fonts.h"
#include "LoanFile.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"
#include "SchedulePicture.h"
#include "ScheduleWindow.h"
#include "TableCommand.h"

#include <QPixmap>
#include <QTemporaryDir>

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

// A loan file of 400,000 over 30 years, with points, in a folder of its own.
std::string WriteLoanFile(const QTemporaryDir& dir, int i) {
    const std::string path = dir.filePath(QStringLiteral("offer%1.quorbel").arg(i)).toStdString();
    LoanFile file;
    file.name = "Offer " + std::to_string(i);
    file.Set("loan", "400000");
    file.Set("years", "30");
    file.Set("rate", std::to_string(6 + i) + ".25");
    file.Set("points", std::to_string(i) + ".5");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const std::string text = LoanFileText(file);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    return path;
}

// A loan file read, its terms taken as --schedule --loan-file takes them, and its schedule
// window drawn: against BM_ScheduleWindowShown, the window from the table.
void BM_LoanFileScheduleShown(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = WriteLoanFile(dir, 0);
    const std::vector<std::string> args = {"--schedule", "--loan-file", path};
    for (auto _ : state) {
        const CommandLine command = WithLoanFile(ParseCommandLine(args), args);
        TfrmSchedule window(CommandTerms(command, Regional()), nullptr);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_LoanFileScheduleShown)->Unit(benchmark::kMillisecond);

// Four loan files read and compared, and the comparison window with its picture drawn.
void BM_FourLoanComparisonShown(benchmark::State& state) {
    QTemporaryDir dir;
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i)
        paths.push_back(WriteLoanFile(dir, i));
    for (auto _ : state) {
        std::vector<ComparedLoan> loans;
        for (const std::string& path : paths)
            loans.push_back(LoadComparedLoan(path, Regional()));
        TfrmCompare window(std::move(loans), nullptr);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_FourLoanComparisonShown)->Unit(benchmark::kMillisecond);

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
