/*
 * Pins down how text becomes a number: which spellings convert to an Extended or to a 32-bit
 * integer, and the exact EConvertError message for the rest. StrToFloat gets its decimal separator
 * from the caller on each call, so the same text can convert under one separator and fail under
 * another. The rejection tests loop over texts with a try block because the message has to quote
 * the text as it was passed in.
 */
#include "Convert.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

using namespace quorbel;

namespace {

TEST(StrToFloat, AcceptsBlanksSignDigitsOneSeparatorAndExponent) {
    const struct {
        const char* text;
        Extended value;
    } cases[] = {
        {"100000", 100000}, {"  250000  ", 250000},
        {"-8.75", -8.75L},  {"+8.75", 8.75L},
        {"8.1", 8.1L},      {".5", 0.5L},
        {"5.", 5},          {".", 0},
        {"-.", 0},          {"1E20", 1e20L},
        {"1e-5", 1e-5L},    {"2.5E+3", 2500},
        {"1E39", 1e39L},    {"0", 0},
    };
    // The comparison has no tolerance, so decimals carry the L suffix: a plain 8.1 would first be
    // rounded to double and then differ from the Extended result.
    for (const auto& c : cases)
        EXPECT_EQ(StrToFloat(c.text, "."), c.value) << c.text;
}

// A lone separator counts as zero, so "." and "-." convert above, while "-" does not.
TEST(StrToFloat, RejectsEverythingElse) {
    for (const char* text : {"", " ", "-", "250,000", "1.2.3", "1E", "E5", "12a", "1 2", "$5",
                             "--1", "0x10", "1e99999", "inf", "nan"}) {
        try {
            StrToFloat(text, ".");
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(StrToFloat, UsesTheRegionalSeparator) {
    EXPECT_EQ(StrToFloat("8,75", ","), 8.75L);
    EXPECT_FALSE(TryStrToFloat("8.75", ","));
    EXPECT_EQ(StrToFloat("1\u066B5", "\u066B"), 1.5L); // a multi-byte separator
}

TEST(StrToInt, ThirtyTwoBitWholeNumbersOnly) {
    EXPECT_EQ(StrToInt("30"), 30);
    EXPECT_EQ(StrToInt(" -5 "), -5);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
    // wider type.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    for (const char* text :
         {"30.5", "3000000000", "2147483648", "1E20", "", "-", "99999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
