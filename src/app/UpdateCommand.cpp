/*
 * Carries out the update check without a window and settles which update page a run uses, a choice
 * the window's start shares. RunCheckUpdate fixes the address first, then makes the application
 * and installs the translations, and waits in a local event loop until TUpdateCheck has finished.
 * The page's items are then printed, with errors going to standard error and results to standard
 * output.
 */
#include "UpdateCommand.h"

#include "BuildSettings.h"
#include "Text.h"
#include "Translate.h"
#include "Translations.h"
#include "UpdateCheck.h"
#include "UpdatePage.h"
#include "WebFileInfo.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdlib>
#include <iostream>

namespace quorbel {
namespace {

// The context must be the one given to QT_TRANSLATE_NOOP at the calls below, or the marked texts
// are not found in the translation.
QString Text(const char* text) {
    return QCoreApplication::translate("UpdateCommand", text);
}

} // namespace

void ApplyUpdateSettings(TWebFileInfo& webFileInfo) {
    webFileInfo.setCurrentVersion(QString::fromUtf8(build::CurrentVersion));
    webFileInfo.setHomeUrl(QString::fromUtf8(build::UpdateHomeURL));
    webFileInfo.InfoTags() = ProgramUpdateTags();
    webFileInfo.setOptions({wfioDisplayUI, wfioDisplayReadMe, wfioRunUpdate, wfioExitDuringUpdate});
}

// The command line goes first: when it names an address, the environment is not read at all, so a
// bad value there does not stop the run.
UpdateUrlOption ChosenUpdateUrl(const CommandLine& command) {
    UpdateUrlOption option;
    if (command.updateUrl) {
        option.url = QString::fromStdString(*command.updateUrl);
        return option;
    }
    const char* env = std::getenv("QUORBEL_UPDATE_URL");
    // A variable that is set but empty counts as not set. Neither field is filled then, and
    // RunCheckUpdate takes the address built into the program.
    if (!env || !*env)
        return option;
    if (!IsWebAddress(env))
        option.error = Translate("UpdateCommand",
                                 "QUORBEL_UPDATE_URL does not begin with http:// or https://");
    else
        option.url = QString::fromLocal8Bit(env);
    return option;
}

int RunCheckUpdate(int& argc, char* argv[], const CommandLine& command) {
    const UpdateUrlOption url = ChosenUpdateUrl(command);
    if (!url.error.empty()) {
        std::cerr << "quorbel: " << url.error << "\n";
        return 2;
    }
    // QCoreApplication keeps a reference to argc, which is why the count is passed by reference
    // down to here.
    QCoreApplication app(argc, argv);
    InstallTranslations();
    TUpdateCheck check;
    check.settings.homeUrl = url.url.value_or(QString::fromUtf8(build::UpdateHomeURL));
    check.settings.tags = ProgramUpdateTags();
    // Zero or less means that no timeout was given and leaves the value the settings came with.
    if (command.timeoutMs > 0)
        check.settings.timeoutMs = command.timeoutMs;

    bool ok = false;
    QEventLoop loop;
    // The loop is the context object, so the connection ends with it, before the locals that the
    // lambda refers to are gone.
    QObject::connect(&check, &TUpdateCheck::Finished, &loop, [&](bool result) {
        ok = result;
        loop.quit();
    });
    check.StartInfo();
    loop.exec();
    if (!ok) {
        const QString failure = check.LastError();
        std::cerr << "quorbel: "
                  << Text(QT_TRANSLATE_NOOP("UpdateCommand", "update check failed: %1"))
                         .arg(failure.isEmpty()
                                  ? Text(QT_TRANSLATE_NOOP("UpdateCommand", "unknown error"))
                                  : failure)
                         .toStdString()
                  << "\n";
        return 1;
    }
    // What the page says is shown escaped: it must not reach the terminal as controls.
    const auto shown = [](const std::string& text) {
        return text::Shown(text, std::string::npos);
    };
    const PageItems& items = check.Items();
    const std::string current = build::CurrentVersion;
    // Labels arrive marked but untranslated; Text looks them up here, and the value takes the
    // place of %1.
    const auto line = [](const char* label, const std::string& value) {
        return Text(label).arg(QString::fromStdString(value)).toStdString() + "\n";
    };
    // The comparison uses the version as the page gives it; only the printed copy is escaped.
    std::cout << line(QT_TRANSLATE_NOOP("UpdateCommand", "Current version: %1"), current)
              << line(QT_TRANSLATE_NOOP("UpdateCommand", "Newest version: %1"),
                      shown(items.ProductVersion))
              << line(QT_TRANSLATE_NOOP("UpdateCommand", "Date: %1"), shown(items.ProductDateStr))
              << line(QT_TRANSLATE_NOOP("UpdateCommand", "Download: %1"), shown(items.DownloadURL))
              << (IsNewerVersion(current, items.ProductVersion, TWfiVersionFormat::wfivBuildNumber)
                      ? Text(QT_TRANSLATE_NOOP("UpdateCommand", "Update available"))
                      : Text(QT_TRANSLATE_NOOP("UpdateCommand", "No update available")))
                     .toStdString()
              << "\n";
    // The status tells whether the check worked, so finding no update gives 0 too.
    return 0;
}

} // namespace quorbel
