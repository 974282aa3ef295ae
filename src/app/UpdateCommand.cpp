#include "UpdateCommand.h"

#include "BuildSettings.h"
#include "Messages.h"
#include "Translations.h"
#include "UpdatePage.h"
#include "WebFileInfo.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>

namespace quorbel {

void ApplyUpdateSettings(TWebFileInfo& webFileInfo) {
    webFileInfo.setCurrentVersion(QString::fromUtf8(build::CurrentVersion));
    webFileInfo.setHomeUrl(QString::fromUtf8(build::UpdateHomeURL));
    webFileInfo.InfoTags() = ProgramUpdateTags();
    webFileInfo.setOptions({wfioDisplayUI, wfioDisplayReadMe, wfioRunUpdate, wfioExitDuringUpdate});
}

UpdateUrlOption ChosenUpdateUrl(const CommandLine& command) {
    UpdateUrlOption option;
    if (command.updateUrl) {
        option.url = QString::fromStdString(*command.updateUrl);
        return option;
    }
    const char* env = std::getenv("QUORBEL_UPDATE_URL");
    if (!env || !*env)
        return option;
    if (!IsWebAddress(env))
        option.error = "QUORBEL_UPDATE_URL does not begin with http:// or https://";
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
    const int timeoutMs = command.timeoutMs;
    QCoreApplication app(argc, argv);
    InstallTranslations();
    TWebFileInfo webFileInfo(nullptr);
    ApplyUpdateSettings(webFileInfo);
    if (url.url)
        webFileInfo.setHomeUrl(*url.url);
    if (timeoutMs > 0)
        webFileInfo.SetTimeout(timeoutMs);
    webFileInfo.SetWindowless(true);
    // What the check would have shown in a box is the reason when nothing better is left.
    QString lastBox;
    messages::SetHandler([&lastBox](const messages::Request& request) {
        lastBox = request.text.simplified();
        return messages::Answer::Ok;
    });

    QString failure;
    bool ok = false;
    try {
        ok = webFileInfo.GetInfo();
        failure = webFileInfo.lastError().isEmpty() ? lastBox : webFileInfo.lastError();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    messages::SetHandler({});
    if (!ok) {
        std::cerr << "quorbel: update check failed: "
                  << (failure.isEmpty() ? std::string("unknown error") : failure.toStdString())
                  << "\n";
        return 1;
    }
    std::cout << "Current version: " << webFileInfo.currentVersion().toStdString() << "\n"
              << "Newest version: " << webFileInfo.productVersion().toStdString() << "\n"
              << "Date: " << webFileInfo.productDateStr().toStdString() << "\n"
              << "Download: " << webFileInfo.downloadUrl().toStdString() << "\n"
              << (webFileInfo.IsNewerVersion() ? "Update available" : "No update available")
              << "\n";
    return 0;
}

} // namespace quorbel
