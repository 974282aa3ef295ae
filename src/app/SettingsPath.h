#pragma once
#include <QString>

#include <filesystem>

// Where the program's own files live. The help file is in the data folder of the install
// layout (Parts.h). The settings file tolva.ini is beside the program in the build tree and in
// a portable copy, one whose folder holds a tolva.ini already; an installed copy keeps it in
// the user's configuration folder, never in the program's folder, also when run as root.
//
// Environment: QUORBEL_CONFIG_DIR, when set and not empty, is the folder of tolva.ini
// (created if needed), whatever the program's folder allows; its bytes name the folder as
// they are, also when they are not UTF-8. Tests use it to keep their
// settings apart.
namespace quorbel {

inline constexpr const char* kConfigDirVariable = "QUORBEL_CONFIG_DIR";

// The program's folder with a final "/".
QString AppDir();

// `beside` when that file can be written (it exists and is writable in a writable
// folder, or it does not exist and its folder is writable), otherwise the file of the same
// name in `fallbackFolder`, which is created if needed.
QString WritableOrFallback(const QString& beside, const QString& fallbackFolder);

// The settings file tolva.ini, as the file system names it, and the help file tolva.hlp.
std::filesystem::path SettingsFileName();
QString HelpFileName();

} // namespace quorbel
