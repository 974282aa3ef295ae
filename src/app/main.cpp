#include "LocaleSettings.h"
#include "TableCommand.h"
#include "WindowPart.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

// Each mode starts with no more than it needs, so the program itself links only the core and
// Qt Core (for the locale's regional settings, read once here for every mode):
// - modes that only print text (--table, --schedule, --help) run here;
// - modes that need Qt Gui, Widgets or Network (the window, --check-update) run an entry point
//   of the window part, loaded from beside the program. A new one gets its name in
//   WindowPart.h, is defined with QUORBEL_WINDOW_PART_ENTRY, and its mode is routed to it
//   below.

namespace {

bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0 &&
        std::string(platform).rfind("wayland", 0) != 0)
        return true; // offscreen, vnc, ...
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

int RunWindowPart(const char* entryName, int argc, char* argv[],
                  const quorbel::RegionalSettings& fromLocale) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const fs::path library = program.parent_path() / quorbel::window_part::kFileName;
    void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto entry =
        handle ? reinterpret_cast<quorbel::window_part::Entry>(dlsym(handle, entryName)) : nullptr;
    if (!entry) {
        std::cerr << "quorbel: cannot load the window part: " << dlerror() << "\n";
        return 1;
    }
    return entry(argc, argv, fromLocale);
}

} // namespace

int main(int argc, char* argv[]) {
    namespace part = quorbel::window_part;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const quorbel::RegionalSettings fromLocale = quorbel::RegionalFromLocale(QLocale::system());
    const auto checkUpdate = [&](const quorbel::CommandLine&) {
        return RunWindowPart(part::kCheckUpdateEntry, argc, argv, fromLocale);
    };
    if (const auto status =
            quorbel::RunCommandLine(args, fromLocale, std::cout, std::cerr, checkUpdate))
        return *status;

    if (!HasDisplay()) {
        std::cerr << "quorbel: no display to open the window on; use --table to print the "
                     "payment table instead\n";
        return 1;
    }
    return RunWindowPart(part::kWindowEntry, argc, argv, fromLocale);
}
