/*
 * Finds the yearly rate that makes a transaction's advances equal its payments, and reads and
 * prints what that needs. Rows of text become dated flows in ParseFlows; DatedApr checks them,
 * turns each date into a distance from the earliest advance, and hands signed amounts to
 * ActuarialRate or EffectiveRate. Both express their equation as a function giving value and
 * slope, and share one root finder, SolveRate. Distances are counted back from the later date, so
 * month arithmetic and day serials underlie both methods. No state is kept between calls, and
 * failures leave as EAprError.
 */
#include "Apr.h"

#include "Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

namespace quorbel {
namespace {

// The units ParseUnitPeriod tries; one left out here could not be parsed by its name.
constexpr UnitPeriod kUnits[] = {UnitPeriod::Month, UnitPeriod::Semimonth, UnitPeriod::Quarter,
                                 UnitPeriod::Week,  UnitPeriod::Year,      UnitPeriod::Biweekly};

int DaysInUnit(UnitPeriod unit) {
    switch (unit) {
    case UnitPeriod::Month:
        return 30;
    case UnitPeriod::Semimonth:
        return 15;
    case UnitPeriod::Quarter:
        return 90;
    case UnitPeriod::Week:
        return 7;
    case UnitPeriod::Biweekly:
        return 14;
    case UnitPeriod::Year:
        break;
    }
    return 365;
}

// The date half a month before: the 1st to the 15th go back to the 16th to the month's end
// of the month before, the rest to the first half of the same month.
Day HalfMonthBefore(Day date) {
    // The 31st goes back to the 16th of the same month, while March 15 asks for February 30, which
    // DayOfMonth brings down to the month's last day.
    if (date.day > 15)
        return {date.year, date.month, date.day - 15};
    return DayOfMonth(date.Month().Plus(-1), date.day + 15);
}

} // namespace

Day UnitsBefore(Day date, int count, UnitPeriod unit) {
    switch (unit) {
    case UnitPeriod::Month:
        return PlusMonths(date, -count);
    case UnitPeriod::Quarter:
        return PlusMonths(date, -3 * count);
    case UnitPeriod::Year:
        return PlusMonths(date, -12 * count);
    case UnitPeriod::Semimonth: {
        // Whole months come off first and an odd half after them: three semimonths before June 20
        // is May 20, then May 5.
        const Day whole = PlusMonths(date, -(count / 2));
        return count % 2 ? HalfMonthBefore(whole) : whole;
    }
    case UnitPeriod::Week:
    case UnitPeriod::Biweekly:
        break;
    }
    return date.PlusDays(-DaysInUnit(unit) * count);
}

namespace {

// Whole unit periods from `first` to `date` counted back from `date`, and the date they
// reach.
std::pair<int, Day> WholePeriods(Day first, Day date, UnitPeriod unit) {
    // Needs `date` on or after `first`; DatedApr refuses earlier flows before any time is
    // measured.
    int count = 0;
    if (unit == UnitPeriod::Week || unit == UnitPeriod::Biweekly) {
        count = static_cast<int>((DaySerial(date) - DaySerial(first)) / DaysInUnit(unit));
    } else {
        const int months = (date.year - first.year) * 12 + (date.month - first.month);
        // The calendar months alone can overstate the count, so this is a starting value the loop
        // below lowers. Semimonths start one higher, because the days within the two months may
        // hold another half.
        count = unit == UnitPeriod::Semimonth ? 2 * months + 1 : months / (12 / UnitsPerYear(unit));
        // Steps down until the date reached is no longer before `first`. From January 31 to
        // February 28, one month back gives January 28, which is too early, so the count falls to
        // 0 and all 28 days are odd days.
        while (count > 0 && UnitsBefore(date, count, unit) < first)
            --count;
    }
    return {count, UnitsBefore(date, count, unit)};
}

// The root of a rate's equation between 0 and a rate no transaction reaches: Newton's steps
// from `guess`, a halving of the bracket wherever a step leaves it. `value` gives the
// equation's value and slope at a rate; the value is below 0 at 0 and rises with the rate.
template <typename Value> double SolveRate(Value value, double guess, double scale) {
    double low = 0;
    double high = 1;
    // Doubles `high` until the value there is no longer negative, moving `low` up behind it, so
    // the root stays between the two. After 40 doublings the search gives up, which also ends it
    // for flows that have no root.
    for (int doubling = 0; value(high).first < 0; ++doubling) {
        if (doubling == 40)
            throw EAprError(Translate("Apr", "No rate makes the payments equal to the advances."));
        low = high;
        high *= 2;
    }
    double rate = std::clamp(guess, low, high);
    for (int step = 0; step < 200; ++step) {
        const auto [f, slope] = value(rate);
        if (f == 0)
            return rate;
        (f < 0 ? low : high) = rate;
        // A slope that is not positive cannot guide a step; `low` then fails the strict test below
        // and forces a halving.
        double next = slope > 0 ? rate - f / slope : low;
        if (!(next > low && next < high))
            next = (low + high) / 2;
        // `scale` is the number of periods in a year, so the tolerance applies to the yearly rate
        // and not to the smaller rate of one period.
        if (std::abs(next - rate) * scale < 1e-11 || (high - low) * scale < 1e-11)
            return next;
        rate = next;
    }
    return rate;
}

// Advances less payments at a rate of 0: a rate of 0 or more needs the payments to repay them.
void CheckRepaid(double sum) {
    // Advances count as positive, so a sum above 0 means less was paid than lent. A sum of exactly
    // 0 passes and belongs to a rate of 0.
    if (sum > 0)
        throw EAprError(Translate("Apr", "The payments do not repay the advances."));
}

// Never returns, which is why ParseFlows can dereference its optionals right after the checks that
// call it.
[[noreturn]] void BadRow(std::size_t line, const std::string& why) {
    throw EAprError(Arg(Translate("Apr", "Line %1 of the flows: %2"), {std::to_string(line), why}));
}

// A plain decimal amount with at most two decimals, in cents, below 10,000,000,000.00.
std::optional<std::int64_t> PlainAmount(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view part = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto digits = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Both sides of a point need digits, so ".5" and "5." are refused, as are signs and grouping
    // marks. Ten digits at most keep the cents well inside 64 bits, so the conversion below needs
    // no error check.
    if (whole.empty() || whole.size() > 10 || part.size() > 2 || !digits(whole) || !digits(part) ||
        (point != std::string_view::npos && part.empty()))
        return std::nullopt;
    std::int64_t cents = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), cents);
    cents *= 100;
    // A missing decimal counts as 0: "12.5" gives 1200 + 50 + 0 = 1250 cents.
    for (std::size_t i = 0; i < 2; ++i)
        cents += (i < part.size() ? part[i] - '0' : 0) * (i == 0 ? 10 : 1);
    return cents;
}

