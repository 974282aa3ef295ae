#include "SavedValues.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

// A start (reading the three values) and a close (saving them) on a settings file of 50 MB
// of blank lines, with the peak memory of the process as a counter.
namespace {

namespace fs = std::filesystem;
using namespace quorbel;

fs::path BigFile() {
    const fs::path path =
        fs::temp_directory_path() / ("quorbel-bench-" + std::to_string(::getpid()) + ".ini");
    std::ofstream(path, std::ios::binary) << "[LastValues]\nLoan=250000\n"
                                          << std::string(50 << 20, '\n') << "Term=15\n";
    return path;
}

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void StartAndClose(benchmark::State& state) {
    const fs::path path = BigFile();
    for (auto _ : state) {
        LastValues last = ReadSavedValues(path);
        WriteSavedValues(path, last);
        benchmark::DoNotOptimize(last);
    }
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / (1 << 20);
    fs::remove(path);
}
BENCHMARK(StartAndClose)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
