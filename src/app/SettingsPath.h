#pragma once
#include <QString>

#include <filesystem>

// Where the program's own files live. Both are looked for beside the program first, so a
// copy unpacked into a folder of its own keeps everything together; an installed copy in a
// folder it may not write falls back to the user's folders.
//
// Environment: QUORBEL_CONFIG_DIR, when set and not empty, is the folder of tolva.ini
// (created if needed), whatever the program's folder allows; its bytes name the folder as
// they are, also when they are not UTF-8. Tests use it to keep their
// settings apart.
namespace quorbel {

inline constexpr const char* kConfigDirVariable = "QUORBEL_CONFIG_DIR";

// The program's folder with a final "/".
QString AppDir();

// A file of the program's: beside the program when usable there, otherwise in the user's
// configuration folder (needsWrite; the folder is created) or the first data folder that
// holds it (read only; beside the program again when none does).
QString LocateBesideProgram(const QString& fileName, bool needsWrite);

// `beside` when that file can be written (it exists and is writable in a writable
// folder, or it does not exist and its folder is writable), otherwise the file of the same
// name in `fallbackFolder`, which is created if needed.
QString WritableOrFallback(const QString& beside, const QString& fallbackFolder);

// The settings file tolva.ini, as the file system names it, and the help file tolva.hlp.
std::filesystem::path SettingsFileName();
QString HelpFileName();

} // namespace quorbel
