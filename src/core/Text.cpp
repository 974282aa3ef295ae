/*
 * Reads UTF-8 and turns texts into forms fit for messages, names, XML, CSV and JSON. Decode is the
 * strict reader: the validity check, the control search, Shown and the layout replacers walk a
 * text with it, and a length of 0 tells them that the byte begins nothing well-formed. CharLength
 * is the lenient reader, which goes by the lead byte alone, so that counting and cutting also get
 * through malformed text. The XML, CSV and JSON writers go byte by byte, since the ASCII
 * characters they look for never occur inside a multi-byte sequence.
 */
#include "Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace quorbel::text {

namespace {

// The code point starting at s[i] and its length in bytes; length 0 for a byte that
// does not start a well-formed sequence.
struct CodePoint {
    std::uint32_t value = 0;
    std::size_t length = 0;
};

// Needs i < s.size(), as the lead byte is read before any check. The bytes E2 80 AE build up as
// 0x2, 0x80, 0x202E: each continuation byte shifts in six bits.
CodePoint Decode(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) {
        return static_cast<unsigned char>(s[i + k]);
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    std::uint32_t value = 0;
    // The smallest value that needs this many bytes; a smaller one is an overlong form. E0 80 AF
    // gives 0x2F, below 0x800, and is refused.
    std::uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        least = 0x10000;
    } else {
        return {};
    }
    // Has to come before the loop, which reads up to length - 1 bytes after the lead.
    if (i + length > s.size())
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return {};
        value = (value << 6) | (byte(k) & 0x3Fu);
    }
    // The lead F4 still allows values past the end of Unicode (F4 90 80 80 is 0x110000), and ED
    // allows surrogates, so both are tested on the finished value.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {value, length};
}

bool IsControl(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The characters that reorder or break what follows them: the bidirectional marks,
// embeddings, overrides and isolates, and the line and paragraph separators.
bool IsLayoutControl(std::uint32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

std::string UnicodeEscape(std::uint32_t c) {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
    return escape;
}

// `s` with each layout control replaced by what `replace` makes of it.
template <typename Replace> std::string ReplacingLayout(std::string_view s, Replace replace) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const CodePoint c = Decode(s, i);
        // A malformed byte is copied as it is and stepped over alone; a step of 0 would never end
        // the loop.
        const std::size_t length = c.length == 0 ? 1 : c.length;
        if (c.length != 0 && IsLayoutControl(c.value))
            out += replace(c.value);
        else
            out.append(s.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace

std::string EscapedLayout(std::string_view s) {
    return ReplacingLayout(s, UnicodeEscape);
}

std::string WithoutLayout(std::string_view s) {
    return ReplacingLayout(s, [](std::uint32_t) { return std::string(); });
}

std::string_view Trim(std::string_view s, std::string_view blanks) {
    const auto first = s.find_first_not_of(blanks);
    // A text of blanks only gives an empty view at the end of `s`. Past this point a character to
    // keep exists, so find_last_not_of cannot fail.
    if (first == std::string_view::npos)
        return s.substr(s.size());
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const CodePoint c = Decode(s, i);
        if (c.length == 0)
            return false;
        i += c.length;
    }
    return true;
}

bool HasControl(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const CodePoint c = Decode(s, i);
        // Malformed bytes do not count as controls: C2 9B is the control U+009B, a lone 9B is
        // passed over.
        if (c.length == 0) {
            ++i;
            continue;
        }
        if (IsControl(c.value))
            return true;
        i += c.length;
    }
    return false;
}

std::string Shown(std::string_view s, std::size_t length) {
    std::string out;
    std::size_t count = 0;
    char escape[16];
    for (std::size_t i = 0; i < s.size(); ++count) {
        // Tested before the next character is read, so a text of exactly `length` characters gets
        // no "...". An escape counts as one character however long it is, and std::string::npos as
        // the length means no cut.
        if (count == length)
            return out + "...";
        const CodePoint c = Decode(s, i);
        if (c.length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(s[i]));
            out += escape;
            ++i;
            continue;
        }
        if (c.value == '\n') {
            out += "\\n";
        } else if (c.value == '\r') {
            out += "\\r";
        } else if (c.value == '\t') {
            out += "\\t";
        } else if (c.value < 0x80 && IsControl(c.value)) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c.value));
            out += escape;
        } else if (IsControl(c.value) || IsLayoutControl(c.value)) {
            out += UnicodeEscape(c.value);
        } else {
            out.append(s.substr(i, c.length));
        }
        i += c.length;
    }
    return out;
}

// Needs at < text.size(). The result is at least 1 and never passes the end, which is what lets
// the loops below advance and stop.
std::size_t CharLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return std::min(length, text.size() - at);
}

// The result is a view into `text` and lives no longer than its characters; a count beyond the end
// gives the whole text.
std::string_view FirstChars(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n)
        at += CharLength(text, at);
    return text.substr(0, at);
}

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharLength(text, at))
        ++count;
    return count;
}

// Escape a text only once: "&lt;" given again becomes "&amp;lt;". Single quotes pass unchanged, so
// an attribute value must stand in double quotes.
std::string XmlEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string CsvField(std::string_view s) {
    if (s.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(s);
    std::string quoted = "\"";
    for (char c : s) {
        // Puts a second quote before each one: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string JsonString(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace quorbel::text
