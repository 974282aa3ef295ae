/*
 * Turns a numeric field's value into the text it shows, filters that text while it is edited, and
 * reads it back as a number. FormatText scales and rounds the value, then hands it to the number
 * formatter; UnformatText reduces the shown text to digits and separators for editing, FilterKey
 * judges typed characters against it, and ParseText gives the number. FilterNumberText is the
 * shared sieve of UnformatText, ParseText and PlainText, each with its own allowed set. No state
 * is kept between calls: text, value and regional settings come in as arguments.
 */
#include "NumEditText.h"

#include "Convert.h"
#include "Exceptions.h"
#include "NumberFormat.h"
#include "Text.h"
#include "Translate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace quorbel {
namespace {

using text::CharCount;
using text::CharLength;
using text::FirstChars;
using text::IsDigit;

constexpr std::size_t kMaxParsedLength = 80;
constexpr std::size_t kMaxMessageLength = 80;
constexpr int kGeneralPrecision = 15;
// How far a scaled value may lie from a whole number through binary error alone: the
// values the program keeps are Real48s, good to one part in 2^40.
constexpr Extended kScalingError = 0x1p-39L;

bool Contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

// Toward zero; a value that falls just short of a whole number only through binary
// error (8.15 is held a hair below 8.15, so 1000 x 8.15 below 8150) is that number.
Extended TruncateScaled(Extended scaled) {
    const Extended nearest = std::nearbyint(scaled);
    // The tolerance is relative: near 8150 it is about 1.5e-8, so 8149.999999999 becomes 8150
    // while 8149.9 is still cut to 8149.
    if (std::fabs(scaled - nearest) <= std::fabs(scaled) * kScalingError)
        return nearest;
    return std::trunc(scaled);
}

} // namespace

CharSet DigitsAnd(std::initializer_list<std::string_view> extra) {
    CharSet set;
    for (char c = '0'; c <= '9'; ++c)
        set.emplace_back(1, c);
    for (std::string_view e : extra)
        if (!e.empty())
            set.emplace_back(e);
    return set;
}

std::string FilterNumberText(std::string_view text, const CharSet& allowed) {
    if (text.empty())
        return {};
    // Only the ends count, so "12-" gives "-12" while the inner dash of "1-2" is dropped unless
    // `allowed` lists it.
    const bool negative = text.front() == '-' || text.back() == '-';
    // Longest first, so a separator of several characters wins over a shorter one.
    std::vector<std::string_view> byLength(allowed.begin(), allowed.end());
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    std::string kept = negative ? "-" : "";
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const auto match = std::find_if(byLength.begin(), byLength.end(), [&](std::string_view a) {
            return !a.empty() && rest.starts_with(a);
        });
        if (match != byLength.end()) {
            kept += *match;
            at += match->size();
        } else {
            // Skips a whole UTF-8 character, so that its later bytes are not tested as characters
            // of their own.
            at += CharLength(text, at);
        }
    }
    return kept;
}

Real48 PowerOfTen(int n) {
    // Rounding to the 40-bit significand of a Real48 absorbs the last-bit error of logarithm and
    // exponential, so n = 2 gives exactly 100.
    return Real48::FromExtended(checked::Exp(checked::Mul(n, checked::Ln(10))));
}

