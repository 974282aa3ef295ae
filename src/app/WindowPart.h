#pragma once
#include "Regional.h"

// The window part: Qt Gui, Widgets, Network and everything built on them, in a library beside
// the program that the program loads only for a mode that needs it. The modes that only print
// text start without it.
namespace quorbel::window_part {

// The library's file name, looked for in the program's own folder.
inline constexpr const char* kFileName = "libquorbel_window.so";

// An entry point of the part: the whole command line and the regional settings the program
// read from the locale; the program's exit status back.
using Entry = int (*)(int argc, char* argv[], const RegionalSettings& fromLocale);

// The window with its message loop.
inline constexpr const char* kWindowEntry = "quorbel_window";
// --check-update, without a window.
inline constexpr const char* kCheckUpdateEntry = "quorbel_check_update";

} // namespace quorbel::window_part

#define QUORBEL_WINDOW_PART_ENTRY extern "C" __attribute__((visibility("default")))
