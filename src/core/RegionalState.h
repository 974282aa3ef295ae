#pragma once
#include "Regional.h"

namespace quorbel {

// The regional settings in use by the whole program: set once at start-up, read
// everywhere a number is formatted or parsed. United States until set.
void SetRegionalSettings(const RegionalSettings& settings);
const RegionalSettings& Regional();

} // namespace quorbel
