#include "Schedule.h"

#include "NumberFormat.h"
#include "Payment.h"

#include <algorithm>
#include <cstdlib>

namespace quorbel {
namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::int32_t kMaxMonths = kMaxScheduleYears * 12;
constexpr int kRatePrecision = 5;

std::string Percent(Real48 rate, const RegionalSettings& regional) {
    return FormatGeneral(rate.ToExtended(), kRatePrecision, regional) + "%";
}

[[noreturn]] void RefuseTerm(const std::string& term) {
    throw EScheduleError("There is no schedule for a term of " + term +
                         ": the term must be a whole number of years from 1 to " +
                         std::to_string(kMaxScheduleYears) + ".");
}

void CheckAmount(Cents amount, const char* what, const RegionalSettings& regional) {
    if (amount >= kScheduleLimit)
        throw EScheduleError(std::string("The ") + what +
                             " is too large for a schedule: it must be less than " +
                             FormatCents(kScheduleLimit, regional) + ".");
}

} // namespace

std::optional<Cents> MonthlyInterest(Cents balance, Real48 rate) {
    if (balance == 0 || rate.IsZero())
        return 0;
    // rate = significand x 2^exponent with a 40-bit significand, so the interest is
    // |balance| x significand x 2^exponent / 1200, worked out in 128 bits.
    const ExtendedParts parts = Decompose(rate.ToExtended());
    const u128 significand = parts.significand >> 24;
    const int exponent = parts.exponent - 16383 - 39;
    const u128 magnitude = static_cast<u128>(balance < 0 ? -static_cast<u128>(balance) : balance);
    u128 numerator = magnitude * significand; // below 2^103
    u128 denominator = 1200;
    if (exponent >= 0) {
        if (exponent > 20) // far beyond the limit whatever the balance
            return std::nullopt;
        numerator <<= exponent;
    } else if (-exponent > 115) {
        return 0; // the denominator outgrows twice any numerator
    } else {
        denominator <<= -exponent;
    }
    u128 quotient = numerator / denominator;
    if (2 * (numerator % denominator) >= denominator)
        ++quotient;
    if (quotient >= static_cast<u128>(kScheduleLimit))
        return std::nullopt;
    const Cents interest = static_cast<Cents>(quotient);
    return (balance < 0) != parts.negative ? -interest : interest;
}

Schedule MakeSchedule(const ScheduleInputs& inputs, const RegionalSettings& regional) {
    if (inputs.months < 1 || inputs.months > kMaxMonths)
        RefuseTerm(PayoffTime(inputs.months));
    if (inputs.loan <= 0)
        throw EScheduleError("There is no schedule for a loan of " +
                             FormatCents(inputs.loan, regional) + ": the loan must be more than " +
                             FormatCents(0, regional) + ".");
    CheckAmount(inputs.loan, "loan", regional);
    if (inputs.extra < 0)
        throw EScheduleError("The extra amount cannot be less than " + FormatCents(0, regional) +
                             ".");
    CheckAmount(inputs.extra, "extra amount", regional);
    CheckAmount(inputs.payment, "payment", regional);
    const Cents paid = inputs.payment + inputs.extra;
    CheckAmount(paid, "payment with the extra amount", regional);
    // At -1200% or below the interest would take the whole balance or more.
    if (inputs.rate.ToExtended() <= -1200)
        throw EScheduleError("There is no schedule at a rate of " + Percent(inputs.rate, regional) +
                             ".");
    const std::optional<Cents> first = MonthlyInterest(inputs.loan, inputs.rate);
    if (!first)
        throw EScheduleError("The interest at " + Percent(inputs.rate, regional) +
                             " is too large for a schedule.");
    if (paid <= *first)
        throw EScheduleError("A payment of " + FormatCents(paid, regional) +
                             " a month does not cover the first month's interest of " +
                             FormatCents(*first, regional) + ", so the balance would never fall.");

    Schedule schedule;
    schedule.inputs = inputs;
    schedule.rows.reserve(static_cast<std::size_t>(inputs.months));
    Cents balance = inputs.loan;
    for (int month = 1; balance > 0; ++month) {
        // The balance only falls, and with it the size of the interest.
        const Cents interest = *MonthlyInterest(balance, inputs.rate);
        ScheduleRow row{month, paid, interest, paid - interest, inputs.extra, 0};
        if (month == inputs.months || balance + interest <= paid) {
            row.payment = balance + interest;
            row.principal = balance;
            row.extra = std::clamp<Cents>(row.payment - inputs.payment, 0, inputs.extra);
        }
        balance -= row.principal;
        row.balance = balance;
        schedule.rows.push_back(row);
        schedule.totals.paid += row.payment;
        schedule.totals.interest += row.interest;
        schedule.totals.extra += row.extra;
    }
    schedule.totals.payments = static_cast<int>(schedule.rows.size());

    if (inputs.extra > 0) {
        ScheduleInputs plain = inputs;
        plain.extra = 0;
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

std::vector<ScheduleYear> Schedule::ByYear() const {
    std::vector<ScheduleYear> years;
    for (const ScheduleRow& row : rows) {
        const int year = (row.month - 1) / 12 + 1;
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
    TableAxes axes;
    try {
        axes = MakeTableAxes(table, regional);
    } catch (const EConvertError&) {
        RefuseTerm(FormatGeneral(table.term, 15, regional) + " years");
    }
    const std::int32_t years = TermYears(table.term, regional);
    if (years < 1 || years > kMaxScheduleYears)
        RefuseTerm(FormatGeneral(table.term, 15, regional) + " years");
    const Real48 loan = axes.loans.at(static_cast<std::size_t>(row - 1));
    const Real48 rate = axes.rates.at(static_cast<std::size_t>(column - 1));
    const Real48 payment = LevelPayment(axes.months, MonthlyRate(rate)).For(loan);

    ScheduleInputs inputs;
    inputs.loan = DisplayedCents(loan.ToExtended(), regional);
    inputs.rate = rate;
    inputs.months = axes.months;
    inputs.payment = DisplayedCents(payment.ToExtended(), regional);
    inputs.extra = DisplayedCents(extra, regional);
    return inputs;
}

Cents DisplayedCents(Extended amount, const RegionalSettings& regional) {
    const DecimalDigits d = RoundDecimal(amount, kMoneyPrecision, kMoneyDecimals);
    if (d.IsZero())
        return 0;
    // Ten digits before the point make 10,000,000,000.00 or more.
    if (d.exponent > 10)
        throw EScheduleError("The amount " +
                             FormatCurrency(amount, kMoneyPrecision, kMoneyDecimals, regional) +
                             " is too large for a schedule: it must be less than " +
                             FormatCents(kScheduleLimit, regional) + ".");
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
    const auto count = [](int n, const char* unit) {
        return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
    };
    const int years = months / 12;
    const int rest = months % 12;
    if (years == 0)
        return count(rest, "month");
    return rest == 0 ? count(years, "year") : count(years, "year") + " " + count(rest, "month");
}

} // namespace quorbel
