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
    Bytes bytes_{};
};

} // namespace quorbel
