#pragma once
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace quorbel {

class TWebFileInfo;

// The settings of the program's own update check: its version, page, items and options.
void ApplyUpdateSettings(TWebFileInfo& webFileInfo);

// Takes "--update-url URL" out of the arguments; without it, QUORBEL_UPDATE_URL from the
// environment. An address that is not http:// or https:// gives the error instead.
struct UpdateUrlOption {
    std::optional<QString> url;
    std::string error;
};
UpdateUrlOption TakeUpdateUrl(std::vector<std::string>& args);

bool IsCheckUpdateCommand(const std::vector<std::string>& args);

// quorbel --check-update [--update-url URL] [--timeout SECONDS]: checks without a window
// and prints what the page lists. 0 when the check worked, 1 when it failed, 2 for a
// usage error.
int RunCheckUpdate(int argc, char* argv[]);

} // namespace quorbel
