#pragma once
#include "Regional.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// A calendar month, the date a schedule's payment falls in.
struct YearMonth {
    int year = 0;
    int month = 1; // 1..12
    friend auto operator<=>(const YearMonth&, const YearMonth&) = default;

    YearMonth Plus(int months) const;
    // Months from `from` to this month: 0 for the same month.
    int MonthsSince(YearMonth from) const;
};

// A day of the calendar, the date a payment falls on.
struct Date {
    int year = 0;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    friend auto operator<=>(const Date&, const Date&) = default;

    YearMonth Month() const { return {year, month}; }
    Date PlusDays(int days) const;
};

int DaysInMonth(YearMonth month);
// Day `day` of `month`, or its last day where it has fewer.
Date DayOfMonth(YearMonth month, int day);

// "2027-03-31"; a real day of a year from 1 to 9999.
std::optional<Date> ParseIsoDate(std::string_view text);
std::string IsoDate(Date date);
// The day in the regional short date pattern, with the year in four digits.
std::string FormatDate(Date date, const RegionalSettings& regional);

// "2027-03"; a year from 1 to 9999 and a month from 01 to 12, nothing else.
std::optional<YearMonth> ParseYearMonth(std::string_view text);
std::string IsoYearMonth(YearMonth date);

// The regional short date pattern (QDateTime syntax) without its day, with the year in
// four digits: "M/d/yyyy" gives "M/yyyy", "dd.MM.yy" gives "MM.yyyy".
std::string YearMonthPattern(const RegionalSettings& regional);
// The regional short date pattern with the year in four digits: "M/d/yyyy", "dd.MM.yyyy".
std::string DayPattern(const RegionalSettings& regional);
// The month in that pattern: "3/2027".
std::string FormatYearMonth(YearMonth date, const RegionalSettings& regional);

} // namespace quorbel
