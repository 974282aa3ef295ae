#pragma once
#include "TableCommand.h"

#include <QString>

#include <optional>
#include <string>

namespace quorbel {

class TWebFileInfo;

// The settings of the program's own update check: its version, page, items and options.
void ApplyUpdateSettings(TWebFileInfo& webFileInfo);

// The update page a run was given: --update-url, or else QUORBEL_UPDATE_URL from the
// environment; none when neither is set. An address from the environment that is not
// http:// or https:// gives the error instead.
struct UpdateUrlOption {
    std::optional<QString> url;
    std::string error;
};
UpdateUrlOption ChosenUpdateUrl(const CommandLine& command);

// quorbel --check-update [--update-url URL] [--timeout SECONDS]: checks without a window
// and prints what the page lists. 0 when the check worked, 1 when it failed, 2 for a
// usage error.
int RunCheckUpdate(int& argc, char* argv[], const CommandLine& command);

} // namespace quorbel
