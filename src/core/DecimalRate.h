#pragma once
#include "Real48.h"

#include <cstdint>
#include <string>

namespace quorbel {

// A rate as the person reads it: digits x 10^exponent, the shortest decimal that reads
// back as the stored Real48 (13.2 for 13.2; a third of a point keeps every digit it has).
struct DecimalRate {
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
};

DecimalRate ShortestDecimal(Real48 rate);

// The shortest decimal in plain notation with ".": "13.2", "8.416666666667", "-0.1".
std::string DecimalRateText(Real48 rate);

} // namespace quorbel
