#pragma once
#include "Extended.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorbel {

// Text to number: blanks around, an optional sign, digits with at most one
// `decimalSeparator` (at least one digit or the separator), then an optional exponent
// ("E" or "e", optional sign, digits). Nothing else. Decimal text converts to the
// nearest extended value; text beyond the extended range does not convert.
std::optional<Extended> TryStrToFloat(std::string_view text, std::string_view decimalSeparator);

// As above; raises EConvertError "'<text>' is not a valid floating point value".
Extended StrToFloat(std::string_view text, std::string_view decimalSeparator);
// Raises that error for `text`.
[[noreturn]] void RefuseFloatText(std::string_view text);

// Blanks around, an optional sign and decimal digits within the signed 32-bit range;
// raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

} // namespace quorbel
