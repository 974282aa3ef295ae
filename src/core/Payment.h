#pragma once
#include "Real48.h"

#include <cstdint>

namespace quorbel {

// The level monthly payment that repays Principal in Months instalments at MonthlyRate
// (a fraction per month). Math errors reach the caller.
Real48 CalcPayment(std::int32_t Months, Real48 Principal, Real48 MonthlyRate);

} // namespace quorbel
