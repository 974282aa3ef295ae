/*
 * Turns typed text into extended floating-point numbers and 32-bit integers, independent of the
 * process locale. TryStrToFloat checks the text character by character while copying it into a
 * plain C-form string, which strtold_l then converts under a fixed C locale. StrToFloat wraps it
 * and leaves refused text to RefuseFloatText, which throws; StrToInt runs its own digit loop and
 * throws its own message.
 */
#include "Convert.h"

#include "Exceptions.h"
#include "Text.h"
#include "Translate.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace quorbel {
namespace {

using text::IsDigit;

std::string_view TrimBlanks(std::string_view s) {
    return text::Trim(s, " ");
}

// strtold follows the process locale, which the GUI toolkit sets from the environment;
// the text handed to it is always in the C form.
locale_t CLocale() {
    // Created at the first call and kept for the life of the process, so conversions share one
    // locale object.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// A line break or NUL in the text must not cut the message short or split it.

} // namespace

std::optional<Extended> TryStrToFloat(std::string_view text, std::string_view decimalSeparator) {
    std::string_view s = TrimBlanks(text);
    std::string plain;
    plain.reserve(s.size() + 2);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        plain += s[i++];

    bool mantissa = false;
    while (i < s.size() && IsDigit(s[i])) {
        plain += s[i++];
        mantissa = true;
    }
    // With separator "," the text "1,5" is copied as "1.5". An empty separator is skipped, since
    // starts_with would match it anywhere and insert a point.
    if (!decimalSeparator.empty() && s.substr(i).starts_with(decimalSeparator)) {
        i += decimalSeparator.size();
        plain += '.';
        mantissa = true;
        while (i < s.size() && IsDigit(s[i]))
            plain += s[i++];
    }
    if (!mantissa)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            plain += s[i++];
        bool exponent = false;
        while (i < s.size() && IsDigit(s[i])) {
            plain += s[i++];
            exponent = true;
        }
        if (!exponent)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;

    // "." and "-." carry no digits; give strtold a digit to read.
    if (plain.back() == '.' && (plain.size() == 1 || !IsDigit(plain[plain.size() - 2])))
        plain += '0';
    errno = 0;
    char* end = nullptr;
    const Extended value = strtold_l(plain.c_str(), &end, CLocale());
    // An exponent too large, as in 1e5000, comes back as infinity and is refused; one too small
    // gives zero or a tiny value and is accepted.
    if (end != plain.c_str() + plain.size() || std::isinf(value) || std::isnan(value))
        return std::nullopt;
    return value;
}

Extended StrToFloat(std::string_view text, std::string_view decimalSeparator) {
    if (auto value = TryStrToFloat(text, decimalSeparator))
        return *value;
    RefuseFloatText(text);
}

void RefuseFloatText(std::string_view text) {
    throw EConvertError(
        Arg(Translate("Convert", "'%1' is not a valid floating point value"), {text::Shown(text)}));
}

std::int32_t StrToInt(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long value = 0;
    bool digits = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        value = value * 10 + (s[i] - '0');
        digits = true;
        // Stopping here keeps long digit strings from overflowing long long. The break leaves i on
        // a digit, so the check below refuses the text. The bound is one above the positive
        // maximum because -2147483648 is valid and its sign is applied later.
        if (value > 2147483648LL)
            break;
    }
    if (negative)
        value = -value;
    if (!digits || i != s.size() || value > 2147483647LL || value < -2147483648LL)
        throw EConvertError(
            Arg(Translate("Convert", "'%1' is not a valid integer value"), {text::Shown(text)}));
    return static_cast<std::int32_t>(value);
}

} // namespace quorbel
