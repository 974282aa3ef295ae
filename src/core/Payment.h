#pragma once
#include "Real48.h"

#include <cstdint>

namespace quorbel {

// The level monthly payment that repays Principal in Months instalments at MonthlyRate
// (a fraction per month). Math errors reach the caller.
Real48 CalcPayment(std::int32_t Months, Real48 Principal, Real48 MonthlyRate);

// The same payment for one month count and rate and any number of principals: the
// discount factor (1 + r)^-n, which does not depend on the principal, is worked out
// once. Each payment is bit for bit what CalcPayment gives, and fails the same way.
class LevelPayment {
public:
    LevelPayment(std::int32_t Months, Real48 MonthlyRate);
    Real48 For(Real48 Principal) const;

private:
    enum class Kind { NoMonths, NoInterest, Annuity };
    Kind kind_;
    Extended months_;
    Extended rate_;
    Extended discount_; // 1 - D48
};

} // namespace quorbel
