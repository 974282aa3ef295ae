#pragma once
#include <cstdint>

namespace quorbel {

// How a field or a report label places its text across its box.
enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

} // namespace quorbel
