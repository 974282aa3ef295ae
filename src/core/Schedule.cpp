#include "Schedule.h"

#include "Money.h"
#include "NumberFormat.h"
#include "Payment.h"
#include "Translate.h"

#include <algorithm>
#include <cstdlib>

namespace quorbel {
namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::int32_t kMaxMonths = kMaxScheduleYears * 12;
// Dates are written with four-digit years.
constexpr YearMonth kLastMonth{9999, 12};
constexpr int kRatePrecision = 5;
// Digits enough for every cent below kScheduleLimit and the extended value's own.
constexpr int kCentPrecision = 18;

std::string Percent(Real48 rate, const RegionalSettings& regional) {
    return FormatPercent(rate.ToExtended(), kRatePrecision, regional);
}

[[noreturn]] void RefuseTerm(const std::string& term) {
    throw EScheduleError(Arg(Translate("Schedule", "There is no schedule for a term of %1: the "
                                                   "term must be a whole number of years from 1 "
                                                   "to %2."),
                             {term, std::to_string(kMaxScheduleYears)}));
}

// A term of years that is no whole number from 1 to the most, as the table field holds it.
[[noreturn]] void RefuseTermYears(Extended term, const RegionalSettings& regional) {
    throw EScheduleError(
        Arg(Translate("Schedule", "There is no schedule for a term of %1 years: "
                                  "the term must be a whole number of years "
                                  "from 1 to %2."),
            {FormatGeneral(term, 15, regional), std::to_string(kMaxScheduleYears)}));
}

[[noreturn]] void RefuseLumpMonth(int month, int last, const std::optional<YearMonth>& start) {
    if (month < 1)
        throw EScheduleError(
            start
                ? Arg(Translate("Schedule",
                                "There is no one-time payment before the first payment (%1)."),
                      {IsoYearMonth(*start)})
                : Translate("Schedule", "There is no one-time payment before the first payment."));
    if (start)
        throw EScheduleError(Arg(
            Translate("Schedule", "There is no payment %1 (%2) for a one-time payment: the loan "
                                  "is paid off with payment %3 (%4)."),
            {std::to_string(month), IsoYearMonth(start->Plus(month - 1)), std::to_string(last),
             IsoYearMonth(start->Plus(last - 1))}));
    throw EScheduleError(
        Arg(Translate("Schedule", "There is no payment %1 for a one-time payment: the loan is "
                                  "paid off with payment %2."),
            {std::to_string(month), std::to_string(last)}));
}

// `tooLarge` says which amount is too large, with "%1" for the limit.
void CheckAmount(Cents amount, const char* tooLarge, const RegionalSettings& regional) {
    if (amount >= kScheduleLimit)
        throw EScheduleError(
            Arg(Translate("Schedule", tooLarge), {FormatCents(kScheduleLimit, regional)}));
}

} // namespace

std::optional<Cents> MonthlyInterest(Cents balance, const DecimalRate& rate) {
    if (balance == 0 || rate.digits == 0)
        return 0;
    // |balance| x digits x 10^exponent / 1200, worked out in 128 bits.
    const u128 magnitude = balance < 0 ? -static_cast<u128>(balance) : static_cast<u128>(balance);
    u128 numerator = magnitude * rate.digits; // below 2^127
    u128 denominator = 1200;
    for (int e = 0; e < rate.exponent; ++e)
        if (__builtin_mul_overflow(numerator, 10, &numerator))
            return std::nullopt; // far beyond the limit
    // Beyond 10^35 the denominator outgrows twice any numerator.
    if (-rate.exponent > 35)
        return 0;
    for (int e = 0; e < -rate.exponent; ++e)
        denominator *= 10;
    u128 quotient = numerator / denominator;
    if (2 * (numerator % denominator) >= denominator)
        ++quotient;
    if (quotient >= static_cast<u128>(kScheduleLimit))
        return std::nullopt;
    const Cents interest = static_cast<Cents>(quotient);
    return (balance < 0) != rate.negative ? -interest : interest;
}

std::optional<Cents> MonthlyInterest(Cents balance, Real48 rate) {
    return MonthlyInterest(balance, ShortestDecimal(rate));
}

