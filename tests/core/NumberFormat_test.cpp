/*
 * Feeds values through the number formatter and compares the text character for character, from
 * plain and scientific notation to currency patterns and masks. The tests on RoundDecimal cover
 * the digit rounding separately, first on ties and then on 20000 pseudo-random values checked
 * against digits printed by the C library. US settings serve as the common base; tests that need
 * other separators or patterns change a local copy, so no test affects another.
 */
#include "EuroSettings.h"
#include "Exceptions.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

using namespace quorbel;

namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();

// Precision counts significant digits, and the choice of form depends on the rounded number. With
// five digits 99999 stays plain, while 123456 has six integer digits and becomes 1.2346E5; 999995
// carries to a single 1 and becomes 1E6. On the small side 0.0001 is still plain and 0.00001 is
// not.
TEST(FormatGeneral, PlainOrScientificByTheExponentRule) {
    const struct {
        Extended value;
        int precision;
        const char* text;
    } cases[] = {
        {0, 5, "0"},
        {8.75L, 5, "8.75"},
        {8, 5, "8"},
        {0.0001L, 5, "0.0001"},
        {0.00001L, 5, "1E-5"},
        {99999, 5, "99999"},
        {123456, 5, "1.2346E5"},
        {999995, 5, "1E6"},
        {-0.5L, 5, "-0.5"},
        {1.1368683772161603e-13L, 5, "1.1369E-13"},
        {8.0833333333334849L, 5, "8.0833"},
        {30, 15, "30"},
        {30.5L, 15, "30.5"},
        {3e9L, 15, "3000000000"},
        {1e20L, 15, "1E20"},
        {123456.779999971L, 15, "123456.779999971"},
        {1e-300L, 15, "1E-300"},
        {-2.5e4000L, 5, "-2.5E4000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.precision, kUs), c.text) << c.text;
    EXPECT_EQ(FormatGeneral(8.75L, 5, EuroSettings()), "8,75");
}

TEST(RoundDecimal, HalvesGoAwayFromZeroOnTheExactBinaryValue) {
    // 0.125, 2.5 and 0.375 are exact: true ties.
    EXPECT_EQ(FormatFixed(0.125L, 18, 2, kUs), "0.13");
    EXPECT_EQ(FormatFixed(-0.125L, 18, 2, kUs), "-0.13");
    EXPECT_EQ(FormatFixed(2.5L, 18, 0, kUs), "3");
    // Here 2 is the number of significant digits, not of decimal places, and it leads to the same
    // tie: 0.375 becomes 0.38.
    EXPECT_EQ(FormatGeneral(0.375L, 2, kUs), "0.38");
    // The double nearest 1.005 lies a little below the tie.
    EXPECT_EQ(FormatFixed(1.005, 18, 2, kUs), "1.00");
    // Rounded to nothing is zero, without a sign.
    EXPECT_EQ(FormatFixed(-0.001L, 18, 2, kUs), "0.00");
    // No digit is kept here, yet the result is not zero: the first dropped digit, 6, stands right
    // after the second decimal place and rounds it up to 0.01.
    EXPECT_EQ(FormatFixed(0.00625L, 18, 2, kUs), "0.01");
}

// The fast integer path and the exact text path must agree everywhere.
TEST(RoundDecimal, AgreesWithTheExactExpansion) {
    // The fixed seed makes a failure repeatable; the messages below add the value, p and n.
    std::mt19937_64 random(12345);
    std::uniform_int_distribution<int> exponent(-60, 60);
    std::uniform_int_distribution<int> precision(1, 18);
    std::uniform_int_distribution<int> places(0, 12);
    for (int i = 0; i < 20000; ++i) {
        // Dividing a 64-bit draw by 2^64 gives a number from 0 up to but not including 1, which is
        // then scaled by a power of two between 2^-60 and 2^60.
        const Extended x =
            std::ldexp(static_cast<Extended>(random()) / 18446744073709551616.0L, exponent(random));
        const int p = precision(random);
        const int n = places(random);
        const DecimalDigits d = RoundDecimal(x, p, n);
        // Reference: glibc's exact expansion with many digits, rounded by hand.
        char buffer[256];
        // Values stay below 2^60, which has 19 digits, so sign-free text of 19 digits, a point and
        // 120 decimals fits the 256 bytes.
        std::snprintf(buffer, sizeof buffer, "%.120Lf", x);
        std::string s(buffer);
        const auto point = s.find('.');
        std::string digits = s.substr(0, point) + s.substr(point + 1);
        // With leading zeros gone, e is the position of the decimal point relative to the first
        // digit. For 0.00625 the point is at 1 and three zeros are removed, so e is 1 - 3 = -2 and
        // the digits start at 625.
        int e = static_cast<int>(point);
        const auto first = digits.find_first_not_of('0');
        // A value printed as nothing but zeros would leave no first digit to count from, so the
        // test stops here.
        ASSERT_NE(first, std::string::npos);
        digits.erase(0, first);
        e -= static_cast<int>(first);
        // The tighter limit wins: p significant digits, or the e + n digits that reach the n-th
        // decimal place. For 0.00625 with n = 2 this is 0, with n = 1 it is -1.
        const long long keep = std::min<long long>(p, e + n);
        std::string kept = keep > 0 ? digits.substr(0, static_cast<std::size_t>(keep)) : "";
        // With keep at 0 the first digit can still round up to a new one. A negative keep means
        // that a zero comes before it at the rounding position, so the value is below half and
        // vanishes.
        bool up = keep >= 0 && digits[static_cast<std::size_t>(keep)] >= '5';
        if (up) {
            auto j = kept.size();
            while (j > 0 && kept[j - 1] == '9')
                kept[--j] = '0';
            // The carry ran off the front, or nothing was kept: 99 turns to 00 and then 100, one
            // digit longer, so the exponent grows too.
            if (j == 0) {
                kept.insert(kept.begin(), '1');
                ++e;
            } else {
                ++kept[j - 1];
            }
        }
        // RoundDecimal returns no trailing zeros, and zero as empty digits with exponent 0, so the
        // reference is brought to that form before comparing.
        while (!kept.empty() && kept.back() == '0')
            kept.pop_back();
        if (kept.empty())
            e = 0;
        ASSERT_EQ(d.digits, kept) << buffer << " p=" << p << " n=" << n;
        ASSERT_EQ(d.exponent, e) << buffer << " p=" << p << " n=" << n;
    }
}

// Ten significant digits include the integer part. 1234567890.125 uses them up, so its cents show
// as 00; 9999999999.5 rounds to eleven integer digits and switches to the general form, which has
// no symbol and marks a negative with a minus sign instead of parentheses.
TEST(FormatCurrency, UnitedStates) {
    EXPECT_EQ(FormatCurrency(786.7004L, 10, 2, kUs), "$786.70");
    EXPECT_EQ(FormatCurrency(-24900, 10, 2, kUs), "($24,900.00)");
    EXPECT_EQ(FormatCurrency(100000, 10, 2, kUs), "$100,000.00");
    EXPECT_EQ(FormatCurrency(0, 10, 2, kUs), "$0.00");
    EXPECT_EQ(FormatCurrency(0.5L, 10, 2, kUs), "$0.50");
    EXPECT_EQ(FormatCurrency(1234567890.125L, 10, 2, kUs), "$1,234,567,890.00");
    EXPECT_EQ(FormatCurrency(9999999999.5L, 10, 2, kUs), "1E10");
    EXPECT_EQ(FormatCurrency(10000000000.0L, 10, 2, kUs), "1E10");
    EXPECT_EQ(FormatCurrency(-12345678901.0L, 10, 2, kUs), "-1.23456789E10");
}

TEST(FormatCurrency, EveryPattern) {
    RegionalSettings r = kUs;
    // Patterns 0 to 3 differ; 4 is one past them and gives the text of 3. The negative list ends
    // likewise, with 16 repeating 15.
    const char* positive[] = {"$1.50", "1.50$", "$ 1.50", "1.50 $", "1.50 $"};
    for (int f = 0; f < 5; ++f) {
        r.currencyFormat = f;
        EXPECT_EQ(FormatCurrency(1.5L, 10, 2, r), positive[f]) << f;
    }
    const char* negative[] = {"($1.50)", "-$1.50",  "$-1.50",   "$1.50-",   "(1.50$)", "-1.50$",
                              "1.50-$",  "1.50$-",  "-1.50 $",  "-$ 1.50",  "1.50 $-", "$ 1.50-",
                              "$ -1.50", "1.50- $", "($ 1.50)", "(1.50 $)", "(1.50 $)"};
    for (int f = 0; f < 17; ++f) {
        r.negCurrencyFormat = f;
        EXPECT_EQ(FormatCurrency(-1.5L, 10, 2, r), negative[f]) << f;
    }
}

TEST(FormatCurrency, MultiByteSeparatorsAndSymbolAfter) {
    RegionalSettings r = EuroSettings();
    r.currencyThousandSeparator = "\u202F"; // narrow no-break space
    EXPECT_EQ(FormatCurrency(1234567.891L, 10, 2, r), "1\u202F234\u202F567,89 €");
    // The numbers' separators leave money alone.
    r.decimalSeparator = ".";
    EXPECT_EQ(FormatCurrency(0.5L, 10, 2, r), "0,50 €");
    EXPECT_EQ(FormatFixed(0.5L, 10, 2, r), "0.50");
    EXPECT_EQ(FormatCurrency(-24900, 10, 2, EuroSettings()), "-24.900,00 €");
}

TEST(FormatFixed, UngroupedWithPlaces) {
    EXPECT_EQ(FormatFixed(1234.5L, 12, 3, kUs), "1234.500");
    EXPECT_EQ(FormatFixed(-8.75L, 12, 0, kUs), "-9");
    EXPECT_EQ(FormatFixed(8.75L, 12, 3, EuroSettings()), "8,750");
}

TEST(FormatFloat, MaskSections) {
    struct Case {
        Extended value;
        std::string mask;
        std::string expected;
    };
    // Sections are positive, negative and zero, and the zero section is picked after rounding.
    // Digits fill placeholders from the right, and those left over go before the first one: 123 in
    // 0-0 gives 12-3. E+ writes the exponent's sign for both signs, E- only for a negative one.
    const std::vector<Case> cases = {
        {3.14159L, "0.00", "3.14"},
        {2.5L, "0", "3"}, // halves away from zero
        {-2.5L, "0.00", "-2.50"},
        {-1234.5L, "#,##0.00;(#,##0.00);zero", "(1,234.50)"},
        {1234.5L, "#,##0.00;(#,##0.00);zero", "1,234.50"},
        {0, "#,##0.00;(#,##0.00);zero", "zero"},
        {0.001L, "#,##0.00;(#,##0.00);zero", "zero"},  // zero after rounding
        {-0.001L, "#,##0.00;(#,##0.00);zero", "zero"}, // no sign on a rounded zero
        {-0.001L, "0.00", "0.00"},
        {-5, "0;;", "-5"}, // empty sections fall back to the first
        {0, "#,##0;;", "0"},
        {0, "#", ""},
        {5, "0.##", "5"},
        {5.1L, "0.##", "5.1"},
        {42, "00000", "00042"},
        {123, "0-0", "12-3"},
        {5, "0 kg", "5 kg"},
        {1234, "'$'#,##0", "$1,234"},
        {5, "\"a;b\"0", "a;b5"},
        {1234567.891L, "#,##0.00", "1,234,567.89"},
        {12.5L, ".00", "12.50"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012345L, "0.00E+00", "1.23E-04"},
        {12345, "0.0E-0", "1.2E4"},
        {0.0012L, "0.0e-0", "1.2e-3"},
        {0, "0.00E+00", "0.00E+00"},
        {1.5L, ";;", "1.5"},
        {0, "0;;'a;b';c", "a;b"}, // a fourth section is ignored
        {1e20L, "#,##0", "1E20"}, // beyond 18 digits: the general form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask + " " + c.expected);
        EXPECT_EQ(FormatFloat(c.value, c.mask, kUs), c.expected);
    }
    EXPECT_EQ(FormatFloat(1234567.5L, "#,##0.0", EuroSettings()), "1.234.567,5");
}

TEST(FormatFloat, MaskOf225CharactersIsAnError) {
    // The longest accepted mask has 224 characters; one more zero raises the error.
    const std::string fine(224, '0');
    EXPECT_EQ(FormatFloat(7, fine, kUs), std::string(223, '0') + "7");
    EXPECT_THROW(FormatFloat(7, fine + "0", kUs), EConvertError);
    // Characters count, not bytes.
    std::string wide;
    // 112 three-byte characters and a zero make 337 bytes but only 113 characters, so a byte count
    // would reject this mask.
    for (int i = 0; i < 112; ++i)
        wide += "\xE2\x82\xAC";
    EXPECT_NO_THROW(FormatFloat(7, wide + "0", kUs));
}

} // namespace
