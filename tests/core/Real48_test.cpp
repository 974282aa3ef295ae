/*
 * Checks the six-byte Real48 number against known byte patterns, at its rounding boundary and at
 * both ends of its range. Values enter through FromExtended, which rounds or throws, and return
 * through ToExtended, so most tests are round trips. The last test ties the type to the payment
 * table by checking its rate step constants.
 */
#include "Exceptions.h"
#include "PaymentTable.h"
#include "Real48.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quorbel;

namespace {

// The first byte is the exponent, and 0x81 stands for 2^0. The top bit of the last byte is the
// sign, and the bits below it begin the fraction, whose leading 1 is not stored. So 100 = 1.5625 x
// 2^6 has 0x87 first and 0x48 last, since 0x48 / 0x80 = 0.5625.
struct Encoding {
    Extended value;
    Real48::Bytes bytes;
};

class Real48Encoding : public testing::TestWithParam<Encoding> {};

TEST_P(Real48Encoding, RoundsToTheListedBytesAndBack) {
    const auto& [value, bytes] = GetParam();
    const Real48 r = Real48::FromExtended(value);
    EXPECT_EQ(r.bytes(), bytes);
    // Converting a second time must change nothing, so values can pass back and forth without
    // drifting.
    EXPECT_EQ(Real48::FromExtended(r.ToExtended()).bytes(), bytes);
}

INSTANTIATE_TEST_SUITE_P(ReferenceValues, Real48Encoding,
                         testing::Values(Encoding{100.0L, {0x87, 0, 0, 0, 0, 0x48}},
                                         Encoding{0.1L, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
                                         Encoding{1.0L / 3, {0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0x2A}},
                                         Encoding{0.5L, {0x80, 0, 0, 0, 0, 0}},
                                         Encoding{1.0L, {0x81, 0, 0, 0, 0, 0}},
                                         Encoding{-1.0L, {0x81, 0, 0, 0, 0, 0x80}},
                                         Encoding{8.75L, {0x84, 0, 0, 0, 0, 0x0C}},
                                         Encoding{30.0L, {0x85, 0, 0, 0, 0, 0x70}},
                                         Encoding{1000000.0L, {0x94, 0, 0, 0, 0x24, 0x74}},
                                         Encoding{0.0L, {0, 0, 0, 0, 0, 0}},
                                         Encoding{-0.0L, {0, 0, 0, 0, 0, 0}}));

// The rounded tenth lies slightly above 0.1, and converting back keeps that error instead of
// restoring 0.1.
TEST(Real48, TenthConvertsBackToItsExactBinaryValue) {
    const Extended back = Real48::FromExtended(0.1L).ToExtended();
    EXPECT_EQ(back, 0.1000000000000227373675443232059478759765625L);
}

TEST(Real48, RoundsHalvesAwayFromZeroOnTheFirstDroppedBit) {
    const Extended ulp = std::ldexp(1.0L, -39); // one unit in the last place at 1.0
    // Exactly half a unit above 1: rounds up, for both signs.
    EXPECT_EQ(Real48::FromExtended(1 + ulp / 2).ToExtended(), 1 + ulp);
    EXPECT_EQ(Real48::FromExtended(-(1 + ulp / 2)).ToExtended(), -(1 + ulp));
    // Just below half: truncated.
    EXPECT_EQ(Real48::FromExtended(1 + ulp / 2 - ulp / 4096).ToExtended(), 1.0L);
    // Carry out of the significand into the exponent.
    EXPECT_EQ(Real48::FromExtended(2 - ulp / 4).ToExtended(), 2.0L);
}

TEST(Real48, RangeLimits) {
    // Exponent byte 1 means 2^-128. One power lower would need byte 0, which is reserved for zero,
    // so smaller values vanish without an error.
    const Extended smallest = std::ldexp(1.0L, -128);
    EXPECT_EQ(Real48::FromExtended(smallest).ToExtended(), smallest);
    EXPECT_TRUE(Real48::FromExtended(std::ldexp(1.0L, -129)).IsZero());
    EXPECT_TRUE(Real48::FromExtended(std::ldexp(1.0L, -3000)).IsZero());
    // All 40 significand bits set under the highest exponent, 255, which means 2^126. The next
    // power of two throws, for both signs.
    const Extended largest = std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
    EXPECT_EQ(Real48::FromExtended(largest).ToExtended(), largest);
    EXPECT_THROW(Real48::FromExtended(std::ldexp(1.0L, 127)), EOverflow);
    EXPECT_THROW(Real48::FromExtended(-std::ldexp(1.0L, 127)), EOverflow);
    EXPECT_THROW(Real48::FromExtended(1e39L), EOverflow);
}

// A zero first byte makes the value zero whatever the other five hold, and it equals the default
// value although the given bytes differ.
TEST(Real48, AnyZeroExponentIsZero) {
    const Real48 odd = Real48::FromBytes({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(odd.ToExtended(), 0.0L);
    EXPECT_EQ(odd, Real48());
}

// The order matters, since the table picks a step by index: 3 is 0.25 and 4 is one third.
TEST(Real48, RateStepConstants) {
    const Extended expected[] = {0.1L, 0.125L, 0.2L, 0.25L, 1.0L / 3, 0.375L, 0.5L, 0.75L, 1.0L};
    for (std::size_t i = 0; i < kRateSteps.size(); ++i)
        EXPECT_EQ(kRateSteps[i], Real48::FromExtended(expected[i])) << "step " << i;
    // Exactly twice the stored 0.1, with the same rounding error doubled; this is why 0.2 - 2 x
    // 0.1 comes to exactly zero.
    EXPECT_EQ(kRateSteps[2].ToExtended(), 0.2000000000000454747350886464118957519531250L);
}

} // namespace
