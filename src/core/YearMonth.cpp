/*
 * Does month arithmetic and converts months to and from text. Regional output works in two passes
 * over the same tokenizer: the short date pattern is split and reduced to month and year, then the
 * reduced pattern is split again and each field is replaced by its value. The fixed ISO form does
 * not use the regional settings.
 */
#include "YearMonth.h"

#include <charconv>
#include <vector>

namespace quorbel {
namespace {

// A run of one pattern letter ("MM", "yyyy") or literal text between them.
struct Token {
    char letter = 0; // 0 for literal text
    std::string text;
};

bool IsField(char c) {
    return c == 'd' || c == 'M' || c == 'y';
}

// Each token is the longest run of one field letter or of other characters: "dd.MM.yy" gives "dd",
// ".", "MM", "." and "yy". Joined again, the tokens give the pattern back.
std::vector<Token> Tokens(std::string_view pattern) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t end = i + 1;
        if (IsField(c)) {
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            tokens.push_back({c, std::string(pattern.substr(i, end - i))});
        } else {
            while (end < pattern.size() && !IsField(pattern[end]))
                ++end;
            tokens.push_back({0, std::string(pattern.substr(i, end - i))});
        }
        i = end;
    }
    return tokens;
}

std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

} // namespace

YearMonth YearMonth::Plus(int months) const {
    // Counts months from year 0 so that the division carries into the year: 2027-11 plus 3 is
    // 24337, which gives 2028 with remainder 1, so 2028-02. The index must not fall below 0,
    // because division rounds towards zero.
    const int index = year * 12 + (month - 1) + months;
    return {index / 12, index % 12 + 1};
}

int YearMonth::MonthsSince(YearMonth from) const {
    return (year - from.year) * 12 + (month - from.month);
}

std::optional<YearMonth> ParseYearMonth(std::string_view text) {
    // The fixed length guarantees four and two characters for the parts below, so neither is empty
    // when its first character is read.
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    YearMonth date;
    const auto number = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops quietly at the first character that is not a digit and accepts a minus
        // sign, so both the end and the sign are checked.
        return error == std::errc() && end == part.data() + part.size() && part[0] != '-' &&
               part[0] != '+';
    };
    if (!number(text.substr(0, 4), date.year) || !number(text.substr(5), date.month) ||
        date.year < 1 || date.month < 1 || date.month > 12)
        return std::nullopt;
    return date;
}

std::string IsoYearMonth(YearMonth date) {
    return Padded(date.year, 4) + "-" + Padded(date.month, 2);
}

std::string YearMonthPattern(const RegionalSettings& regional) {
    std::vector<Token> kept;
    for (Token& token : Tokens(regional.shortDateFormat)) {
        // Dropping the day can leave two separators in a row, and the check below keeps the first.
        // In "M/d/yyyy" the second slash goes; in "dd.MM.yy" the first dot goes because nothing is
        // kept before it.
        if (token.letter == 'd')
            continue;
        if (token.letter == 'y')
            token.text = "yyyy";
        // One separator between the month and the year, none before or after them.
        if (token.letter == 0 && (kept.empty() || kept.back().letter == 0))
            continue;
        kept.push_back(std::move(token));
    }
    // A pattern that ends with the day, such as "yyyy-MM-dd", leaves a separator behind the month.
    while (!kept.empty() && kept.back().letter == 0)
        kept.pop_back();
    std::string pattern;
    for (const Token& token : kept)
        pattern += token.text;
    return pattern.find('M') == std::string::npos || pattern.find('y') == std::string::npos
               ? "M/yyyy"
               : pattern;
}

std::string FormatYearMonth(YearMonth date, const RegionalSettings& regional) {
    std::string text;
    const auto month = static_cast<std::size_t>(date.month - 1);
    for (const Token& token : Tokens(YearMonthPattern(regional))) {
        // Four or more letters give the full month name, three the short one, and fewer the number
        // padded to that width: March is "3" for "M" and "03" for "MM".
        if (token.letter == 'M')
            text += token.text.size() >= 4   ? regional.monthNames.at(month)
                    : token.text.size() == 3 ? regional.shortMonthNames.at(month)
                                             : Padded(date.month, token.text.size());
        else if (token.letter == 'y')
            text += Padded(date.year, 4);
        else
            text += token.text;
    }
    return text;
}

} // namespace quorbel
