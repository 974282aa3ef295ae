// --compare of four 30-year loans: the comparison in the process, and the whole program run
// as a user runs it (start, read the files, print), which is meant to take under 20 ms.
#include "CompareCommand.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program; it hands the spawned process our own environment.
extern char** environ;

namespace {

// Four offers in a folder of their own, removed at the end.
class Offers {
public:
    // The process id keeps simultaneous runs apart. Within one process the folder name is the same
    // each time, so only one Offers may exist at once.
    Offers() {
        dir_ = std::filesystem::temp_directory_path() /
               ("quorbel-compare-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // Each entry is the inside of a JSON "terms" object. The last two literals have no comma
        // between them and join into the fourth offer.
        const char* terms[] = {
            R"("loan":"400000","years":30,"rate":"7.0","start":"2027-01")",
            R"("loan":"400000","years":30,"rate":"6.5","points":"1.5","start":"2027-01")",
            R"("loan":"400000","years":30,"rate":"6.75","fees":"2500","start":"2027-01")",
            R"("loan":"400000","years":30,"rate":"6.25","points":"2","tax":"4800",)"
            R"("insurance":"1500","start":"2027-01")"};
        for (int i = 0; i < 4; ++i) {
            const std::string path = (dir_ / ("offer" + std::to_string(i) + ".quorbel")).string();
            // The stream is a temporary, so the file is flushed and closed by the end of this
            // statement.
            std::ofstream(path) << R"({"format":"quorbel-loan","version":1,"name":"Offer )" << i
                                << R"(","terms":{)" << terms[i] << "}}";
            files_.push_back(path);
        }
    }
    ~Offers() { std::filesystem::remove_all(dir_); }
    const std::vector<std::string>& Files() const { return files_; }

private:
    std::filesystem::path dir_;
    std::vector<std::string> files_;
};

void BM_CompareFourLoans(benchmark::State& state) {
    const Offers offers;
    const quorbel::RegionalSettings regional = quorbel::RegionalSettings::UnitedStates();
    // Only paths are passed in, so reading the files is part of the time.
    for (auto _ : state) {
        const quorbel::Comparison comparison = quorbel::CompareLoans(offers.Files(), regional);
        benchmark::DoNotOptimize(quorbel::RenderCompareText(comparison, regional));
    }
}
BENCHMARK(BM_CompareFourLoans)->Unit(benchmark::kMillisecond);

void BM_CompareProcess(benchmark::State& state) {
    const Offers offers;
    std::vector<std::string> args = {QUORBEL_PROGRAM, "--compare"};
    args.insert(args.end(), offers.Files().begin(), offers.Files().end());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not grow or change from here on.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is discarded; error messages from the program still appear.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        // posix_spawn returns an error number instead of setting errno, and takes argv[0] as a
        // path without searching PATH.
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("the program does not start");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that ends by a signal or with a nonzero code stops the benchmark, so a failed
        // run is not reported as a fast one.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the comparison failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}
// The work happens in the child, so wall time is what counts; this process's CPU time would miss
// it.
BENCHMARK(BM_CompareProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
