/*
 * Turns decimal text into whole cents by working on its digits, without binary floating point, so
 * halves round as written. FieldCents prints its number as text for TypedCents, which parses it
 * with DecimalCents and then applies the limit of CheckScheduleAmount. DecimalCents reports an
 * amount past its range as the largest or smallest Cents, not as an error, and TypedCents tests
 * for these two before the limit check. Refusals for size end in RefuseAmount, which throws.
 */
#include "Money.h"

#include "Convert.h"
#include "NumberFormat.h"
#include "Text.h"
#include "Translate.h"

#include <cstdio>
#include <limits>
#include <string>

namespace quorbel {
namespace {

using text::IsDigit;

// Digits of Cents that never overflow: 10^18 - 1 cents and its rounding up fit.
constexpr int kMaxCentDigits = 18;
// Beyond this an exponent moves every digit out of the cents or far past the largest.
constexpr int kMaxExponent = 100000;

} // namespace

std::optional<Cents> DecimalCents(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view s = text::Trim(text, " ");
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string digits;
    bool mantissa = false;
    for (; i < s.size() && IsDigit(s[i]); ++i, mantissa = true)
        digits += s[i];
    // Digits before the decimal point.
    long point = static_cast<long>(digits.size());
    // An empty separator is skipped: every text starts with an empty string, so a text without
    // digits would pass as a number.
    if (!decimalSeparator.empty() && s.substr(i).starts_with(decimalSeparator)) {
        i += decimalSeparator.size();
        mantissa = true;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            digits += s[i];
    }
    if (!mantissa)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool below = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            below = s[i++] == '-';
        long exponent = 0;
        const std::size_t first = i;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            exponent = std::min<long>(exponent * 10 + (s[i] - '0'), kMaxExponent);
        if (i == first)
            return std::nullopt;
        point += below ? -exponent : exponent;
    }
    if (i != s.size())
        return std::nullopt;

    // With nothing but zeros the search gives npos and the minimum erases them all, so 0E9999 is 0
    // and never reaches the size test.
    const std::size_t leading = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, leading);
    point -= static_cast<long>(leading);
    if (digits.empty())
        return 0;
    // The digits down to the cent, then the one after them decides the rounding.
    const long centDigits = point + 2;
    if (centDigits > kMaxCentDigits)
        return negative ? std::numeric_limits<Cents>::min() : std::numeric_limits<Cents>::max();
    // For 2.675 the digits are 2675 and point is 1, so centDigits is 3: the loop builds 267 and
    // the 5 after it makes 268.
    Cents cents = 0;
    for (long d = 0; d < centDigits; ++d)
        cents =
            cents * 10 +
            (d < static_cast<long>(digits.size()) ? digits[static_cast<std::size_t>(d)] - '0' : 0);
    // centDigits is 0 for 0.005, where the 5 rounds up to one cent; below 0 the amount is under a
    // tenth of a cent and stays 0.
    if (centDigits >= 0 && centDigits < static_cast<long>(digits.size()) &&
        digits[static_cast<std::size_t>(centDigits)] >= '5')
        ++cents;
    return negative ? -cents : cents;
}

namespace {

[[noreturn]] void RefuseAmount(const std::string& amount, const RegionalSettings& regional) {
    throw EScheduleError(
        Arg(Translate("Schedule",
                      "The amount %1 is too large for a schedule: it must be less than %2."),
            {amount, FormatCents(kScheduleLimit, regional)}));
}

} // namespace

void CheckScheduleAmount(Cents amount, const RegionalSettings& regional) {
    if (amount <= -kScheduleLimit || amount >= kScheduleLimit)
        RefuseAmount(FormatCents(amount, regional), regional);
}

Cents TypedCents(std::string_view text, std::string_view decimalSeparator,
                 const RegionalSettings& regional) {
    const std::optional<Cents> cents = DecimalCents(text, decimalSeparator);
    if (!cents)
        RefuseFloatText(text);
    // Past what Cents holds the text itself says best what was asked for.
    if (*cents == std::numeric_limits<Cents>::max() || *cents == std::numeric_limits<Cents>::min())
        RefuseAmount(text::Shown(text::Trim(text, " ")), regional);
    CheckScheduleAmount(*cents, regional);
    return *cents;
}

Cents FieldCents(Extended value, const RegionalSettings& regional) {
    char text[64];
    // One digit before the point and 17 after it make 18 significant digits. An infinity or NaN
    // prints as letters, which DecimalCents does not take as a number.
    std::snprintf(text, sizeof text, "%.17Le", value);
    return TypedCents(text, ".", regional);
}

} // namespace quorbel
