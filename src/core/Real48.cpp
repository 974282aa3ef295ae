/*
 * Converts between Extended and the six-byte real by taking the number apart into sign, exponent
 * and significand and moving the bits, without floating-point arithmetic. Going in can round, give
 * zero or raise; coming out only widens, so a value that has been stored once survives further
 * round trips unchanged.
 */
#include "Real48.h"

#include "Exceptions.h"

#include <cmath>

namespace quorbel {
namespace {

constexpr int kExtendedBias = 16383;
constexpr int kRealBias = 129;
constexpr int kDroppedBits = 64 - 40;

} // namespace

Real48 Real48::FromExtended(Extended x) {
    if (std::isnan(x))
        throw EInvalidOp();
    if (std::isinf(x))
        throw EOverflow();
    if (x == 0)
        return Real48();

    ExtendedParts parts = Decompose(x);
    if (parts.exponent == 0) // extended denormals lie far below the Real48 range
        return Real48();

    // Keep the leading 40 bits; a set first dropped bit rounds the magnitude up.
    std::uint64_t kept = parts.significand >> kDroppedBits;
    // Rebiasing turns the exponent 16383 of 1.0 into 129.
    int exponent = parts.exponent - kExtendedBias + kRealBias;
    if ((parts.significand >> (kDroppedBits - 1)) & 1u) {
        ++kept;
        // Forty one-bits rounded up give 2^40; halving that to 2^39 and raising the exponent keeps
        // the value.
        if (kept >> 40) { // carried out of the significand
            kept >>= 1;
            ++exponent;
        }
    }
    // Tested after rounding, because the carry can lift exponent 0 into the range or push 255 out
    // of it.
    if (exponent < 1)
        return Real48();
    if (exponent > 255)
        throw EOverflow();

    // The leading one bit is implied and not stored, which frees the top bit of byte 5 for the
    // sign.
    const std::uint64_t fraction = kept & ((std::uint64_t{1} << 39) - 1);
    Bytes b{};
    b[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 0; i < 5; ++i)
        b[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    if (parts.negative)
        b[5] |= 0x80u;
    return FromBytes(b);
}

Extended Real48::ToExtended() const {
    if (IsZero())
        return 0;
    std::uint64_t fraction = 0;
    for (int i = 0; i < 5; ++i)
        fraction |= std::uint64_t{bytes_[1 + i]} << (8 * i);
    // Drops the sign, which came along as bit 39 of the gathered bytes.
    fraction &= (std::uint64_t{1} << 39) - 1;
    ExtendedParts parts;
    parts.negative = (bytes_[5] & 0x80u) != 0;
    parts.exponent = static_cast<std::uint16_t>(bytes_[0] - kRealBias + kExtendedBias);
    parts.significand = ((std::uint64_t{1} << 39) | fraction) << kDroppedBits;
    return Compose(parts);
}

} // namespace quorbel
