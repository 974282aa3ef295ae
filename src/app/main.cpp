#include "LocaleSettings.h"
#include "TableCommand.h"
#include "WindowPart.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

// Each mode starts with no more than it needs, so the program is linked only to the core and
// Qt Core (which the locale's regional settings need):
// - modes that only print text (--table, --help) run here;
// - modes that need Qt Gui or more (the window) run an entry point of the window part, loaded
//   from beside the program. A new one gets its name in WindowPart.h, is defined with
//   QUORBEL_WINDOW_PART_ENTRY, and its option is routed to it below.

namespace {

bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0 &&
        std::string(platform).rfind("wayland", 0) != 0)
        return true; // offscreen, vnc, ...
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool HasAny(const std::vector<std::string>& args, std::initializer_list<std::string> options) {
    return std::any_of(args.begin(), args.end(), [&](const std::string& a) {
        return std::find(options.begin(), options.end(), a) != options.end();
    });
}

int PrintTable(const std::vector<std::string>& args) {
    try {
        const quorbel::CommandLine command = quorbel::ParseCommandLine(args);
        if (command.help) {
            std::cout << quorbel::UsageText();
            return 0;
        }
        return quorbel::RunTable(command, quorbel::SystemRegional(command.regional), std::cout,
                                 std::cerr);
    } catch (const quorbel::UsageError& e) {
        std::cerr << "quorbel: " << e.Message() << "\n";
        return 2;
    }
}

int RunWindowPart(const char* entryName, int argc, char* argv[]) {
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
    return entry(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (HasAny(args, {"--table", "--help", "-h"}))
        return PrintTable(args);

    if (!HasDisplay()) {
        std::cerr << "quorbel: no display to open the window on; use --table to print the "
                     "payment table instead\n";
        return 1;
    }
    return RunWindowPart(quorbel::window_part::kWindowEntry, argc, argv);
}