Schedule MakeSchedule(const ScheduleInputs& inputs, const RegionalSettings& regional) {
    if (inputs.months < 1 || inputs.months > kMaxMonths)
        RefuseTerm(PayoffTime(inputs.months));
    if (inputs.loan <= 0)
        throw EScheduleError(Arg(Translate("Schedule", "There is no schedule for a loan of %1: the "
                                                       "loan must be more than %2."),
                                 {FormatCents(inputs.loan, regional), FormatCents(0, regional)}));
    CheckAmount(inputs.loan,
                QT_TRANSLATE_NOOP("Schedule", "The loan is too large for a schedule: it must be "
                                              "less than %1."),
                regional);
    if (inputs.extra < 0)
        throw EScheduleError(Arg(Translate("Schedule", "The extra amount cannot be less than %1."),
                                 {FormatCents(0, regional)}));
    CheckAmount(inputs.extra,
                QT_TRANSLATE_NOOP("Schedule", "The extra amount is too large for a schedule: it "
                                              "must be less than %1."),
                regional);
    CheckAmount(inputs.payment,
                QT_TRANSLATE_NOOP("Schedule", "The payment is too large for a schedule: it must "
                                              "be less than %1."),
                regional);
    if (inputs.start && inputs.start->Plus(inputs.months - 1) > kLastMonth)
        throw EScheduleError(
            Arg(Translate("Schedule", "A schedule whose first payment is in %1 runs past the year "
                                      "%2: for %3 the first payment must be in %4 or earlier."),
                {IsoYearMonth(*inputs.start), std::to_string(kLastMonth.year),
                 PayoffTime(inputs.months), IsoYearMonth(kLastMonth.Plus(1 - inputs.months))}));
    const Cents paid = inputs.payment + inputs.extra;
    CheckAmount(paid,
                QT_TRANSLATE_NOOP("Schedule", "The payment with the extra amount is too large for "
                                              "a schedule: it must be less than %1."),
                regional);
    std::vector<Cents> lumps(static_cast<std::size_t>(inputs.months) + 1);
    for (const Lump& lump : inputs.lumps) {
        // A payment of nothing is no payment: refused as one below nothing is.
        if (lump.amount <= 0)
            throw EScheduleError(
                Arg(Translate("Schedule", "A one-time payment must be more than %1."),
                    {FormatCents(0, regional)}));
        if (lump.month < 1 || lump.month > inputs.months)
            RefuseLumpMonth(lump.month, inputs.months, inputs.start);
        Cents& month = lumps[static_cast<std::size_t>(lump.month)];
        month += std::min(lump.amount, kScheduleLimit);
        CheckAmount(paid + month,
                    QT_TRANSLATE_NOOP("Schedule", "The payment with the one-time payments is too "
                                                  "large for a schedule: it must be less than %1."),
                    regional);
    }
    // At -1200% or below the interest would take the whole balance or more.
    if (inputs.rate.ToExtended() <= -1200)
        throw EScheduleError(Arg(Translate("Schedule", "There is no schedule at a rate of %1."),
                                 {Percent(inputs.rate, regional)}));
    const DecimalRate rate = ShortestDecimal(inputs.rate);
    const std::optional<Cents> first = MonthlyInterest(inputs.loan, rate);
    if (!first)
        throw EScheduleError(
            Arg(Translate("Schedule", "The interest at %1 is too large for a schedule."),
                {Percent(inputs.rate, regional)}));
    if (paid < 1)
        throw EScheduleError(
            Arg(Translate("Schedule", "A loan of %1 is too small for a schedule: "
                                      "its monthly payment rounds to %2."),
                {FormatCents(inputs.loan, regional), FormatCents(paid, regional)}));
    if (paid <= *first)
        throw EScheduleError(Arg(Translate("Schedule", "A payment of %1 a month does not cover the "
                                                       "first month's interest of %2, so the "
                                                       "balance would never fall."),
                                 {FormatCents(paid, regional), FormatCents(*first, regional)}));

    Schedule schedule;
    schedule.inputs = inputs;
    schedule.rows.reserve(static_cast<std::size_t>(inputs.months));
    Cents balance = inputs.loan;
    for (int month = 1; balance > 0; ++month) {
        // The balance only falls, and with it the size of the interest.
        const Cents interest = *MonthlyInterest(balance, rate);
        const Cents extra = inputs.extra + lumps[static_cast<std::size_t>(month)];
        const Cents all = inputs.payment + extra;
        ScheduleRow row{month, all, interest, all - interest, extra, 0};
        if (month == inputs.months || balance + interest <= all) {
            row.payment = balance + interest;
            row.principal = balance;
            row.extra = std::clamp<Cents>(row.payment - inputs.payment, 0, extra);
        }
        balance -= row.principal;
        row.balance = balance;
        schedule.rows.push_back(row);
        schedule.totals.paid += row.payment;
        schedule.totals.interest += row.interest;
        schedule.totals.extra += row.extra;
    }
    schedule.totals.payments = static_cast<int>(schedule.rows.size());
    for (const Lump& lump : inputs.lumps)
        if (lump.month > schedule.totals.payments)
            RefuseLumpMonth(lump.month, schedule.totals.payments, inputs.start);

    if (schedule.totals.extra > 0) {
        ScheduleInputs plain = inputs;
        plain.extra = 0;
        plain.lumps.clear();
        try {
            const Schedule without = MakeSchedule(plain, regional);
            schedule.savings = ScheduleSavings{without.totals.payments - schedule.totals.payments,
                                               without.totals.interest - schedule.totals.interest};
        } catch (const EScheduleError&) {
            // The monthly payment alone makes no schedule to compare with.
        }
    }
    return schedule;
}

