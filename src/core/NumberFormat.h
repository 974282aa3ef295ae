#pragma once
#include "Extended.h"
#include "Regional.h"

#include <array>
#include <climits>
#include <string>
#include <string_view>

namespace quorbel {

// A value rounded in decimal: 0.d1d2d3... x 10^exponent.
struct DecimalDigits {
    bool negative = false; // never set for a zero result
    std::string digits;    // significant digits, no trailing zeros; empty for zero
    int exponent = 0;      // digits before the decimal point; 0 for zero
    bool IsZero() const { return digits.empty(); }
};

inline constexpr int kNoDecimalLimit = INT_MAX;

// The regional currency patterns by number: "$" the symbol, "*" the number, blanks,
// "-" and parentheses as they are.
inline constexpr std::array<const char*, 4> kPositiveCurrencyPatterns = {"$*", "*$", "$ *", "* $"};
inline constexpr std::array<const char*, 16> kNegativeCurrencyPatterns = {
    "($*)", "-$*",  "$-*",  "$*-",  "(*$)", "-*$",  "*-$",   "*$-",
    "-* $", "-$ *", "* $-", "$ *-", "$ -*", "*- $", "($ *)", "(* $)"};

// Rounds the exact binary value of x, halves away from zero, to at most `precision`
// significant digits and at most `decimals` places after the point (whichever keeps
// fewer digits). x must be finite.
DecimalDigits RoundDecimal(Extended x, int precision, int decimals = kNoDecimalLimit);

// The general format with `precision` significant digits: plain notation when
// -3 <= exponent <= precision, otherwise scientific (1.2346E5, 1E-5); no grouping.
std::string FormatGeneral(Extended x, int precision, const RegionalSettings& regional);
// Appends the general format to `text`.
void AppendGeneral(std::string& text, Extended x, int precision, const RegionalSettings& regional);

// The regional currency form: rounded to `decimals` places or `precision` significant
// digits if coarser (precision clamped to 2..18), grouped, placed by the regional
// positive and negative patterns. Falls back to the general format when the integer
// part needs more than `precision` digits.
std::string FormatCurrency(Extended x, int precision, int decimals,
                           const RegionalSettings& regional);

// Appends the currency form to `text`.
void AppendCurrency(std::string& text, Extended x, int precision, int decimals,
                    const RegionalSettings& regional);

// The general form of x followed by the regional percent sign.
std::string FormatPercent(Extended x, int precision, const RegionalSettings& regional);

// The general form of x placed by the regional currency patterns, without grouping: the
// plain amount of a chart's header line ("$100000.5", "100000,5 €").
std::string FormatGeneralCurrency(Extended x, int precision, const RegionalSettings& regional);

// The fixed form: optional "-", ungrouped integer digits, the decimal separator and
// `decimals` digits; same rounding and fallback as the currency form.
std::string FormatFixed(Extended x, int precision, int decimals, const RegionalSettings& regional);

// Formats x through a mask of up to three sections "positive;negative;zero" with the
// digit places "0" and "#", ".", ",", "E+0"/"E-0", quoted text and literal characters.
// Raises EConvertError for a mask of 225 characters or more.
std::string FormatFloat(Extended x, std::string_view mask, const RegionalSettings& regional);

} // namespace quorbel
