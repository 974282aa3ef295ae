#pragma once
#include <filesystem>

// The libraries the program loads when a mode needs them, and the folders of its own files.
// Everything is found from where this library, the core, was loaded: the program's folder
// holds the core's folder at a path fixed by the install layout, so a moved install, and the
// build tree, keep working. Each part has one small header naming its file and entry point.
namespace quorbel::parts {

// The folder of the core and of every part.
const std::filesystem::path& PartFolder();
// The folder of the program's data files (the help file).
std::filesystem::path DataFolder();
// True when the program sits where the install layout puts it, in an installed copy; false
// in the build tree.
bool ProgramInstalled();

// The entry point `entry` of the part in `fileName` in the part folder, loaded once; raises
// Exception when it cannot be loaded.
void* EntryPoint(const char* fileName, const char* entry);

template <typename Entry> Entry Load(const char* fileName, const char* entry) {
    return reinterpret_cast<Entry>(EntryPoint(fileName, entry));
}

} // namespace quorbel::parts
