#pragma once
#include <cstddef>
#include <string>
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

inline constexpr std::string_view kBlanks = " \t";

// `s` without the characters of `blanks` at either end.
std::string_view Trim(std::string_view s, std::string_view blanks = kBlanks);

// Whether `s` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view s);

// Whether `s` holds a C0 or C1 control character or DEL.
bool HasControl(std::string_view s);

inline constexpr std::size_t kShownLength = 60;

// `s` fit for a one-line message: control characters, the characters that reorder or
// break the text after them (bidirectional marks, embeddings, overrides and isolates, the
// line and paragraph separators U+2028 and U+2029) and bytes that are not UTF-8 escaped
// ("\n", "\x1b", "\u009b", "\u202e"), the rest as it is, cut after `length` characters
// with "...".
std::string Shown(std::string_view s, std::size_t length = kShownLength);
// `s` with only the characters that reorder or break the text escaped as Shown escapes them,
// for a text of many lines.
std::string EscapedLayout(std::string_view s);

// For XML and HTML: & < > and " as entities.
std::string XmlEscaped(std::string_view s);
// A CSV field: as it is, or in double quotes (doubled inside) when it holds a comma, a quote
// or a line break.
std::string CsvField(std::string_view s);
// A JSON string in double quotes, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view s);
// `s` without those characters, for a name.
std::string WithoutLayout(std::string_view s);

} // namespace quorbel::text
