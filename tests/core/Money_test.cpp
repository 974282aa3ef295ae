/*
 * Pins down how amounts become whole cents. DecimalCents is checked directly on a table of texts,
 * with the decimal separator given to it. TypedCents and FieldCents are then checked just under
 * kScheduleLimit, and the message lambda turns each refusal by TypedCents into its text, so that
 * the wording is compared too.
 */
#include "Money.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quorbel;

namespace {

// Decimal text to the cent on its digits, halves away from zero, whatever its binary value.
TEST(Money, DecimalCentsRoundAsTyped) {
    // Amounts beyond the range of Cents stop at its ends: 99999999999999999.99 would be
    // 9999999999999999999 cents, more than the 9223372036854775807 that fit.
    constexpr Cents kMax = std::numeric_limits<Cents>::max();
    const struct {
        const char* text;
        const char* separator;
        // No value means that the text is not a number, which differs from zero: "." gives 0 cents
        // but "" gives nothing.
        std::optional<Cents> cents;
    } cases[] = {
        {"2.675", ".", 268},
        {"0.015", ".", 2},
        {"-0.015", ".", -2},
        {"0.005", ".", 1},
        {"0.0049999999999999999999", ".", 0},
        {"  1234567890.125 ", ".", 123456789013},
        {"+1,5", ",", 150},
        {"1.5", ",", std::nullopt},
        {".5", ".", 50},
        {"5.", ".", 500},
        {".", ".", 0},
        {"26.75e-1", ".", 268},
        {"1E3", ".", 100000},
        {"0.000001e6", ".", 100},
        {"1e-100000000", ".", 0},
        {"00000000000000000000001", ".", 100},
        {"99999999999999999.99", ".", kMax},
        {"1e30", ".", kMax},
        {"-1e30", ".", std::numeric_limits<Cents>::min()},
        {"", ".", std::nullopt},
        {"1e", ".", std::nullopt},
        {"1 000", ".", std::nullopt},
        {"0x10", ".", std::nullopt},
        {"--1", ".", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalCents(c.text, c.separator), c.cents) << c.text;
}

TEST(Money, TypedAndFieldAmountsStayBelowTheLimit) {
    const RegionalSettings us = RegionalSettings::UnitedStates();
    // The limit counts cents, so one cent less than $10,000,000,000.00 is the largest amount
    // accepted.
    EXPECT_EQ(TypedCents("9999999999.99", ".", us), kScheduleLimit - 1);
    EXPECT_EQ(FieldCents(9999999999.99L, us), kScheduleLimit - 1);
    EXPECT_EQ(FieldCents(2.675L, us), 268);
    EXPECT_EQ(FieldCents(-0.015L, us), -2);
    // Gives "" when the amount is accepted, so a missing refusal shows up as a differing text.
    const auto message = [&](const char* text) {
        try {
            TypedCents(text, ".", us);
        } catch (const Exception& e) {
            return e.Message();
        }
        return std::string();
    };
    // Rounding comes before the limit check: the half cent rounds up to exactly the limit, which
    // is already too large.
    EXPECT_EQ(message("9999999999.995"), "The amount $10,000,000,000.00 is too large for a "
                                         "schedule: it must be less than $10,000,000,000.00.");
    EXPECT_EQ(message("-1e10"), "The amount ($10,000,000,000.00) is too large for a schedule: it "
                                "must be less than $10,000,000,000.00.");
    // An amount this large is quoted as typed instead of being formatted as currency.
    EXPECT_EQ(message("1e300"), "The amount 1e300 is too large for a schedule: it must be less "
                                "than $10,000,000,000.00.");
    EXPECT_EQ(message("ten"), "'ten' is not a valid floating point value");
}

} // namespace
