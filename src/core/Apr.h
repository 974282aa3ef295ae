#pragma once
#include "Exceptions.h"
#include "YearMonth.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// A transaction whose rate cannot be found (nothing to repay, payments that never repay the
// advances, a payment before the first advance); the message says why.
class EAprError : public Exception {
public:
    using Exception::Exception;
};

// A calendar day.
using Day = Date;
// Days since 1970-01-01.
std::int64_t DaySerial(Day day);
// The same day `months` later (earlier when negative), the month's last day where it is
// shorter.
Day PlusMonths(Day day, int months);

// The period a transaction's payments are counted in; the APR is its rate times its number
// in a year.
enum class UnitPeriod { Month, Semimonth, Quarter, Week, Year, Biweekly };
int UnitsPerYear(UnitPeriod unit);
std::optional<UnitPeriod> ParseUnitPeriod(std::string_view text);
const char* UnitPeriodName(UnitPeriod unit);

// How the rate is found: the actuarial method of the US Truth in Lending rules (a nominal
// rate: the unit period's rate times the periods in a year), or the EU's annual percentage
// rate of charge (an effective annual rate).
enum class AprMethod { Us, Eu };

// `count` unit periods before `date`: months and their multiples keep the day of the month
// (the month's last where it is shorter), semimonths are half of one, weeks 7 days.
Day UnitsBefore(Day date, int count, UnitPeriod unit);

// Where an amount falls from the first advance: whole unit periods, then the odd days as a
// fraction of one (30 days a month, 15 a semimonth, 90 a quarter, 7 a week, 14 two weeks,
// 365 a year),
// counted back from the later date.
struct FlowTime {
    int periods = 0;
    double fraction = 0;
};
FlowTime UnitTime(Day first, Day date, UnitPeriod unit);
// The same in years of 12 equal months (52 weeks for weekly units), odd days of 1/365 year.
double YearTime(Day first, Day date, UnitPeriod unit);

// An amount of a transaction in cents: what is advanced to the borrower is positive, what
// the borrower pays negative.
struct TimedFlow {
    double amount = 0;
    FlowTime time;
};
struct YearFlow {
    double amount = 0;
    double years = 0;
};

// The rate i that makes the advances and payments equal when each is discounted to the
// first advance by (1 + f i)(1 + i)^t, times the unit periods a year: a fraction, 0.0969
// for 9.69 %. Newton's method kept inside a bracket that halves when a step would leave it,
// to 1e-10. Raises EAprError when no rate of 0 or more makes the flows equal.
double ActuarialRate(const std::vector<TimedFlow>& flows, int unitsPerYear);
// The rate X that makes them equal when each is discounted by (1 + X)^years.
double EffectiveRate(const std::vector<YearFlow>& flows);

// One dated amount of a transaction, in cents.
struct DatedFlow {
    Day date;
    std::int64_t amount = 0; // above 0
    bool advance = false;
};

// The APR of dated flows by either method, counted from the earliest advance.
double DatedApr(const std::vector<DatedFlow>& flows, UnitPeriod unit, AprMethod method);

// Rows of "date,amount,advance|payment", a date as YYYY-MM-DD and an amount as plain decimal
// text with "." and up to two decimals; blank lines and a first line "date,amount,kind" are
// passed over. Raises EAprError naming the line of a row that is none.
std::vector<DatedFlow> ParseFlows(std::string_view text);

// "4.174": the rate in percent to three decimals; "4.1742354507": to ten.
std::string AprText(double rate);
std::string ExactAprText(double rate);

} // namespace quorbel
