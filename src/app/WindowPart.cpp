#include "WindowPart.h"

#include "Application.h"
#include "BuildSettings.h"
#include "Fonts.h"
#include "Main.h"
#include "Preview.h"
#include "Processors.h"
#include "Qrchart.h"
#include "RegionalState.h"
#include "ScheduleReport.h"
#include "ScheduleWindow.h"
#include "TableCommand.h"
#include "Translations.h"
#if QUORBEL_UPDATE_CHECK
#include "UpdateCommand.h"
#include "WebFileInfo.h"
#endif

#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <iostream>
#include <optional>

// The window's pictures are in a resource of a static library; they are registered by hand.
static void InitResources() {
    Q_INIT_RESOURCE(app);
}

namespace quorbel {
namespace {

std::vector<std::string> Arguments(QStringList list) {
    list.removeFirst();
    std::vector<std::string> args;
    for (const QString& a : list)
        args.push_back(a.toStdString());
    return args;
}

int RunWindow(int& argc, char* argv[], const RegionalSettings& fromLocale) {
    // Reading the font configuration is the longest step of the start and needs nothing of
    // Qt, so it runs while the application connects to the display. Begun sooner, while the
    // program loads this part, it gained nothing more.
    std::jthread fontConfiguration = processors::RunElsewhere([] { FcInit(); });
    TApplication app(argc, argv);
    app.setTitle(QString::fromUtf8(build::ProductTitle));
    InitResources();

    // Options left after Qt took its own; the regional ones apply to the window too.
    CommandLine command;
    try {
        command = ParseCommandLine(Arguments(QCoreApplication::arguments()));
        SetRegionalSettings(ResolveRegional(fromLocale, command.regional, std::cerr));
    } catch (const UsageError& e) {
        ReportUsageError(e, std::cerr);
        return 2;
    }
#if QUORBEL_UPDATE_CHECK
    const UpdateUrlOption updateUrl = ChosenUpdateUrl(command);
    if (!updateUrl.error.empty()) {
        std::cerr << "quorbel: " << updateUrl.error << "\n";
        return 2;
    }
#endif
    fontConfiguration.join();
    MapDesignFonts();

    // The about box, the disclaimer and the Update Center are made fresh each time they are
    // shown, so none is made here.
    TfrmMain frmMain;
#if QUORBEL_UPDATE_CHECK
    if (updateUrl.url)
        frmMain.WebFileInfo->setHomeUrl(*updateUrl.url);
#endif
    // The preview and the chart are made when first printed, not to slow the start.
    std::optional<TfrmPreview> frmPreview;
    std::optional<TQRPaymentChart> paymentChart;
    frmMain.SetReportMaker(
        [&] { frmMain.SetReports(&frmPreview.emplace(), &paymentChart.emplace()); });
    frmMain.show();
    frmMain.activateWindow();
    // A loan file given (by a file manager, say) opens once the window shows.
    if (!command.files.empty())
        frmMain.OpenLoanFile(QString::fromStdString(command.files.front()));
    return app.exec();
}

#if QUORBEL_UPDATE_CHECK
int CheckUpdate(int& argc, char* argv[]) {
    // The program has carried out the same command line once already, so it parses.
    const CommandLine command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    return RunCheckUpdate(argc, argv, command);
}
#endif

QPageSize PageSizeOf(ChartPaper paper) {
    switch (paper) {
    case ChartPaper::A4:
        return QPageSize(QPageSize::A4);
    case ChartPaper::Letter:
        return QPageSize(QPageSize::Letter);
    case ChartPaper::Default:
        break;
    }
    return {};
}

// A PDF needs fonts and painting but no window: no display is asked for.
template <typename Write> bool WithoutDisplay(std::string& error, const Write& write) {
    try {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int argc = 1;
        char name[] = "quorbel";
        char* argv[] = {name, nullptr};
        const QGuiApplication app(argc, argv);
        InstallTranslations();
        MapDesignFonts();
        write();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

bool WriteChart(const ChartSource& source, const std::string& fileName, ChartPaper paper,
                std::string& error) {
    return WithoutDisplay(
        error, [&] { WriteChartPdf(source, QString::fromStdString(fileName), PageSizeOf(paper)); });
}

bool WriteSchedule(const Schedule& schedule, bool byYear, const LoanCosts* costs,
                   const std::string& fileName, ChartPaper paper, std::string& error) {
    return WithoutDisplay(error, [&] {
        WriteSchedulePdf(schedule, byYear, costs, QString::fromStdString(fileName),
                         PageSizeOf(paper));
    });
}

} // namespace
} // namespace quorbel

QUORBEL_WINDOW_PART_ENTRY int quorbel_window(int argc, char* argv[],
                                             const quorbel::RegionalSettings& fromLocale) {
    return quorbel::RunWindow(argc, argv, fromLocale);
}

#if QUORBEL_UPDATE_CHECK
QUORBEL_WINDOW_PART_ENTRY int quorbel_check_update(int argc, char* argv[],
                                                   const quorbel::RegionalSettings&) {
    return quorbel::CheckUpdate(argc, argv);
}
#endif

QUORBEL_WINDOW_PART_ENTRY bool quorbel_write_chart(const quorbel::ChartSource& source,
                                                   const std::string& fileName,
                                                   quorbel::ChartPaper paper, std::string& error) {
    return quorbel::WriteChart(source, fileName, paper, error);
}

QUORBEL_WINDOW_PART_ENTRY bool quorbel_write_schedule(const quorbel::Schedule& schedule,
                                                      bool byYear, const quorbel::LoanCosts* costs,
                                                      const std::string& fileName,
                                                      quorbel::ChartPaper paper,
                                                      std::string& error) {
    return quorbel::WriteSchedule(schedule, byYear, costs, fileName, paper, error);
}
