#pragma once
#include <cstdint>

namespace quorbel {

// 80-bit x87 extended precision, the type all calculations run in.
using Extended = long double;
static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64,
              "Extended must be the x87 80-bit type");

// Checked extended arithmetic. Invalid operation, division by zero and overflow raise
// EInvalidOp, EZeroDivide and EOverflow; underflow and inexact results are no errors.
// The operands must be finite.
namespace checked {
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Ln(Extended x);
Extended Exp(Extended x);
} // namespace checked

// The sign, biased exponent and explicit 64-bit significand of an extended value.
struct ExtendedParts {
    bool negative;
    std::uint16_t exponent; // bias 16383
    std::uint64_t significand;
};
ExtendedParts Decompose(Extended x);
Extended Compose(const ExtendedParts& parts);

} // namespace quorbel