// Dropping "\r" as well lets files with Windows line ends parse like others.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::string Percent(double rate, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, rate * 100);
    return text;
}

} // namespace

// Counts years from March, so a leap day falls at the year's end and the month lengths follow one
// formula. 1970-01-01 becomes year 1969, day 306 of it: 4 * 146097 + 135080 - 719468 = 0. The 399
// makes the division round down for negative years.
std::int64_t DaySerial(Day day) {
    const int y = day.month <= 2 ? day.year - 1 : day.year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (day.month > 2 ? day.month - 3 : day.month + 9) + 2) / 5 + day.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

// Move from the original date in one jump, not month by month: a 31st cut to the 28th on the way
// would stay the 28th.
Day PlusMonths(Day day, int months) {
    return DayOfMonth(day.Month().Plus(months), day.day);
}

int UnitsPerYear(UnitPeriod unit) {
    switch (unit) {
    case UnitPeriod::Month:
        return 12;
    case UnitPeriod::Semimonth:
        return 24;
    case UnitPeriod::Quarter:
        return 4;
    case UnitPeriod::Week:
        return 52;
    case UnitPeriod::Biweekly:
        return 26;
    case UnitPeriod::Year:
        break;
    }
    return 1;
}

// The names are indexed by the enum's value, so their order must follow UnitPeriod's declaration.
const char* UnitPeriodName(UnitPeriod unit) {
    static constexpr const char* names[] = {"month", "semimonth", "quarter",
                                            "week",  "year",      "biweekly"};
    return names[static_cast<int>(unit)];
}

std::optional<UnitPeriod> ParseUnitPeriod(std::string_view text) {
    for (UnitPeriod unit : kUnits)
        if (text == UnitPeriodName(unit))
            return unit;
    return std::nullopt;
}

// Monthly from January 10 to March 15 is 2 periods, reaching January 15, and 5 odd days, a
// fraction of 5/30.
FlowTime UnitTime(Day first, Day date, UnitPeriod unit) {
    const auto [count, reached] = WholePeriods(first, date, unit);
    return {count, static_cast<double>(DaySerial(reached) - DaySerial(first)) / DaysInUnit(unit)};
}

double YearTime(Day first, Day date, UnitPeriod unit) {
    // Semimonths, quarters and years are all counted in months here, since only weekly units have
    // their own count; January 10 to March 15 gives 2/12 + 5/365.
    const UnitPeriod counted =
        unit == UnitPeriod::Week || unit == UnitPeriod::Biweekly ? unit : UnitPeriod::Month;
    const auto [count, reached] = WholePeriods(first, date, counted);
    return count / static_cast<double>(UnitsPerYear(counted)) +
           static_cast<double>(DaySerial(reached) - DaySerial(first)) / 365;
}

