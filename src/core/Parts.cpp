/*
 * Finds the program's folders from the place this library was loaded from, and resolves entry
 * points in libraries beside it. PartFolder() is worked out once, and the other functions build on
 * it.
 */
#include "Parts.h"

#include "BuildSettings.h"
#include "Exceptions.h"
#include "Translate.h"

#include <dlfcn.h>

namespace quorbel::parts {

const std::filesystem::path& PartFolder() {
    static const std::filesystem::path folder = [] {
        // The function's own address tells dladdr which loaded file contains it.
        Dl_info info{};
        dladdr(reinterpret_cast<const void*>(&PartFolder), &info);
        std::error_code error;
        return std::filesystem::canonical(info.dli_fname, error).parent_path();
    }();
    return folder;
}

std::filesystem::path DataFolder() {
    return (PartFolder() / build::DataFromParts).lexically_normal();
}

// Compares the folders as file system objects, not as text; an error counts as false.
bool ProgramInstalled() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return std::filesystem::equivalent(program.parent_path() / build::PartsFromProgram,
                                       PartFolder(), error);
}

void* EntryPoint(const char* fileName, const char* entry) {
    // dlopen keeps a library loaded once and hands back the same handle.
    const std::filesystem::path library = PartFolder() / fileName;
    void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    // The handle is never closed, so the returned pointer stays valid.
    if (void* found = handle ? dlsym(handle, entry) : nullptr)
        return found;
    throw Exception(Arg(Translate("Parts", "cannot load %1: %2"), {fileName, dlerror()}));
}

} // namespace quorbel::parts
