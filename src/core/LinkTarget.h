#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// True when trimming blanks and control characters (everything up to and including the
// blank) from both ends leaves something.
bool HasCharAboveBlank(std::string_view text);

// What a link label opens: its URL when that has any character above the blank, else its
// caption; nothing when the caption has none either. The target comes back untrimmed.
std::optional<std::string> LinkTarget(std::string_view url, std::string_view caption);

} // namespace quorbel
