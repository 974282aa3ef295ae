#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

namespace quorbel {

// 80-bit x87 extended precision, the type all calculations run in.
using Extended = long double;
static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64,
              "Extended must be the x87 80-bit type");

// Checked extended arithmetic. Invalid operation, division by zero and overflow raise
// EInvalidOp, EZeroDivide and EOverflow; underflow and inexact results are no errors.
// The operands must be finite. Inline, so values stay in the x87 registers.
namespace checked {

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// With finite operands and rounding to nearest, the trapping conditions show in the
// result alone: a NaN is an invalid operation, an infinity an overflow. Checking
// results rather than status flags keeps the checks immune to the optimiser moving
// operations around.
inline Extended Result(Extended r) {
    if (std::isnan(r))
        RaiseInvalidOp();
    if (std::isinf(r))
        RaiseOverflow();
    return r;
}

inline Extended Add(Extended a, Extended b) {
    return Result(a + b);
}
inline Extended Sub(Extended a, Extended b) {
    return Result(a - b);
}
inline Extended Mul(Extended a, Extended b) {
    return Result(a * b);
}

inline Extended Div(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0)
            RaiseInvalidOp();
        RaiseZeroDivide();
    }
    return Result(a / b);
}

// The logarithm and exponential come straight from the x87 instructions, in full
// extended precision and several times faster than the library routines.
inline Extended Ln(Extended x) {
    if (x == 0)
        RaiseZeroDivide();
    if (!(x > 0))
        RaiseInvalidOp();
    Extended r;
    // ln x = ln 2 x log2 x
    asm("fldln2\n\t"
        "fxch %%st(1)\n\t"
        "fyl2x"
        : "=t"(r)
        : "0"(x));
    return Result(r);
}

inline Extended Exp(Extended x) {
    if (std::isnan(x))
        RaiseInvalidOp();
    Extended r;
    // e^x = 2^t with t = x log2 e, split into a whole part (fscale) and a fraction (f2xm1).
    asm("fldl2e\n\t"
        "fmulp\n\t"
        "fld %%st(0)\n\t"
        "frndint\n\t"
        "fsubr %%st, %%st(1)\n\t"
        "fxch %%st(1)\n\t"
        "f2xm1\n\t"
        "fld1\n\t"
        "faddp\n\t"
        "fscale\n\t"
        "fstp %%st(1)"
        : "=t"(r)
        : "0"(x));
    return Result(r);
}

} // namespace checked

// The sign, biased exponent and explicit 64-bit significand of an extended value.
struct ExtendedParts {
    bool negative;
    std::uint16_t exponent; // bias 16383
    std::uint64_t significand;
};
inline ExtendedParts Decompose(Extended x) {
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

inline Extended Compose(const ExtendedParts& parts) {
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &parts.significand, 8);
    const auto top =
        static_cast<std::uint16_t>((parts.exponent & 0x7FFFu) | (parts.negative ? 0x8000u : 0u));
    std::memcpy(raw + 8, &top, 2);
    Extended x;
    std::memcpy(&x, raw, sizeof x);
    return x;
}

} // namespace quorbel