std::optional<YearMonth> Schedule::DateOf(int month) const {
    if (!inputs.start)
        return std::nullopt;
    return inputs.start->Plus(month - 1);
}

std::optional<YearMonth> Schedule::Payoff() const {
    return DateOf(totals.payments);
}

std::vector<ScheduleYear> Schedule::ByYear() const {
    std::vector<ScheduleYear> years;
    for (const ScheduleRow& row : rows) {
        const int year = inputs.start ? DateOf(row.month)->year : (row.month - 1) / 12 + 1;
        if (years.empty() || years.back().year != year)
            years.push_back({year, 0, 0, 0, 0});
        ScheduleYear& y = years.back();
        y.interest += row.interest;
        y.principal += row.principal;
        y.extra += row.extra;
        y.balance = row.balance;
    }
    return years;
}

ScheduleInputs CellScheduleInputs(const TableInputs& table, int column, int row, Extended extra,
                                  const RegionalSettings& regional) {
    PaymentTable value;
    try {
        value = MakePaymentTable(table, regional);
    } catch (const EConvertError&) {
        RefuseTermYears(table.term, regional);
    }
    return CellScheduleInputs(value, column, row, extra, regional);
}

ScheduleInputs CellScheduleInputs(const PaymentTable& table, int column, int row, Extended extra,
                                  const RegionalSettings& regional) {
    const std::int32_t years = TermYears(table.inputs.term, regional);
    if (years < 1 || years > kMaxScheduleYears)
        RefuseTermYears(table.inputs.term, regional);
    const Real48 loan = table.Loan(row);
    const Real48 rate = table.Rate(column);
    const Real48 payment = table.Payment(column, row);

    ScheduleInputs inputs;
    inputs.loan = DisplayedCents(loan.ToExtended(), regional);
    inputs.rate = rate;
    inputs.months = table.axes.months;
    inputs.payment = DisplayedCents(payment.ToExtended(), regional);
    inputs.extra = FieldCents(extra, regional);
    return inputs;
}

Cents DisplayedCents(Extended amount, const RegionalSettings& regional) {
    const DecimalDigits d = RoundDecimal(amount, kCentPrecision, kMoneyDecimals);
    if (d.IsZero())
        return 0;
    // Ten digits before the point make 10,000,000,000.00 or more.
    if (d.exponent > 10)
        throw EScheduleError(
            Arg(Translate("Schedule",
                          "The amount %1 is too large for a schedule: it must be less than %2."),
                {FormatCurrency(amount, kCentPrecision, kMoneyDecimals, regional),
                 FormatCents(kScheduleLimit, regional)}));
    Cents cents = 0;
    for (int i = 0; i < d.exponent + kMoneyDecimals; ++i)
        cents = cents * 10 + (i < static_cast<int>(d.digits.size())
                                  ? d.digits[static_cast<std::size_t>(i)] - '0'
                                  : 0);
    return d.negative ? -cents : cents;
}

std::string FormatCents(Cents amount, const RegionalSettings& regional) {
    // Far below 2^63 cents a quotient by 100 in extended precision lies within a tiny
    // fraction of a cent of the amount, so rounding to two places gives it back exactly.
    return FormatCurrency(static_cast<Extended>(amount) / 100, 18, kMoneyDecimals, regional);
}

std::string PlainCents(Cents amount) {
    const Cents whole = std::llabs(amount / 100);
    const Cents part = std::llabs(amount % 100);
    return (amount < 0 ? "-" : "") + std::to_string(whole) + (part < 10 ? ".0" : ".") +
           std::to_string(part);
}

std::string PayoffTime(int months) {
    const auto yearCount = [](int n) {
        return Translate("Schedule", "%n year(s)", nullptr, n);
    };
    const auto monthCount = [](int n) {
        return Translate("Schedule", "%n month(s)", nullptr, n);
    };
    const int years = months / 12;
    const int rest = months % 12;
    if (years == 0)
        return monthCount(rest);
    if (rest == 0)
        return yearCount(years);
    return Arg(Translate("Schedule", "%1 %2", "a time of years and months: 10 years 11 months"),
               {yearCount(years), monthCount(rest)});
}

} // namespace quorbel
