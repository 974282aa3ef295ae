#pragma once
#include <cstddef>
#include <string_view>

// Small helpers for the UTF-8 texts the core handles.
namespace quorbel::text {

// The length in bytes of the character that starts at `at` (cut short at the end).
std::size_t CharLength(std::string_view text, std::size_t at);
// The first `count` characters of a text.
std::string_view FirstChars(std::string_view text, std::size_t count);
// The number of characters (code points) of a text.
std::size_t CharCount(std::string_view text);

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace quorbel::text
