/*
 * Finds the shortest decimal for a stored rate by trying one more digit at a time until the text
 * converts back to the same Real48. DecimalRateText then writes that result without an exponent.
 */
#include "DecimalRate.h"

#include "Convert.h"
#include "NumberFormat.h"

namespace quorbel {
namespace {

// A Real48 has 40 significant bits; 14 decimal digits always read back.
constexpr int kMostDigits = 14;

} // namespace

DecimalRate ShortestDecimal(Real48 rate) {
    if (rate.IsZero())
        return {};
    const Extended value = rate.ToExtended();
    DecimalDigits d;
    for (int precision = 1; precision <= kMostDigits; ++precision) {
        d = RoundDecimal(value, precision);
        // The digits are read as a whole number, so the exponent drops by their count: 13.2 has
        // digits "132" and exponent 2, giving "132E-1".
        const std::string text =
            d.digits + "E" + std::to_string(d.exponent - static_cast<int>(d.digits.size()));
        const std::optional<Extended> back = TryStrToFloat(text, ".");
        if (back && Real48::FromExtended(d.negative ? -*back : *back) == rate)
            break;
    }
    return {d.negative, std::stoull(d.digits), d.exponent - static_cast<int>(d.digits.size())};
}

std::string DecimalRateText(Real48 rate) {
    const DecimalRate r = ShortestDecimal(rate);
    std::string digits = std::to_string(r.digits);
    if (r.exponent >= 0) {
        digits.append(static_cast<std::size_t>(r.exponent), '0');
    } else {
        const auto places = static_cast<std::size_t>(-r.exponent);
        // Zeros go in front until one digit stands before the point: 5 with 2 places becomes
        // "005", then "0.05".
        if (digits.size() <= places)
            digits.insert(0, places - digits.size() + 1, '0');
        digits.insert(digits.size() - places, ".");
    }
    return (r.negative ? "-" : "") + digits;
}

} // namespace quorbel
