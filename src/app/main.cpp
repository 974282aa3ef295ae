#include "LocaleSettings.h"
#include "TableCommand.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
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

int Usage(const quorbel::UsageError& e) {
    std::cerr << "quorbel: " << e.Message() << "\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool printOnly = std::any_of(args.begin(), args.end(), [](const std::string& a) {
        return a == "--table" || a == "--help" || a == "-h";
    });
    if (printOnly) {
        try {
            const quorbel::CommandLine command = quorbel::ParseCommandLine(args);
            if (command.help) {
                std::cout << quorbel::UsageText();
                return 0;
            }
            quorbel::RegionalSettings regional = quorbel::RegionalFromLocale(QLocale::system());
            command.regional.ApplyTo(regional);
            return quorbel::RunTable(command, regional, std::cout, std::cerr);
        } catch (const quorbel::UsageError& e) {
            return Usage(e);
        }
    }

    if (!HasDisplay()) {
        std::cerr << "quorbel: no display to open the window on; use --table to print the "
                     "payment table instead\n";
        return 1;
    }
    QApplication app(argc, argv);
    quorbel::CommandLine command;
    try {
        QStringList qtArgs = QCoreApplication::arguments();
        qtArgs.removeFirst();
        std::vector<std::string> rest;
        for (const QString& a : qtArgs)
            rest.push_back(a.toStdString());
        command = quorbel::ParseCommandLine(rest);
    } catch (const quorbel::UsageError& e) {
        return Usage(e);
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorbel, 2.3"));
    window.show();
    return app.exec();
}
