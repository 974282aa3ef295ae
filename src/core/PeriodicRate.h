#pragma once
#include "DecimalRate.h"
#include "LoanTerms.h"
#include "Payment.h"

#include <optional>

namespace quorbel {

// A factor worked to 40 decimal places, by which amounts of money are multiplied fast: the
// periodic rate of a compounded convention and the annuity factors.
class FixedFactor {
public:
    FixedFactor() = default;
    // The factor's decimal text ("0.00901...", "-1.5"); digits past the 40th place are dropped.
    explicit FixedFactor(const std::string& decimal);
    // amount x factor to the cent, halves away from zero; empty when it reaches kScheduleLimit.
    std::optional<Cents> Times(Cents amount) const;
    bool IsZero() const { return high_ == 0 && low_ == 0; }

private:
    __extension__ typedef unsigned __int128 u128;
    bool negative_ = false;
    u128 high_ = 0; // the first 20 places and the whole part
    u128 low_ = 0;  // places 21 to 40, below 10^20
};

// balance x rate / (100 x paymentsPerYear) worked out exactly on the decimal rate, rounded
// to the cent, halves away from zero; empty when its size reaches kScheduleLimit.
std::optional<Cents> DecimalInterest(Cents balance, const DecimalRate& rate, int paymentsPerYear);

// The rate of one payment period of an annual rate under a convention. Where the rate is
// compounded with the payment (or as often as it is paid) it is the decimal rate divided
// exactly; otherwise (1 + R / (100 m))^(m / P) - 1, worked to 50 significant digits.
class PeriodicRate {
public:
    PeriodicRate(Real48 annual, Compounding compounding, int paymentsPerYear);

    // One period's interest on `balance`, to the cent, halves away from zero; empty when it
    // reaches kScheduleLimit.
    std::optional<Cents> Interest(Cents balance) const;
    // The periodic rate in plain decimal text, to 45 places.
    const std::string& Text() const { return text_; }
    Real48 Annual() const { return annual_; }
    int PaymentsPerYear() const { return paymentsPerYear_; }
    // The monthly rate compounded with the payment: the table's convention.
    bool IsTable() const { return table_; }

private:
    Real48 annual_;
    int paymentsPerYear_ = 12;
    bool table_ = false;
    bool exact_ = false; // a decimal divided by 100 x paymentsPerYear
    DecimalRate decimal_;
    FixedFactor factor_;
    std::string text_;
};

// The level payment of `periods` payments on a loan at one periodic rate. At the table's
// convention it is the table's arithmetic and rounding; otherwise the exact annuity, rounded
// half away from zero to the cent. Made once, it gives the payment of any loan fast.
class LevelPayments {
public:
    // Raises the table's math errors (EMathError) where its arithmetic fails.
    LevelPayments(const PeriodicRate& rate, std::int32_t periods);
    // The exact level payment of `months` monthly payments at the convention's monthly rate,
    // divided by `parts`: what an accelerated bi-weekly (2) or weekly (4) payment pays.
    static LevelPayments Accelerated(Real48 annual, Compounding compounding, std::int32_t months,
                                     int parts);
    // Empty when the payment reaches kScheduleLimit.
    std::optional<Cents> For(Cents loan) const;

private:
    LevelPayments() = default;

    std::optional<LevelPayment> table_;
    std::int32_t periods_ = 0;
    bool noInterest_ = false;
    FixedFactor factor_;
};

// The level payments of `periods` payments at a convention, the accelerated ones among them.
// Raises the table's math errors.
LevelPayments TermPayments(Real48 annual, Frequency frequency, Compounding compounding,
                           std::int32_t periods);

// loan x (rate + initial repayment) / (100 x paymentsPerYear), rounded half away from zero
// to the cent.
std::optional<Cents> InitialRepaymentPayment(Cents loan, Real48 annual, Real48 repayment,
                                             int paymentsPerYear);

} // namespace quorbel
