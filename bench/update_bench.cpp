#include "../tests/update/TestHttpServer.h"
#include "UpdateCheck.h"
#include "UpdateWindows.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace quorbel;

// The most memory the process has held so far, in bytes.
double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

bool Run(TUpdateCheck& check, const std::function<void()>& start) {
    bool ok = false;
    QEventLoop loop;
    const QMetaObject::Connection done =
        QObject::connect(&check, &TUpdateCheck::Finished, &loop, [&](bool result) {
            ok = result;
            loop.quit();
        });
    start();
    loop.exec();
    QObject::disconnect(done);
    return ok;
}

// A server that sends as fast as it can and never ends, taken until 1 GB has arrived:
// the peak memory of the whole process stays far below 100 MB.
void BM_EndlessDownload(benchmark::State& state) {
    TestHttpServer server;
    TestHttpServer::Route endless;
    endless.endless = true;
    endless.contentLength = false;
    server.Set("/endless", endless);
    QTemporaryDir dir;
    TUpdateCheck check;
    QObject::connect(&check, &TUpdateCheck::Progress, &check, [&](qint64 received, qint64) {
        if (received > (qint64{1} << 30))
            check.Cancel();
    });
    for (auto _ : state)
        Run(check, [&] {
            check.StartDownload(server.Url("/endless"), dir.filePath(QStringLiteral("endless")),
                                QString());
        });
    state.counters["peak_MB"] = PeakMemory() / (1 << 20);
}
BENCHMARK(BM_EndlessDownload)->Unit(benchmark::kMillisecond)->Iterations(1);

// A redirect whose body never ends, then the page: followed at once, read in a bounded
// buffer.
void BM_EndlessRedirectBody(benchmark::State& state) {
    TestHttpServer server;
    TestHttpServer::Route endless;
    endless.status = 302;
    endless.reason = "Found";
    endless.extraHeaders = "Location: /info.html\r\n";
    endless.endless = true;
    endless.contentLength = false;
    server.Set("/endless", endless);
    server.SetPage("/info.html", "<META HTTP-EQUIV=\"version\" CONTENT=\"2.4\">\n");
    TUpdateCheck check;
    check.settings.homeUrl = server.Url("/endless");
    check.settings.tags = ProgramUpdateTags();
    for (auto _ : state)
        if (!Run(check, [&] { check.StartInfo(); }))
            state.SkipWithError("the check failed");
    state.counters["peak_MB"] = PeakMemory() / (1 << 20);
}
BENCHMARK(BM_EndlessRedirectBody)->Unit(benchmark::kMillisecond);

// A read-me of one 10 MB line, from its bytes to the window drawn once.
void BM_ReadMeWindowOfOneLongLine(benchmark::State& state) {
    const QByteArray text(10 << 20, 'r');
    for (auto _ : state) {
        const std::unique_ptr<QDialog> window = BuildReadMeWindow(QFont(), text);
        window->show();
        benchmark::DoNotOptimize(window->grab());
    }
}
BENCHMARK(BM_ReadMeWindowOfOneLongLine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
