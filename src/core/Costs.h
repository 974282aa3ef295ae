#pragma once
#include "Regional.h"
#include "Schedule.h"

#include <optional>
#include <vector>

namespace quorbel {

// What owning the home costs besides the loan's payment, in cents.
struct OwnershipCosts {
    Cents tax = 0;               // property tax, a year
    Cents insurance = 0;         // homeowner's insurance, a year
    Cents hoa = 0;               // homeowners' association dues, a month
    Cents mi = 0;                // mortgage insurance, a month
    std::optional<Cents> price;  // the home's original value, which ends the mortgage insurance
    std::optional<int> miMonths; // or the number of payments that carry it
    bool Any() const { return tax > 0 || insurance > 0 || hoa > 0 || mi > 0; }
};

// Payments carrying mortgage insurance, then those without.
struct CostPhase {
    int first = 0; // payment numbers, from 1
    int last = 0;
    bool mi = false;
    Cents total = 0; // the monthly payment, extra amount, escrow, HOA and insurance of each
};

// The monthly cost of owning, payment by payment: the schedule's rows with what is paid
// beside them.
struct CostSchedule {
    OwnershipCosts costs;
    Cents escrow = 0;   // tax and homeowner's insurance, a twelfth of each a month
    int miPayments = 0; // the payments that carry mortgage insurance, from the first
    std::vector<CostPhase> phases;

    Cents MiOf(int month) const { return month <= miPayments ? costs.mi : 0; }
    // A month's payment with the insurance, escrow and HOA paid with it.
    Cents TotalOf(int month, Cents payment) const {
        return payment + MiOf(month) + escrow + costs.hoa;
    }
};

// Tax and homeowner's insurance a month: a twelfth of each, to the cent.
Cents MonthlyEscrow(const OwnershipCosts& costs);
// What is paid a month beside the loan's payment: the escrow, HOA dues and mortgage insurance.
Cents MonthlyBeside(const OwnershipCosts& costs);

// The payments that carry mortgage insurance: --mi-months of them, or up to and including
// the first whose balance on the original schedule (the monthly payment alone, without extra
// or one-time payments) is at or below 78 % of the home's original value, none when the
// loan starts there; never beyond the payoff. Raises EScheduleError for mortgage insurance
// without the home's value or a number of months.
int MortgageInsurancePayments(const Schedule& schedule, const OwnershipCosts& costs,
                              const RegionalSettings& regional);

CostSchedule MakeCostSchedule(const Schedule& schedule, const OwnershipCosts& costs,
                              const RegionalSettings& regional);

} // namespace quorbel
