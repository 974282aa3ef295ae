/*
 * Works out level payments in two steps: the constructor picks the case and prepares the discount
 * for a rate, then For() applies it to a principal. At rate 0.1 for one month the discount is
 * about 0.0909, so 1000 gives 100 / 0.0909, about 1100.
 */
#include "Payment.h"

namespace quorbel {

LevelPayment::LevelPayment(std::int32_t Months, Real48 MonthlyRate)
    : kind_(Kind::Annuity), months_(Months), rate_(MonthlyRate.ToExtended()), discount_(0) {
    // Tested before the rate, so zero months pay zero and For() never divides by a zero month
    // count.
    if (Months == 0) {
        kind_ = Kind::NoMonths;
    } else if (rate_ == 0) {
        kind_ = Kind::NoInterest;
    } else {
        // (1 + r)^-n, stored as Real48 before it is subtracted from 1.
        const Extended d =
            checked::Exp(checked::Mul(checked::Ln(checked::Add(1, rate_)), -months_));
        discount_ = checked::Sub(1, Real48::FromExtended(d).ToExtended());
    }
}

Real48 LevelPayment::For(Real48 Principal) const {
    switch (kind_) {
    case Kind::NoMonths:
        return Real48();
    case Kind::NoInterest:
        return Real48::FromExtended(checked::Div(Principal.ToExtended(), months_));
    case Kind::Annuity:
        break;
    }
    const Extended n = checked::Mul(Principal.ToExtended(), rate_);
    return Real48::FromExtended(checked::Div(n, discount_));
}

Real48 CalcPayment(std::int32_t Months, Real48 Principal, Real48 MonthlyRate) {
    return LevelPayment(Months, MonthlyRate).For(Principal);
}

} // namespace quorbel
