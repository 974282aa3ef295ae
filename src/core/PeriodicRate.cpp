/*
 * Turns an annual rate into a rate per payment period, and from it the interest on a balance and
 * the level payment on a loan, in whole cents. Roots and powers are taken once, in 50-digit
 * decimals, and kept as a FixedFactor, so each amount afterwards needs only 128-bit integers. When
 * compounding and payments coincide, interest is one integer fraction instead, and if the payments
 * are also monthly, the level payment comes from the payment table's Real48 arithmetic.
 */
#include "PeriodicRate.h"

#include "PaymentTable.h"
#include "Schedule.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <cmath>

namespace quorbel {
namespace {

__extension__ typedef unsigned __int128 u128;
using Decimal = boost::multiprecision::cpp_dec_float_50;

constexpr int kPlaces = 45;
constexpr std::uint64_t kTen19 = 10'000'000'000'000'000'000ULL;
constexpr u128 kTen20 = static_cast<u128>(kTen19) * 10;

// Fixed notation matters: FixedFactor knows digits, a sign and a point, and would take an
// exponent's letter for a digit.
std::string Plain(const Decimal& value) {
    return value.str(kPlaces, std::ios_base::fixed);
}

Decimal Power(const Decimal& base, int exponent) {
    Decimal result = 1;
    Decimal square = base;
    for (; exponent > 0; exponent /= 2, square *= square)
        if (exponent % 2)
            result *= square;
    return result;
}

// The periodic rate as a fraction, exact where the rate is divided by the payments a year.
// Otherwise the root (1 + R / (100 m))^(m / P) comes from Newton's steps on z^P = (1 + R /
// (100 m))^m from the extended value: each step doubles the correct digits, 18 to 72.
Decimal Fraction(Real48 annual, int compoundings, int paymentsPerYear) {
    const Decimal yearly = Decimal(DecimalRateText(annual)) / 100;
    if (compoundings == paymentsPerYear)
        return yearly / paymentsPerYear;
    // For 6 percent compounded twice and paid 12 times a year, base is 1.03, power 1.0609, and the
    // twelfth root less 1 about 0.0049386.
    const Decimal base = 1 + yearly / compoundings;
    const Decimal power = Power(base, compoundings);
    Decimal root(std::pow(static_cast<long double>(base.convert_to<long double>()),
                          static_cast<long double>(compoundings) / paymentsPerYear));
    for (int step = 0; step < 3; ++step) {
        // z^(P-1) serves twice: times the root it is z^P, times P it is the derivative.
        const Decimal below = Power(root, paymentsPerYear - 1);
        root -= (below * root - power) / (paymentsPerYear * below);
    }
    return root - 1;
}

// The annuity factor i / (1 - (1 + i)^-n); the payment on a loan is the loan times it.
Decimal AnnuityFactor(const Decimal& rate, std::int32_t periods) {
    // The rate must not be zero, which would make this 0 / 0; both callers test for that first. At
    // 0.01 and 12 periods the factor is about 0.088849.
    return rate / (1 - pow(1 + rate, -periods));
}

// A decimal amount of cents rounded half away from zero; empty from kScheduleLimit on.
std::optional<Cents> RoundedCents(const Decimal& cents) {
    const Decimal rounded = cents < 0 ? -floor(-cents + Decimal(0.5)) : floor(cents + Decimal(0.5));
    if (abs(rounded) >= Decimal(kScheduleLimit))
        return std::nullopt;
    return rounded.convert_to<Cents>();
}

// loan / parts to the cent, halves away from zero.
Cents Share(Cents loan, std::int64_t parts) {
    // Integer division cuts towards zero and the rest takes the loan's sign: -5 / 2 gives -2 rest
    // -1, which rounds to -3.
    const Cents quotient = loan / parts;
    const Cents rest = loan % parts;
    return 2 * (rest < 0 ? -rest : rest) >= parts ? quotient + (loan < 0 ? -1 : 1) : quotient;
}

} // namespace

// Splits the number into high_, in units of 10^-20, and low_, the next 20 places in units of
// 10^-40; "0.005" gives high_ = 5 x 10^17 and low_ = 0. Absent places count as zeros; places after
// the 40th are cut.
FixedFactor::FixedFactor(const std::string& decimal) {
    std::size_t i = 0;
    if (i < decimal.size() && (decimal[i] == '-' || decimal[i] == '+'))
        negative_ = decimal[i++] == '-';
    u128 whole = 0;
    for (; i < decimal.size() && decimal[i] != '.'; ++i)
        whole = whole * 10 + static_cast<unsigned>(decimal[i] - '0');
    if (i < decimal.size())
        ++i;
    u128 first = 0;
    u128 second = 0;
    for (int place = 0; place < 40; ++place, ++i) {
        const unsigned digit = i < decimal.size() ? static_cast<unsigned>(decimal[i] - '0') : 0;
        (place < 20 ? first : second) = (place < 20 ? first : second) * 10 + digit;
    }
    high_ = whole * kTen20 + first;
    low_ = second;
}

std::optional<Cents> FixedFactor::Times(Cents amount) const {
    const u128 magnitude = amount < 0 ? -static_cast<u128>(amount) : static_cast<u128>(amount);
    u128 upper = 0;
    u128 lower = 0;
    // Dividing lower by 10^20 brings it to the units of upper, losing less than one unit. 12345
    // cents x 0.005 makes upper 6.1725 x 10^21, which is 61 cents and a rest of 0.725, rounded to
    // 62.
    if (__builtin_mul_overflow(magnitude, high_, &upper) ||
        __builtin_mul_overflow(magnitude, low_, &lower) ||
        __builtin_add_overflow(upper, lower / kTen20, &upper))
        return std::nullopt;
    // upper counts units of 10^-20 cents; a rest of half a cent or more rounds away.
    u128 cents = upper / kTen20;
    if (upper % kTen20 >= kTen20 / 2)
        ++cents;
    if (cents >= static_cast<u128>(kScheduleLimit))
        return std::nullopt;
    const Cents result = static_cast<Cents>(cents);
    return (amount < 0) != negative_ ? -result : result;
}

std::optional<Cents> DecimalInterest(Cents balance, const DecimalRate& rate, int paymentsPerYear) {
    if (balance == 0 || rate.digits == 0)
        return 0;
    // |balance| x digits x 10^exponent / (100 x paymentsPerYear), worked out in 128 bits.
    const u128 magnitude = balance < 0 ? -static_cast<u128>(balance) : static_cast<u128>(balance);
    // For 8.75 percent as 875 x 10^-2 on 10000000 cents, 12 payments a year, 8750000000 / 120000
    // is 72916 with rest 80000, more than half, so 72917 cents.
    u128 numerator = magnitude * rate.digits; // below 2^127
    u128 denominator = 100 * static_cast<u128>(paymentsPerYear);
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

PeriodicRate::PeriodicRate(Real48 annual, Compounding compounding, int paymentsPerYear)
    : annual_(annual), paymentsPerYear_(paymentsPerYear) {
    const int compoundings = CompoundingsPerYear(compounding, paymentsPerYear);
    // When true, factor_ stays at its default and Interest() does not read it; text_ is made
    // either way because LevelPayments reads it.
    exact_ = compoundings == paymentsPerYear;
    table_ = exact_ && paymentsPerYear == 12;
    decimal_ = ShortestDecimal(annual);
    text_ = Plain(Fraction(annual, compoundings, paymentsPerYear));
    if (!exact_)
        factor_ = FixedFactor(text_);
}

std::optional<Cents> PeriodicRate::Interest(Cents balance) const {
    return exact_ ? DecimalInterest(balance, decimal_, paymentsPerYear_) : factor_.Times(balance);
}

LevelPayments::LevelPayments(const PeriodicRate& rate, std::int32_t periods) : periods_(periods) {
    // Returns with factor_ unset, so For() has to look at table_ first. MonthlyRate rounds the
    // rate as the payment table does.
    if (rate.IsTable()) {
        table_.emplace(periods, MonthlyRate(rate.Annual()));
        return;
    }
    const Decimal fraction(rate.Text());
    // A zero rate has no annuity factor; For() then splits the loan evenly over the periods.
    noInterest_ = fraction == 0;
    if (!noInterest_)
        factor_ = FixedFactor(Plain(AnnuityFactor(fraction, periods)));
}

std::optional<Cents> LevelPayments::For(Cents loan) const {
    if (table_) {
        try {
            return DisplayedCents(
                table_->For(Real48::FromExtended(static_cast<Extended>(loan) / 100)).ToExtended(),
                RegionalSettings::UnitedStates());
        } catch (const EScheduleError&) {
            return std::nullopt;
        }
    }
    if (noInterest_)
        return Share(loan, periods_);
    return factor_.Times(loan);
}

LevelPayments LevelPayments::Accelerated(Real48 annual, Compounding compounding,
                                         std::int32_t months, int parts) {
    LevelPayments payments;
    const Decimal monthly = Fraction(annual, CompoundingsPerYear(compounding, 12), 12);
    // Counts parts of monthly payments: 300 months in 2 parts divide an interest-free loan by 600,
    // half a monthly payment each.
    payments.periods_ = months * parts;
    payments.noInterest_ = monthly == 0;
    if (!payments.noInterest_)
        payments.factor_ = FixedFactor(Plain(AnnuityFactor(monthly, months) / parts));
    return payments;
}

LevelPayments TermPayments(Real48 annual, Frequency frequency, Compounding compounding,
                           std::int32_t periods) {
    const int perYear = PaymentsPerYear(frequency);
    // Whole years come first: with 26 payments a year, 650 periods give 25 years and so 300
    // months, and a begun year is dropped.
    if (frequency == Frequency::AcceleratedBiweekly || frequency == Frequency::AcceleratedWeekly)
        return LevelPayments::Accelerated(annual, compounding, periods / perYear * 12,
                                          frequency == Frequency::AcceleratedBiweekly ? 2 : 4);
    return LevelPayments(PeriodicRate(annual, compounding, perYear), periods);
}

std::optional<Cents> InitialRepaymentPayment(Cents loan, Real48 annual, Real48 repayment,
                                             int paymentsPerYear) {
    // Interest and repayment percent are added and spread over the year: 20000000 cents at 4 + 2
    // percent, 12 times a year, gives 100000 cents.
    const Decimal percent = Decimal(DecimalRateText(annual)) + Decimal(DecimalRateText(repayment));
    return RoundedCents(Decimal(loan) * percent / (100 * paymentsPerYear));
}

} // namespace quorbel
