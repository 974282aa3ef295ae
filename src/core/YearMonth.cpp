/*
 * Converts months and days to and from ISO text, moves them along the calendar and writes them in
 * the regional short date pattern. Parsing goes through Number, which takes digits alone, and
 * ParseIsoDate leaves the year and month to ParseYearMonth. Regional output goes through Tokens,
 * which cuts a pattern into field runs and literal text, and Formatted, which puts values in place
 * of the fields. PlusDays turns a date into a count of days and back, so the carry over month ends
 * and leap days needs no cases of its own.
 */
#include "YearMonth.h"

#include <algorithm>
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

std::vector<Token> Tokens(std::string_view pattern) {
    std::vector<Token> tokens;
    // Each pass takes one whole run, so "M/d/yyyy" gives five tokens: M, /, d, / and yyyy.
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

bool Number(std::string_view part, int& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be used up, so "1a" fails. An empty part already fails in from_chars,
    // before part[0] is read.
    return error == std::errc() && end == part.data() + part.size() && part[0] != '-' &&
           part[0] != '+';
}

// Days from 1970-01-01 (negative before), on the proleptic Gregorian calendar.
long DaysFromCivil(Date date) {
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates toward zero, so a negative year is shifted first to round down.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (date.month + 9) % 12;
    // 1 April has mp 1 and gives 155 / 5 + 0 = 31, the 31 days of March before it.
    const int doy = (153 * mp + 2) / 5 + date.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 -
    // 719468 = 0.
    return static_cast<long>(era) * 146097 + doe - 719468;
}

Date CivilFromDays(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last day of an era, 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the civil year that began after their March.
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// The date in a pattern of the regional kind: d, M (MMM and MMMM the month's names) and y.
std::string Formatted(std::string_view pattern, Date date, const RegionalSettings& regional) {
    std::string text;
    const auto month = static_cast<std::size_t>(date.month - 1);
    // A run of d gives at most two digits and a run of y at least four, whatever its length: 5
    // March 2027 in "dd.MM.yy" becomes 05.03.2027.
    for (const Token& token : Tokens(pattern)) {
        if (token.letter == 'd')
            text += Padded(date.day, std::min<std::size_t>(token.text.size(), 2));
        else if (token.letter == 'M')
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

} // namespace

Date Date::PlusDays(int days) const {
    return CivilFromDays(DaysFromCivil(*this) + days);
}

int DaysInMonth(YearMonth month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (month.year % 4 == 0 && month.year % 100 != 0) || month.year % 400 == 0;
    // The month must be 1 to 12, as it indexes the table.
    return month.month == 2 && leap ? 29 : kDays[month.month - 1];
}

Date DayOfMonth(YearMonth month, int day) {
    // Day 31 of February 2027 becomes the 28th; a day the month has is kept.
    return {month.year, month.month, std::min(day, DaysInMonth(month))};
}

std::optional<Date> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[7] != '-')
        return std::nullopt;
    const std::optional<YearMonth> month = ParseYearMonth(text.substr(0, 7));
    int day = 0;
    // The month is tested first, since DaysInMonth needs a valid one to look up.
    if (!month || !Number(text.substr(8), day) || day < 1 || day > DaysInMonth(*month))
        return std::nullopt;
    return Date{month->year, month->month, day};
}

std::string IsoDate(Date date) {
    return IsoYearMonth(date.Month()) + "-" + Padded(date.day, 2);
}

std::string FormatDate(Date date, const RegionalSettings& regional) {
    return Formatted(regional.shortDateFormat, date, regional);
}

YearMonth YearMonth::Plus(int months) const {
    // Counts months from year 0, with January as 0: December 2027 plus 1 is 24336, which gives
    // 2028 and remainder 0, January.
    const int index = year * 12 + (month - 1) + months;
    return {index / 12, index % 12 + 1};
}

int YearMonth::MonthsSince(YearMonth from) const {
    // Negative when `from` is the later month; from November 2026 to February 2027 it is 12 - 9 =
    // 3.
    return (year - from.year) * 12 + (month - from.month);
}

std::optional<YearMonth> ParseYearMonth(std::string_view text) {
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    YearMonth date;
    if (!Number(text.substr(0, 4), date.year) || !Number(text.substr(5), date.month) ||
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
        if (token.letter == 'd')
            continue;
        if (token.letter == 'y')
            token.text = "yyyy";
        // One separator between the month and the year, none before or after them.
        if (token.letter == 0 && (kept.empty() || kept.back().letter == 0))
            continue;
        kept.push_back(std::move(token));
    }
    // A day at the end leaves its separator behind: "yyyy-MM-dd" has kept "yyyy-MM-" by now.
    while (!kept.empty() && kept.back().letter == 0)
        kept.pop_back();
    std::string pattern;
    for (const Token& token : kept)
        pattern += token.text;
    // A pattern lacking the month or the year could not name a month, so a fixed one replaces it.
    return pattern.find('M') == std::string::npos || pattern.find('y') == std::string::npos
               ? "M/yyyy"
               : pattern;
}

std::string DayPattern(const RegionalSettings& regional) {
    std::string pattern;
    for (const Token& token : Tokens(regional.shortDateFormat))
        pattern += token.letter == 'y' ? "yyyy" : token.text;
    return pattern;
}

std::string FormatYearMonth(YearMonth date, const RegionalSettings& regional) {
    // The day is only a filler: the pattern has no day field to show it.
    return Formatted(YearMonthPattern(regional), Date{date.year, date.month, 1}, regional);
}

} // namespace quorbel
