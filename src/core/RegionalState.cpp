/*
 * Keeps one settings object, created with the United States values on first use; the getter's
 * reference shows later changes too.
 */
#include "RegionalState.h"

namespace quorbel {
namespace {

RegionalSettings& Current() {
    static RegionalSettings settings = RegionalSettings::UnitedStates();
    return settings;
}

} // namespace

void SetRegionalSettings(const RegionalSettings& settings) {
    Current() = settings;
}

const RegionalSettings& Regional() {
    return Current();
}

} // namespace quorbel
