#include "LinkTarget.h"

#include <algorithm>

namespace quorbel {

bool HasCharAboveBlank(std::string_view text) {
    // Bytes, not characters: every byte of a multi-byte UTF-8 sequence is above the blank.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

std::optional<std::string> LinkTarget(std::string_view url, std::string_view caption) {
    const std::string_view target = HasCharAboveBlank(url) ? url : caption;
    if (!HasCharAboveBlank(target))
        return std::nullopt;
    return std::string(target);
}

} // namespace quorbel
