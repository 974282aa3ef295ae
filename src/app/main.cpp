#include "Exceptions.h"
#include "FileSizeSignal.h"
#include "LocaleSettings.h"
#include "PaperHelper.h"
#include "Parts.h"
#include "TableCommand.h"
#include "Translate.h"
#include "Translations.h"
#include "WholeFile.h"
#include "WindowPart.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

// Each mode starts with no more than it needs, so the program itself links only the core and
// Qt Core (for the locale's regional settings, read once here for every mode):
// - modes that only print text (--table, --schedule, --help) run here;
// - modes that need Qt Gui, Widgets or Network (the window, --pdf, --check-update) run an entry
//   point of the window part (Parts.h). A new one gets its name and type in WindowPart.h, is
//   defined with QUORBEL_WINDOW_PART_ENTRY, and its mode is routed to it below.

namespace {

bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0 &&
        std::string(platform).rfind("wayland", 0) != 0)
        return true; // offscreen, vnc, ...
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// An entry point of the window part; raises Exception when the part cannot be loaded.
template <typename Entry> Entry PartEntry(const char* name) {
    return quorbel::parts::Load<Entry>(quorbel::window_part::kFileName, name);
}

int RunPart(const char* name, int argc, char* argv[], const quorbel::RegionalSettings& fromLocale) {
    try {
        return PartEntry<quorbel::window_part::Entry>(name)(argc, argv, fromLocale);
    } catch (const quorbel::Exception& e) {
        std::cerr << "quorbel: " << e.Message() << "\n";
        return 1;
    }
}

// Without a paper named, a PDF goes on the default printer's: its helper starts before the
// window part loads, and finds it meanwhile.
void AskPrinterPaper(quorbel::ChartPaper paper) {
    if (paper == quorbel::ChartPaper::Default)
        quorbel::paper_helper::Ask();
}

void WriteChart(const quorbel::ChartSource& source, const std::string& fileName,
                quorbel::ChartPaper paper) {
    namespace part = quorbel::window_part;
    AskPrinterPaper(paper);
    std::string error;
    if (!PartEntry<part::ChartEntry>(part::kChartEntry)(source, fileName, paper, error))
        throw quorbel::Exception(error);
}

void WriteSchedule(const quorbel::Schedule& schedule, bool byYear, const quorbel::LoanCosts* costs,
                   const std::string& fileName, quorbel::ChartPaper paper) {
    namespace part = quorbel::window_part;
    AskPrinterPaper(paper);
    std::string error;
    if (!PartEntry<part::ScheduleEntry>(part::kScheduleEntry)(schedule, byYear, costs, fileName,
                                                              paper, error))
        throw quorbel::Exception(error);
}

void WriteFile(const std::string& fileName, const std::string& bytes) {
    QString reason;
    if (!quorbel::WholeFile::Write(
            QString::fromStdString(fileName),
            QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), reason))
        throw quorbel::Exception(
            quorbel::Arg(quorbel::Translate("CommandLine", "Cannot create file %1: %2"),
                         {fileName, reason.toStdString()}));
}

// The exit status once standard output is written out: a full disk or a closed pipe shows
// only when the output is flushed, and must not pass as success.
int AfterOutput(int status) {
    if (std::cout.flush() && std::fflush(stdout) == 0)
        return status;
    std::cerr << "quorbel: "
              << quorbel::Arg(
                     quorbel::Translate("CommandLine", "cannot write to standard output: %1"),
                     {std::strerror(errno ? errno : EIO)})
              << "\n";
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    namespace part = quorbel::window_part;
    const std::vector<std::string> args(argv + 1, argv + argc);
    quorbel::UseTranslationsForText();
    const quorbel::RegionalSettings fromLocale = quorbel::RegionalFromEnvironment();
    const auto checkUpdate = [&](const quorbel::CommandLine&) {
        return RunPart(part::kCheckUpdateEntry, argc, argv, fromLocale);
    };
    // A file-size limit makes a write fail with a reason to report, as a full disk does,
    // instead of ending the program halfway through a file.
    quorbel::CatchFileSizeSignal();
    // A closed pipe is an error to report, not a signal that ends the program.
    std::signal(SIGPIPE, SIG_IGN);
    if (const auto status =
            quorbel::RunCommandLine(args, fromLocale, std::cout, std::cerr, checkUpdate, WriteChart,
                                    WriteSchedule, WriteFile))
        return AfterOutput(*status);
    std::signal(SIGPIPE, SIG_DFL); // the window starts other programs, which inherit it

    if (!HasDisplay()) {
        // Qt takes its own options only with a display, so without one every option must be
        // the program's.
        try {
            quorbel::ParseCommandLine(args);
        } catch (const quorbel::UsageError& e) {
            quorbel::ReportUsageError(e, std::cerr);
            return 2;
        }
        std::cerr << "quorbel: "
                  << quorbel::Translate("CommandLine",
                                        "no display to open the window on; use --table to print "
                                        "the payment table instead")
                  << "\n";
        return 1;
    }
    return RunPart(part::kWindowEntry, argc, argv, fromLocale);
}
