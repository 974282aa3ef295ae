#include "WindowPart.h"

#include "Application.h"
#include "BuildSettings.h"
#include "Fonts.h"
#include "LocaleSettings.h"
#include "Main.h"
#include "RegionalState.h"
#include "TableCommand.h"

#include <iostream>

// The window's pictures are in a resource of a static library; they are registered by hand.
static void InitResources() {
    Q_INIT_RESOURCE(app);
}

namespace quorbel {
namespace {

int RunWindow(int& argc, char* argv[]) {
    TApplication app(argc, argv);
    app.setTitle(QString::fromUtf8(build::ProductTitle));
    InitResources();

    // Options left after Qt took its own; the regional ones apply to the window too.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    CommandLine command;
    try {
        command = ParseCommandLine(args);
    } catch (const UsageError& e) {
        std::cerr << "quorbel: " << e.Message() << "\n";
        return 2;
    }
    SetRegionalSettings(SystemRegional(command.regional));
    MapDesignFonts();

    TfrmMain frmMain;
    frmMain.show();
    frmMain.activateWindow();
    return app.exec();
}

} // namespace
} // namespace quorbel

QUORBEL_WINDOW_PART_ENTRY int quorbel_window(int argc, char* argv[]) {
    return quorbel::RunWindow(argc, argv);
}
