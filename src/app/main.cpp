#include "Main.h"
#include "About.h"
#include "Application.h"
#include "BuildSettings.h"
#include "Disclaim.h"
#include "Fonts.h"
#include "LocaleSettings.h"
#include "Preview.h"
#include "Qrchart.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"
#include "ScheduleReport.h"
#include "TableCommand.h"
#include "UpdateCommand.h"
#include "WUpdate.h"
#include "WebFileInfo.h"

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

namespace {

bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0 &&
        std::string(platform).rfind("wayland", 0) != 0)
        return true; // offscreen, vnc, ...
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

std::vector<std::string> Arguments(QStringList list) {
    list.removeFirst();
    std::vector<std::string> args;
    for (const QString& a : list)
        args.push_back(a.toStdString());
    return args;
}

QPageSize PageSizeOf(quorbel::ChartPaper paper) {
    switch (paper) {
    case quorbel::ChartPaper::A4:
        return QPageSize(QPageSize::A4);
    case quorbel::ChartPaper::Letter:
        return QPageSize(QPageSize::Letter);
    case quorbel::ChartPaper::Default:
        break;
    }
    return {};
}

// A PDF needs fonts and painting but no window: no display is asked for.
template <typename Write> void WithoutDisplay(const Write& write) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "quorbel";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    quorbel::MapDesignFonts();
    write();
}

void WriteChart(const quorbel::ChartSource& source, const std::string& fileName,
                quorbel::ChartPaper paper) {
    WithoutDisplay([&] {
        quorbel::WriteChartPdf(source, QString::fromStdString(fileName), PageSizeOf(paper));
    });
}

void WriteSchedule(const quorbel::Schedule& schedule, bool byYear, const std::string& fileName,
                   quorbel::ChartPaper paper) {
    WithoutDisplay([&] {
        quorbel::WriteSchedulePdf(schedule, byYear, QString::fromStdString(fileName),
                                  PageSizeOf(paper));
    });
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const quorbel::RegionalSettings fromLocale = quorbel::RegionalFromLocale(QLocale::system());
    const auto checkUpdate = [&argc, argv](const quorbel::CommandLine& command) {
        return quorbel::RunCheckUpdate(argc, argv, command);
    };
    if (const auto status = quorbel::RunCommandLine(args, fromLocale, std::cout, std::cerr,
                                                    checkUpdate, WriteChart, WriteSchedule))
        return *status;

    if (!HasDisplay()) {
        std::cerr << "quorbel: no display to open the window on; use --table to print the "
                     "payment table instead\n";
        return 1;
    }

    quorbel::TApplication app(argc, argv);
    app.setTitle(QString::fromUtf8(quorbel::build::ProductTitle));
    Q_INIT_RESOURCE(app);

    // Options left after Qt took its own; the regional ones apply to the window too.
    quorbel::UpdateUrlOption updateUrl;
    try {
        const quorbel::CommandLine command =
            quorbel::ParseCommandLine(Arguments(QCoreApplication::arguments()));
        quorbel::SetRegionalSettings(
            quorbel::ResolveRegional(fromLocale, command.regional, std::cerr));
        updateUrl = quorbel::ChosenUpdateUrl(command);
    } catch (const quorbel::UsageError& e) {
        quorbel::ReportUsageError(e, std::cerr);
        return 2;
    }
    if (!updateUrl.error.empty()) {
        std::cerr << "quorbel: " << updateUrl.error << "\n";
        return 2;
    }
    quorbel::MapDesignFonts();

    quorbel::TfrmMain frmMain;
    if (updateUrl.url)
        frmMain.WebFileInfo->setHomeUrl(*updateUrl.url);
    const quorbel::TAboutBox aboutBox;
    quorbel::TfrmPreview frmPreview;
    quorbel::TQRPaymentChart paymentChart;
    const quorbel::TfrmUpdate frmUpdate(frmMain.WebFileInfo);
    const quorbel::TfrmDisclaim frmDisclaim;
    frmMain.frmPreview = &frmPreview;
    frmMain.QRPaymentChart = &paymentChart;
    frmMain.show();
    frmMain.activateWindow();
    return app.exec();
}
