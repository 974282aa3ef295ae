/*
 * Checks the payment formula on worked loans, on its special cases and on the errors it raises.
 * CalcPayment takes a month count, a principal and a monthly rate, the last two already rounded to
 * Real48, so the helpers repeat the rounding the table does before it calls. Expected values
 * therefore contain Real48 rounding and differ slightly from exact arithmetic.
 */
#include "Exceptions.h"
#include "NumberFormat.h"
#include "Payment.h"
#include "PaymentTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace quorbel;

namespace {

Real48 R(Extended x) {
    return Real48::FromExtended(x);
}

// The monthly rate the table passes for an annual percentage.
Real48 Monthly(Extended annual) {
    // Rounds twice, first the annual rate and then the product. For 8.75 this gives
    // 0.0072916666666671404, not 0.00729166666666667, and the results depend on it.
    return R(R(annual).ToExtended() * MonthlyRateFactor());
}

// Ten decimals, far finer than cents, so that a small change in the arithmetic shows.
std::string Fixed10(Real48 x) {
    return FormatFixed(x.ToExtended(), 18, 10, RegionalSettings::UnitedStates());
}

struct Worked {
    Extended principal;
    int months;
    Extended annual;
    const char* monthlyRate; // as passed, 17 significant digits
    const char* result;      // rounded to 10 decimals
};

TEST(CalcPayment, WorkedValues) {
    const Worked cases[] = {
        {100000, 360, 8.75, "0.0072916666666671404", "786.7004056135"},
        {100000, 360, 0, "0", "277.7777777780"},
        {100000, 0, 8.75, "0.0072916666666671404", "0.0000000000"},
        {100000, -360, 8.75, "0.0072916666666671404", "-57.5337389467"},
        {250000, 180, 6, "0.005000000000002558", "2109.6420701221"},
        {100000, 12, 12, "0.010000000000005116", "8884.8788678497"},
    };
    for (const auto& c : cases) {
        const Real48 rate = Monthly(c.annual);
        char text[32];
        // A Real48 fits a double exactly, and 17 significant digits tell any two doubles apart, so
        // equal text means an equal rate.
        std::snprintf(text, sizeof text, "%.17g", static_cast<double>(rate.ToExtended()));
        EXPECT_STREQ(text, c.monthlyRate);
        EXPECT_EQ(Fixed10(CalcPayment(c.months, R(c.principal), rate)), c.result)
            << c.principal << " over " << c.months << " at " << c.annual;
    }
}

// Zero months returns before the rate matters; over 360 months a rate of -1 raises an error.
TEST(CalcPayment, ZeroMonthsIsZeroWhateverTheRate) {
    EXPECT_TRUE(CalcPayment(0, R(100000), R(-5)).IsZero());
    EXPECT_TRUE(CalcPayment(0, R(1e30L), R(-1)).IsZero());
}

// The quotient is rounded to Real48 as well, which is why 333.333... ends in 489 at fifteen
// digits.
TEST(CalcPayment, ZeroRateDividesByTheMonthCount) {
    EXPECT_EQ(CalcPayment(360, R(120000), R(0)), R(120000.0L / 360));
    EXPECT_EQ(FormatGeneral(CalcPayment(360, R(120000), R(0)).ToExtended(), 15,
                            RegionalSettings::UnitedStates()),
              "333.333333333489");
}

TEST(CalcPayment, RoundsTheDiscountFactorBeforeSubtracting) {
    // A short, nearly interest-free loan, where the difference reaches the result.
    const Real48 rate = Monthly(0.01L);
    const Extended r = rate.ToExtended();
    const Extended d = std::exp(std::log(1 + r) * -12.0L);
    // At 0.01 percent a year d is about 0.9999, so 1 - d keeps few of its leading digits and the
    // rounding of d becomes visible in the payment.
    const Real48 unrounded = R(100000.0L * r / (1 - d));
    const Real48 rounded = R(100000.0L * r / (1 - R(d).ToExtended()));
    EXPECT_EQ(CalcPayment(12, R(100000), rate), rounded);
    EXPECT_NE(rounded, unrounded);
}

TEST(CalcPayment, DiscountFactorBelowTheRangeIsNoError) {
    // (1 + 10)^-360 underflows to zero: the payment is principal x rate.
    EXPECT_EQ(CalcPayment(360, R(1000), R(10)), R(10000));
}

TEST(CalcPayment, Failures) {
    // With -1 the logarithm is taken of zero, with -1.5 of a negative number. With -0.5 the factor
    // is 0.5^-360 = 2^360, beyond the Real48 range.
    EXPECT_THROW(CalcPayment(360, R(100000), R(-1)), EZeroDivide);
    EXPECT_THROW(CalcPayment(360, R(100000), R(-1.5)), EInvalidOp);
    EXPECT_THROW(CalcPayment(360, R(100000), R(-0.5)), EOverflow);
    const Real48 tiny = R(9.473903143469483e-17L);
    // This rate is so small that the discount factor rounds to 1 and the divisor to zero. A
    // nonzero principal then divides by zero, while a zero principal gives the undefined 0 / 0.
    EXPECT_THROW(CalcPayment(360, R(100000), tiny), EZeroDivide);
    EXPECT_THROW(CalcPayment(360, R(0), tiny), EInvalidOp);
    EXPECT_THROW(CalcPayment(1, R(1e38L), R(1e10L)), EOverflow); // payment beyond the range
}

TEST(CalcPayment, MathErrorsCarryTheirMessages) {
    try {
        CalcPayment(360, R(1), R(-1));
        FAIL();
    } catch (const EMathError& e) {
        EXPECT_EQ(e.Message(), "Floating point division by zero");
    }
    EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
    EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
}

TEST(MonthlyRateFactor, IsOneTwelveHundredthRoundedToExtended) {
    const ExtendedParts p = Decompose(MonthlyRateFactor());
    // 1/1200 in hexadecimal repeats DA740. The sixteenth digit is D and an A follows, so rounding
    // to 64 bits turns it into E.
    EXPECT_EQ(p.significand, 0xDA740DA740DA740EULL);
    // 16383 is the exponent bias; -11 fits because 1/1200 lies between 2^-11 and 2^-10.
    EXPECT_EQ(static_cast<int>(p.exponent) - 16383, -11);
}

} // namespace
