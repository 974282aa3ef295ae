#include "Extended.h"

#include "Exceptions.h"

#include <cmath>
#include <cstring>

namespace quorbel {
namespace {

// With finite operands and rounding to nearest, the three trapping conditions show
// in the result alone: a NaN is an invalid operation, an infinity an overflow (or a
// division by zero where the caller says so). Checking results instead of the status
// flags keeps the checks immune to the optimiser moving operations around.
Extended Checked(Extended result) {
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

} // namespace

namespace checked {

Extended Add(Extended a, Extended b) { return Checked(a + b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b); }

Extended Div(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(a / b);
}

Extended Ln(Extended x) {
    if (x == 0)
        throw EZeroDivide();
    if (x < 0)
        throw EInvalidOp();
    return Checked(std::log(x));
}

Extended Exp(Extended x) { return Checked(std::exp(x)); }

} // namespace checked

ExtendedParts Decompose(Extended x) {
    unsigned char raw[sizeof(Extended)];
    std::memcpy(raw, &x, sizeof raw);
    ExtendedParts parts{};
    std::memcpy(&parts.significand, raw, 8);
    std::uint16_t top;
    std::memcpy(&top, raw + 8, 2);
    parts.negative = (top & 0x8000u) != 0;
    parts.exponent = static_cast<std::uint16_t>(top & 0x7FFFu);
    return parts;
}

Extended Compose(const ExtendedParts& parts) {
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &parts.significand, 8);
    const std::uint16_t top =
        static_cast<std::uint16_t>((parts.exponent & 0x7FFFu) | (parts.negative ? 0x8000u : 0u));
    std::memcpy(raw + 8, &top, 2);
    Extended x;
    std::memcpy(&x, raw, sizeof x);
    return x;
}

} // namespace quorbel
