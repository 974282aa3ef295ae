/*
 * Tests the text side of a numeric edit field, from typing to display and back. FilterKey decides
 * on each typed character, FilterNumberText and ParseText turn the field's text into a value,
 * FormatText shows a value in its display form, and UnformatText gives the plain form back. The
 * separators come from the RegionalSettings passed in, so several tests run under United States
 * and decimal comma settings. Expected values are compared exactly, which makes the rounding cases
 * sensitive to the last binary digit.
 */
#include "NumEditText.h"

#include "EuroSettings.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace quorbel;
using namespace quorbel::numedit;

namespace {

RegionalSettings UnitedStates() {
    return RegionalSettings::UnitedStates();
}

// Decimal comma, thousands point, symbol after the amount with a blank.

DisplayForm Currency(std::uint16_t decimals = 2) {
    // numericType stays at its default, which the expected texts below show to be the currency
    // form.
    DisplayForm f;
    f.decimals = decimals;
    return f;
}

// In a mask the point always stands for the decimal separator and the comma for grouping, whatever
// the region: "#.##0" shows 8.75 as 8.750 or as 8,750.
DisplayForm General(const std::string& mask, std::uint16_t decimals, bool useRounding) {
    DisplayForm f;
    f.numericType = ntGeneral;
    f.positiveMask = mask;
    f.decimals = decimals;
    f.useRounding = useRounding;
    return f;
}

DisplayForm Percentage(std::uint16_t decimals) {
    DisplayForm f;
    f.numericType = ntPercentage;
    f.decimals = decimals;
    return f;
}

// Works on its own copy, so the form passed in keeps its rounding.
DisplayForm Truncated(DisplayForm f) {
    f.useRounding = false;
    return f;
}

} // namespace

