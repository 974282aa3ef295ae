/*
 * Works out what is paid beside a loan's payment and how long mortgage insurance is part of it.
 * MakeCostSchedule takes a finished schedule, fixes the monthly escrow and the number of insured
 * payments, then totals each phase through CostSchedule::TotalOf. MortgageInsurancePayments may
 * build a second schedule without extra payments to find where the insurance ends.
 */
#include "Costs.h"

#include "Translate.h"

#include <algorithm>

namespace quorbel {
namespace {

// A twelfth of a year's amount, to the cent, halves away from zero.
Cents Monthly(Cents yearly) {
    // Adding half the divisor rounds to the nearest cent: 1002 gives 1008 / 12 = 84, 1001 gives
    // 1007 / 12 = 83.
    return (yearly + 6) / 12;
}

} // namespace

Cents MonthlyEscrow(const OwnershipCosts& costs) {
    // Each part is rounded on its own: two yearly amounts of 1002 give 168, not the 167 of their
    // sum.
    return Monthly(costs.tax) + Monthly(costs.insurance);
}

Cents MonthlyBeside(const OwnershipCosts& costs) {
    return MonthlyEscrow(costs) + costs.hoa + costs.mi;
}

int MortgageInsurancePayments(const Schedule& schedule, const OwnershipCosts& costs,
                              const RegionalSettings& regional) {
    if (costs.mi == 0)
        return 0;
    const int payments = schedule.totals.payments;
    if (costs.miMonths)
        return std::min(*costs.miMonths, payments);
    if (!costs.price)
        throw EScheduleError(Translate(
            "Costs", "Mortgage insurance needs the home's value or the number of its months."));
    // balance <= 78 % of the value, in whole cents.
    const auto reached = [&](Cents balance) {
        return balance * 100 <= *costs.price * 78;
    };
    if (reached(schedule.inputs.loan))
        return 0;
    LoanTerms original = schedule.inputs;
    // Extra and one-time payments are taken off a copy, so they do not bring forward the month
    // that meets the balance test.
    original.extra = 0;
    original.lumps.clear();
    const Schedule scheduled = MakeSchedule(original, regional);
    const auto first = std::find_if(scheduled.rows.begin(), scheduled.rows.end(),
                                    [&](const ScheduleRow& row) { return reached(row.balance); });
    return std::min(first->month, payments);
}

CostSchedule MakeCostSchedule(const Schedule& schedule, const OwnershipCosts& costs,
                              const RegionalSettings& regional) {
    CostSchedule cost;
    cost.costs = costs;
    cost.escrow = MonthlyEscrow(costs);
    cost.miPayments = MortgageInsurancePayments(schedule, costs, regional);
    const Cents monthly = schedule.inputs.payment + schedule.inputs.extra;
    const int payments = schedule.totals.payments;
    // TotalOf reads costs, escrow and miPayments, so these must be set first. With no insured
    // payments, or with insurance up to the payoff, a single phase results.
    if (cost.miPayments > 0)
        cost.phases.push_back({1, cost.miPayments, true, cost.TotalOf(1, monthly)});
    if (cost.miPayments < payments)
        cost.phases.push_back(
            {cost.miPayments + 1, payments, false, cost.TotalOf(payments, monthly)});
    return cost;
}

} // namespace quorbel
