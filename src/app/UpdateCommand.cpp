#include "UpdateCommand.h"

#include "BuildSettings.h"
#include "Messages.h"
#include "UpdatePage.h"
#include "WebFileInfo.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace quorbel {
namespace {

const char* const kUsage = "usage: quorbel --check-update [--update-url URL] [--timeout SECONDS]\n";

int UsageError(const std::string& message) {
    std::cerr << "quorbel: " << message << "\n" << kUsage;
    return 2;
}

} // namespace

void ApplyUpdateSettings(TWebFileInfo& webFileInfo) {
    webFileInfo.setCurrentVersion(QString::fromUtf8(build::CurrentVersion));
    webFileInfo.setHomeUrl(QString::fromUtf8(build::UpdateHomeURL));
    TWfiTags& tags = webFileInfo.InfoTags();
    tags.AuthorTag = "author";
    tags.DateTag = "date";
    tags.DownloadTag = "url";
    tags.ProductNameTag = "name";
    tags.ReadMeTag = "readme";
    tags.RunParamsTag = "runparams";
    tags.VersionTag = "version";
    tags.Sha256Tag = "sha256";
    webFileInfo.setOptions({wfioDisplayUI, wfioDisplayReadMe, wfioRunUpdate, wfioExitDuringUpdate});
}

UpdateUrlOption TakeUpdateUrl(std::vector<std::string>& args) {
    UpdateUrlOption option;
    if (const char* env = std::getenv("QUORBEL_UPDATE_URL"); env && *env)
        option.url = QString::fromLocal8Bit(env);
    const auto found = std::find(args.begin(), args.end(), "--update-url");
    if (found != args.end()) {
        if (std::next(found) == args.end()) {
            option.error = "--update-url needs an address";
            return option;
        }
        option.url = QString::fromLocal8Bit(std::next(found)->c_str());
        args.erase(found, std::next(found, 2));
    }
    if (option.url && !IsWebAddress(option.url->toStdString()))
        option.error =
            "the update address must begin with http:// or https://: " + option.url->toStdString();
    return option;
}

bool IsCheckUpdateCommand(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--check-update") != args.end();
}

int RunCheckUpdate(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const UpdateUrlOption url = TakeUpdateUrl(args);
    if (!url.error.empty())
        return UsageError(url.error);
    int timeoutMs = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--check-update")
            continue;
        if (args[i] == "--timeout" && i + 1 < args.size()) {
            bool ok = false;
            const double seconds = QString::fromStdString(args[++i]).toDouble(&ok);
            if (!ok || !(seconds > 0 && seconds <= 3600))
                return UsageError("--timeout takes a number of seconds from above 0 to 3600");
            timeoutMs = static_cast<int>(seconds * 1000);
            continue;
        }
        return UsageError("unknown option " + args[i]);
    }

    QCoreApplication app(argc, argv);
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