TEST(FilterNumberText, KeepsAllowedCharactersAndTrailingOrLeadingMinus) {
    struct Case {
        std::string text;
        CharSet allowed;
        std::string expected;
    };
    // A minus counts only at either end: "1,234-" becomes "-1234", but "1-2" becomes "12".
    // Parentheses are simply dropped, so "($1,234.50)" loses its sign here. The literals with a
    // no-break space are split because a hex escape would otherwise swallow the digits after it.
    const std::vector<Case> cases = {
        {"($1,234.50)", DigitsAnd({"."}), "1234.50"},
        {"1,234-", DigitsAnd({}), "-1234"},
        {"-1,234", DigitsAnd({","}), "-1,234"},
        {"1-2", DigitsAnd({}), "12"},
        {"-", DigitsAnd({"."}), "-"},
        {"", DigitsAnd({"."}), ""},
        {"abc", DigitsAnd({"."}), ""},
        // A separator of several bytes is kept whole; other such characters vanish whole.
        {"1\xC2\xA0"
         "234,5 \xE2\x82\xAC",
         DigitsAnd({"\xC2\xA0", ","}),
         "1\xC2\xA0"
         "234,5"},
        {"12\xE2\x82\xAC", DigitsAnd({}), "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FilterNumberText(c.text, c.allowed), c.expected);
    }
}

TEST(PowerOfTen, ExactForSmallExponentsAndOverflowsBeyondReal48) {
    // The loop stops at 17 because a Real48 has 40 significant bits. Ten to the 17th needs only
    // those of 5 to the 17th, about 7.6e11 and below 2 to the 40th; 5 to the 18th would no longer
    // fit.
    Extended expected = 1;
    for (int n = 0; n <= 17; ++n, expected *= 10)
        EXPECT_EQ(PowerOfTen(n).ToExtended(), expected) << n;
    EXPECT_NO_THROW(PowerOfTen(38));
    EXPECT_THROW(PowerOfTen(39), EOverflow);
    EXPECT_THROW(PowerOfTen(65535), EOverflow);
}

TEST(FormatText, DisplayFormsUnderUnitedStatesSettings) {
    struct Case {
        Extended value;
        DisplayForm form;
        std::string expected;
    };
    // With rounding, the value is scaled to whole units first: 0.125 becomes 12.5 cents and goes
    // to the even 12, while 1000.375 becomes 100037.5 and goes to 100038. Truncation needs a
    // little slack for values such as 8.15 that binary cannot hold exactly, but not too much:
    // 8.1499999999 scales to 8149.9999999 and must still show 8.149. Under "#.##0" a zero before
    // the point is left out, so 0.5 shows as .500.
    const std::vector<Case> cases = {
        {100000, Currency(), "$100,000.00"},
        {250000.5L, Currency(), "$250,000.50"},
        {-1234, Currency(), "($1,234.00)"},
        {0, Currency(), "$0.00"},
        {0.125L, Currency(), "$0.12"},        // ties to even
        {1000.375L, Currency(), "$1,000.38"}, // ties to even, upwards
        // 3,000,000,012.5 cents do not fit 32 bits: shown unrounded, rounded half up.
        {30000000.125L, Currency(), "$30,000,000.13"},
        {30, General("#,##0", 0, true), "30"},
        {30.5L, General("#,##0", 0, true), "30"},
        {31.5L, General("#,##0", 0, true), "32"},
        {1234567, General("#,##0", 0, true), "1,234,567"},
        {8.75L, General("#.##0", 3, false), "8.750"},
        {8.7559L, General("#.##0", 3, false), "8.755"},
        {8.7559L, General("#.##0", 3, true), "8.756"},
        {-8.7559L, General("#.##0", 3, false), "-8.755"},
        // Held a hair below their decimal value: truncation must not drop a unit.
        {8.15L, General("#.##0", 3, false), "8.150"},
        {-8.15L, General("#.##0", 3, false), "-8.150"},
        {4.011L, General("#.##0", 3, false), "4.011"},
        {Real48::FromExtended(8.15L).ToExtended(), General("#.##0", 3, false), "8.150"},
        {8.1499999999L, General("#.##0", 3, false), "8.149"},
        {0.5L, General("#.##0", 3, false), ".500"},
        // Decimals beyond the Real48 range: no scaling, the mask alone rounds half up.
        {0.125L, General("0.00", 39, true), "0.13"},
        {0.125L, General("0.00", 2, true), "0.12"},
        {0.0875L, Percentage(3), "8.750%"},
        {-0.0875L, Percentage(3), "-8.750%"},
        {1, Percentage(0), "100%"},
        {8.15L * 0.01L, Truncated(Percentage(3)), "8.150%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatText(c.value, c.form, UnitedStates()), c.expected);
    }
}

TEST(FormatText, DisplayFormsUnderDecimalCommaSettings) {
    struct Case {
        Extended value;
        DisplayForm form;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {1234.5L, Currency(), "1.234,50 \xE2\x82\xAC"},
        {-1234.5L, Currency(), "-1.234,50 \xE2\x82\xAC"},
        {1234567, General("#,##0", 0, true), "1.234.567"},
        {8.75L, General("#.##0", 3, false), "8,750"},
        {0.0875L, Percentage(3), "8,750%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatText(c.value, c.form, EuroSettings()), c.expected);
    }
}

TEST(FormatText, MathErrorsOfTheScalingAreRaised) {
    // Close to the largest Extended, about 1.19e4932, so multiplying by 100 for the percentage
    // overflows.
    EXPECT_THROW(FormatText(1e4931L, Percentage(2), UnitedStates()), EOverflow);
    EXPECT_THROW(FormatText(std::numeric_limits<Extended>::quiet_NaN(), Currency(), UnitedStates()),
                 EInvalidOp);
}

TEST(UnformatText, PlainFormWithOneLeadingMinus) {
    struct Case {
        std::string shown;
        Extended value;
        RegionalSettings regional;
        std::string expected;
    };
    // The sign has to follow the value, since "($1,234.00)" shows no minus. A text that already
    // has one must not get a second. Grouping separators stay, while currency and percent signs
    // go.
    const std::vector<Case> cases = {
        {"$100,000.00", 100000, UnitedStates(), "100,000.00"},
        {"8.750%", 0.0875L, UnitedStates(), "8.750"},
        {"($1,234.00)", -1234, UnitedStates(), "-1,234.00"},
        {"-1,234", -1234, UnitedStates(), "-1,234"},
        {"1.234,50 \xE2\x82\xAC", 1234.5L, EuroSettings(), "1.234,50"},
        {"-1.234,50 \xE2\x82\xAC", -1234.5L, EuroSettings(), "-1.234,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(UnformatText(c.shown, c.value, c.regional), c.expected);
    }
}

TEST(FilterKey, LetsThroughWhatCanMakeANumber) {
    struct Case {
        std::string text;
        std::string typed;
        RegionalSettings regional;
        KeyVerdict expected;
    };
    // In these cases the second flag is set for just the decimal separator and the minus, each
    // accepted only while the text has none yet. The grouping separator passes without it, so "."
    // and "," swap roles between the two regions.
    const KeyVerdict grows{true, true};
    const KeyVerdict passes{true, false};
    const KeyVerdict discarded{false, false};
    const std::vector<Case> cases = {
        {"12", ".", UnitedStates(), grows},
        {"1.2", ".", UnitedStates(), discarded},
        {"12", "-", UnitedStates(), grows},
        {"1-2", "-", UnitedStates(), discarded},
        {"", "7", UnitedStates(), passes},
        {"12", "\b", UnitedStates(), passes},
        {"12", ",", UnitedStates(), passes},
        {"12", "a", UnitedStates(), discarded},
        {"12", " ", UnitedStates(), discarded},
        {"12", "\t", UnitedStates(), discarded},
        {"12", "\xE2\x82\xAC", UnitedStates(), discarded},
        {"12", ",", EuroSettings(), grows},
        {"1,2", ",", EuroSettings(), discarded},
        {"12", ".", EuroSettings(), passes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " + " + c.typed);
        EXPECT_EQ(FilterKey(c.text, c.typed, c.regional), c.expected);
    }
}

TEST(ParseText, ConvertsTheFilteredText) {
    struct Case {
        std::string text;
        RegionalSettings regional;
        Extended expected;
    };
    // Text without any digit or sign left after filtering counts as zero. Parentheses do not make
    // a value negative here, so "($1,234.50)" gives 1234.5. Of ninety digits only the first 80 are
    // converted, hence the shorter string on the expected side.
    const std::vector<Case> cases = {
        {"", UnitedStates(), 0},
        {"$ ", UnitedStates(), 0},
        {".", UnitedStates(), 0},
        {"250000.5", UnitedStates(), 250000.5L},
        {"100,000.00", UnitedStates(), 100000},
        {"12-", UnitedStates(), -12},
        {"1-2", UnitedStates(), 12},
        {"($1,234.50)", UnitedStates(), 1234.5L},
        {"1.234,5", EuroSettings(), 1234.5L},
        {std::string(90, '1'), UnitedStates(), std::stold(std::string(80, '1'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseText(c.text, c.regional), c.expected);
    }
}

TEST(ParseText, NamesTheFilteredTextWhenItDoesNotConvert) {
    struct Case {
        std::string text;
        RegionalSettings regional;
        std::string message;
    };
    // The message quotes what is left after filtering, so the "$" of "$1.2.3" is gone. "1,2,3"
    // fails under the decimal comma because the comma there is the decimal separator and appears
    // twice.
    const std::vector<Case> cases = {
        {"-", UnitedStates(), "'-' is not a valid floating point value"},
        {"$1.2.3", UnitedStates(), "'1.2.3' is not a valid floating point value"},
        {"1,2,3", EuroSettings(), "'1,2,3' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseText(c.text, c.regional);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(RangeMessage, GeneralNumberFormWithFifteenDigits) {
    EXPECT_EQ(RangeMessage(1, 999, UnitedStates()), "Value must be between 1 and 999");
    EXPECT_EQ(RangeMessage(0, 0, UnitedStates()), "Value must be between 0 and 0");
    EXPECT_EQ(RangeMessage(0.5L, 1e20L, UnitedStates()), "Value must be between 0.5 and 1E20");
    // One third shows the limit of 15 significant digits. The number is written with the regional
    // decimal comma but without grouping, unlike the field's own display.
    EXPECT_EQ(RangeMessage(1.0L / 3, 1234567.5L, EuroSettings()),
              "Value must be between 0,333333333333333 and 1234567,5");
    // Both limits belong to the range.
    EXPECT_TRUE(InRange(1, 1, 999));
    EXPECT_TRUE(InRange(999, 1, 999));
    EXPECT_FALSE(InRange(0, 1, 999));
    // Limits of 0 and 0 are an ordinary range that holds only zero, not a sign that there is no
    // limit.
    EXPECT_FALSE(InRange(1, 0, 0));
}

TEST(ReadOuts, TypedValuesWithinExclusiveBounds) {
    // Ties go to the even neighbour, on the negative side too. A value beyond the largest double,
    // about 1.797e308, gives 0 instead of an error.
    EXPECT_EQ(RoundedValue(2.5L), 2.0);
    EXPECT_EQ(RoundedValue(3.5L), 4.0);
    EXPECT_EQ(RoundedValue(-2.5L), -2.0);
    EXPECT_EQ(RoundedValue(1.8e308L), 0.0);

    // The bounds are tested before the value is rounded: 32766.6 lies below 32767 and may still
    // round up to it, while 32767 itself is out of bounds and gives 0. Likewise -32767.9 is inside
    // and truncates to -32767.
    EXPECT_EQ(SmallIntValue(32766.6L, true), 32767);
    EXPECT_EQ(SmallIntValue(32766.6L, false), 32766);
    EXPECT_EQ(SmallIntValue(-32767.9L, false), -32767);
    EXPECT_EQ(SmallIntValue(32767, true), 0);
    EXPECT_EQ(SmallIntValue(-32768, true), 0);

    // A tie just under the bound: 2147483646.5 goes to the even 2147483646 and so still fits.
    EXPECT_EQ(LongIntValue(2147483646.5L, true), 2147483646);
    EXPECT_EQ(LongIntValue(-5.7L, false), -5);
    EXPECT_EQ(LongIntValue(2147483647, true), 0);
    EXPECT_EQ(LongIntValue(-2147483647, false), 0);

    EXPECT_EQ(RealValue(1.5L).ToExtended(), 1.5L);
    // Ten to the 38th still fits a Real48, but 1.7e38 is already at or past the bound and reads as
    // zero.
    EXPECT_TRUE(RealValue(1.7e38L).IsZero());

    // No regional settings are passed, so both "." and "," are kept wherever they stand, and the
    // minus comes from the value when the text shows parentheses instead.
    EXPECT_EQ(PlainText("($1,234.50)", -1234.5L), "-1,234.50");
    EXPECT_EQ(PlainText("-1,234.50", -1234.5L), "-1,234.50");
    EXPECT_EQ(PlainText("8.750%", 0.0875L), "8.750");
    EXPECT_EQ(PlainText("1.234,50 \xE2\x82\xAC", 1234.5L), "1.234,50");
}