namespace numedit {

std::string FormatText(Extended value, const DisplayForm& form, const RegionalSettings& regional) {
    std::optional<Extended> p;
    try {
        p = PowerOfTen(form.decimals).ToExtended();
    } catch (const EOverflow&) {
        // Too many places to scale by: the value is shown unrounded.
    }
    Extended v = form.numericType == ntPercentage ? checked::Mul(value, 100) : value;
    if (p) {
        const Extended scaled = checked::Mul(*p, v);
        const Extended whole = form.useRounding ? std::nearbyint(scaled) : TruncateScaled(scaled);
        // The scaled value must fit 32 signed bits, which with 2 decimals reaches up to
        // 21474836.47; beyond that v stays unscaled and the formatter's own rounding decides.
        // Within it, 2.5 with 0 decimals and rounding on becomes 2, the even neighbour.
        if (whole >= INT32_MIN && whole <= INT32_MAX)
            v = checked::Div(whole, *p);
    }
    if (!std::isfinite(v))
        throw EInvalidOp();
    switch (form.numericType) {
    case ntCurrency:
        return FormatCurrency(v, form.digits, form.decimals, regional);
    case ntPercentage:
        return FormatFixed(v, form.digits, form.decimals, regional) + "%";
    case ntGeneral:
        break;
    }
    // An empty negative or zero mask leaves an empty section, for which FormatFloat uses the
    // positive one.
    return FormatFloat(v, form.positiveMask + ";" + form.negativeMask + ";" + form.zeroMask,
                       regional);
}

std::string UnformatText(std::string_view shown, Extended value, const RegionalSettings& regional) {
    std::string text =
        FilterNumberText(shown, DigitsAnd({regional.decimalSeparator, regional.thousandSeparator}));
    // A negative value may be shown without a dash at either end, as in "(5.00)", so the sign is
    // taken from the value.
    if (value < 0 && !text.starts_with('-'))
        text.insert(0, "-");
    return text;
}

KeyVerdict FilterKey(std::string_view text, std::string_view typed,
                     const RegionalSettings& regional) {
    // An empty string would match an empty regional separator below.
    if (typed.empty())
        return {};
    // Tested before the thousand separator, so if both are the same character the once-only rule
    // wins.
    if (typed == regional.decimalSeparator) {
        if (Contains(text, typed))
            return {};
        return {true, true};
    }
    if (typed == "-") {
        if (Contains(text, typed))
            return {};
        return {true, true};
    }
    const bool digit = typed.size() == 1 && IsDigit(typed[0]);
    if (digit || typed == "\b" || typed == regional.thousandSeparator)
        return {true, false};
    return {};
}

Extended ParseText(std::string_view text, const RegionalSettings& regional) {
    const std::string filtered = FilterNumberText(text, DigitsAnd({regional.decimalSeparator}));
    // Thousand separators are already gone here: "1,234.5" with "." as the decimal separator reads
    // as 1234.5.
    const std::string_view s = FirstChars(filtered, kMaxParsedLength);
    if (s.empty())
        return 0;
    return StrToFloat(s, regional.decimalSeparator);
}

bool InRange(Extended x, Extended min, Extended max) {
    return x >= min && x <= max;
}

std::string RangeMessage(Extended min, Extended max, const RegionalSettings& regional) {
    const std::string message = Arg(Translate("NumEdit", "Value must be between %1 and %2"),
                                    {FormatGeneral(min, kGeneralPrecision, regional),
                                     FormatGeneral(max, kGeneralPrecision, regional)});
    return std::string(FirstChars(message, kMaxMessageLength));
}

double RoundedValue(Extended value) {
    if (value > -1.7e308L && value < 1.7e308L)
        return static_cast<double>(std::nearbyint(value));
    return 0;
}

std::int16_t SmallIntValue(Extended value, bool useRounding) {
    // The exclusive bounds leave room for rounding: 32766.7 becomes 32767 and still fits.
    // Not-a-number fails both comparisons and gives 0 without reaching the cast.
    if (value > -32768 && value < 32767)
        return static_cast<std::int16_t>(useRounding ? std::nearbyint(value) : std::trunc(value));
    return 0;
}

std::int32_t LongIntValue(Extended value, bool useRounding) {
    if (value > -2147483647.0L && value < 2147483647.0L)
        return static_cast<std::int32_t>(useRounding ? std::nearbyint(value) : std::trunc(value));
    return 0;
}

Real48 RealValue(Extended value) {
    if (value > -1.7e38L && value < 1.7e38L)
        return Real48::FromExtended(value);
    return {};
}

std::string PlainText(std::string_view shown, Extended value) {
    // Keeps both marks whatever the region, unlike UnformatText.
    std::string text = FilterNumberText(shown, DigitsAnd({",", "."}));
    if (value < 0 && !text.starts_with('-'))
        text.insert(0, "-");
    return text;
}

} // namespace numedit
} // namespace quorbel