double ActuarialRate(const std::vector<TimedFlow>& flows, int unitsPerYear) {
    // Sorting by whole periods lets one running power serve all flows in a single pass; unsorted,
    // a flow with fewer periods would be discounted by too high a power.
    std::vector<TimedFlow> sorted = flows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TimedFlow& a, const TimedFlow& b) {
        return a.time.periods < b.time.periods;
    });
    double sum = 0;
    for (const TimedFlow& flow : sorted)
        sum += flow.amount;
    CheckRepaid(sum);
    // Each amount over (1 + f i)(1 + i)^t; the powers grow along the sorted periods.
    const auto value = [&sorted](double i) {
        const double v = 1 / (1 + i);
        double power = 1;
        int periods = 0;
        double f = 0;
        double slope = 0;
        for (const TimedFlow& flow : sorted) {
            for (; periods < flow.time.periods; ++periods)
                power *= v;
            const double simple = 1 + flow.time.fraction * i;
            const double term = flow.amount * power / simple;
            f += term;
            // The derivative of the term above: the whole periods contribute t / (1 + i) and the
            // odd days f / (1 + f i).
            slope -= term * (flow.time.periods * v + flow.time.fraction / simple);
        }
        return std::pair{f, slope};
    };
    return unitsPerYear * SolveRate(value, 0.005, unitsPerYear);
}

double EffectiveRate(const std::vector<YearFlow>& flows) {
    double sum = 0;
    for (const YearFlow& flow : flows)
        sum += flow.amount;
    CheckRepaid(sum);
    const auto value = [&flows](double x) {
        // exp(-years * log1p(x)) is (1 + x)^-years, which takes fractional years and keeps its
        // precision for small rates.
        const double log = std::log1p(x);
        double f = 0;
        double slope = 0;
        for (const YearFlow& flow : flows) {
            const double term = flow.amount * std::exp(-flow.years * log);
            f += term;
            slope -= term * flow.years / (1 + x);
        }
        return std::pair{f, slope};
    };
    return SolveRate(value, 0.05, 1);
}

double DatedApr(const std::vector<DatedFlow>& flows, UnitPeriod unit, AprMethod method) {
    const auto firstAdvance = std::find_if(flows.begin(), flows.end(),
                                           [](const DatedFlow& flow) { return flow.advance; });
    if (firstAdvance == flows.end() ||
        std::none_of(flows.begin(), flows.end(), [](auto& flow) { return !flow.advance; }))
        throw EAprError(Translate("Apr", "A transaction needs an advance and a payment."));
    // The rows may come in any order, so the earliest advance is searched for rather than taken
    // from the first one found.
    Day first = firstAdvance->date;
    for (const DatedFlow& flow : flows)
        if (flow.advance)
            first = std::min(first, flow.date);
    for (const DatedFlow& flow : flows)
        if (flow.date < first)
            throw EAprError(Arg(Translate("Apr", "A payment on %1 comes before the first advance."),
                                {IsoDate(flow.date)}));
    // The sign comes from the kind alone, as DatedFlow holds amounts above 0.
    const auto signedAmount = [](const DatedFlow& flow) {
        return static_cast<double>(flow.advance ? flow.amount : -flow.amount);
    };
    if (method == AprMethod::Eu) {
        std::vector<YearFlow> timed;
        for (const DatedFlow& flow : flows)
            timed.push_back({signedAmount(flow), YearTime(first, flow.date, unit)});
        return EffectiveRate(timed);
    }
    std::vector<TimedFlow> timed;
    for (const DatedFlow& flow : flows)
        timed.push_back({signedAmount(flow), UnitTime(first, flow.date, unit)});
    return ActuarialRate(timed, UnitsPerYear(unit));
}

std::vector<DatedFlow> ParseFlows(std::string_view text) {
    std::vector<DatedFlow> flows;
    std::size_t number = 0;
    for (std::size_t begin = 0; begin < text.size();) {
        // Without a final newline the search finds nothing and the text's size ends the last line;
        // `begin` then passes the size and stops the loop.
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::string line = Trimmed(text.substr(begin, end - begin));
        begin = end + 1;
        // Blank lines are counted too, so the number in a message matches the line in the file.
        ++number;
        if (line.empty() || (number == 1 && line == "date,amount,kind"))
            continue;
        std::vector<std::string> fields;
        // Splits at each comma and trims each part, so spaces around commas do no harm. At the
        // last field the length runs past the end and substr cuts it there.
        for (std::size_t from = 0;;) {
            const std::size_t comma = line.find(',', from);
            fields.push_back(Trimmed(std::string_view(line).substr(from, comma - from)));
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
        if (fields.size() != 3)
            BadRow(number, Translate("Apr", "not a date, an amount and advance or payment"));
        const std::optional<Day> date = ParseIsoDate(fields[0]);
        if (!date)
            BadRow(number, Translate("Apr", "the date is not a day written YYYY-MM-DD"));
        const std::optional<std::int64_t> amount = PlainAmount(fields[1]);
        if (!amount || *amount == 0)
            BadRow(number, Translate("Apr", "the amount is not above 0 with at most two decimals"));
        if (fields[2] != "advance" && fields[2] != "payment")
            BadRow(number, Translate("Apr", "the kind is neither advance nor payment"));
        // "2024-01-15,1000.00,advance" is stored as 100000 cents with `advance` true. A text
        // without rows gives an empty list, which DatedApr refuses.
        flows.push_back({*date, *amount, fields[2] == "advance"});
    }
    return flows;
}

std::string AprText(double rate) {
    return Percent(rate, 3);
}

std::string ExactAprText(double rate) {
    return Percent(rate, 10);
}

} // namespace quorbel
