#include "Payment.h"

namespace quorbel {

Real48 CalcPayment(std::int32_t Months, Real48 Principal, Real48 MonthlyRate) {
    if (Months == 0)
        return Real48();
    const Extended principal = Principal.ToExtended();
    const Extended rate = MonthlyRate.ToExtended();
    const Extended months = Months;
    if (rate == 0)
        return Real48::FromExtended(checked::Div(principal, months));

    // (1 + r)^-n, stored as Real48 before it is subtracted from 1.
    const Extended d = checked::Exp(checked::Mul(checked::Ln(checked::Add(1, rate)), -months));
    const Real48 d48 = Real48::FromExtended(d);
    const Extended n = checked::Mul(principal, rate);
    return Real48::FromExtended(checked::Div(n, checked::Sub(1, d48.ToExtended())));
}

} // namespace quorbel
