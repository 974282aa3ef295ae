#pragma once
#include "Extended.h"

#include <array>
#include <cstdint>

namespace quorbel {

// The six-byte real in which money values are kept: byte 0 the exponent (bias 129, 0
// means zero), bytes 1..5 a 39-bit fraction, least significant byte first, and the sign
// in the top bit of byte 5. Values are only stored in it; arithmetic runs in Extended.
class Real48 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr Real48() = default;
    static constexpr Real48 FromBytes(Bytes bytes) {
        Real48 r;
        r.bytes_ = bytes;
        return r;
    }

    // Rounds to the nearest Real48, halves away from zero on the first dropped bit.
    // Values below the smallest Real48 become zero; values above the largest raise
    // EOverflow, as does infinity; a NaN raises EInvalidOp.
    static Real48 FromExtended(Extended x);

    // Exact.
    Extended ToExtended() const;

    constexpr const Bytes& bytes() const { return bytes_; }
    constexpr bool IsZero() const { return bytes_[0] == 0; }

    friend constexpr bool operator==(const Real48& a, const Real48& b) {
        // Any zero exponent is zero, whatever the other bytes hold.
        return (a.IsZero() && b.IsZero()) || a.bytes_ == b.bytes_;
    }

private:
    static constexpr int kExtendedBias = 16383;
    static constexpr int kBias = 129;
    static constexpr int kDroppedBits = 64 - 40;
    static constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

    Bytes bytes_{};
};

// Inline: the table converts a few hundred values per build.
inline Real48 Real48::FromExtended(Extended x) {
    checked::Result(x);
    const ExtendedParts parts = Decompose(x);
    if (parts.exponent == 0) // zero, or an extended denormal far below the range
        return Real48();

    // Keep the leading 40 bits; a set first dropped bit rounds the magnitude up.
    std::uint64_t kept = parts.significand >> kDroppedBits;
    int exponent = parts.exponent - kExtendedBias + kBias;
    if ((parts.significand >> (kDroppedBits - 1)) & 1u) {
        ++kept;
        if (kept >> 40) { // carried out of the significand
            kept >>= 1;
            ++exponent;
        }
    }
    if (exponent < 1)
        return Real48();
    if (exponent > 255)
        checked::RaiseOverflow();

    const std::uint64_t fraction = (kept & kFractionMask) | (parts.negative ? 1ull << 39 : 0);
    Bytes b;
    b[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 0; i < 5; ++i)
        b[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(fraction >> (8 * i));
    return FromBytes(b);
}

inline Extended Real48::ToExtended() const {
    if (IsZero())
        return 0;
    std::uint64_t fraction = 0;
    for (int i = 0; i < 5; ++i)
        fraction |= std::uint64_t{bytes_[static_cast<std::size_t>(1 + i)]} << (8 * i);
    ExtendedParts parts;
    parts.negative = (fraction >> 39) != 0;
    parts.exponent = static_cast<std::uint16_t>(bytes_[0] - kBias + kExtendedBias);
    parts.significand = ((std::uint64_t{1} << 39) | (fraction & kFractionMask)) << kDroppedBits;
    return Compose(parts);
}

} // namespace quorbel
