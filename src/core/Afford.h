#pragma once
#include "PaymentTable.h"
#include "PeriodicRate.h"
#include "Real48.h"
#include "Regional.h"
#include "Schedule.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// The terms in years of the table of what a budget buys, one row each.
inline constexpr std::array<int, 5> kAffordTerms = {10, 15, 20, 25, 30};

// The monthly payment the table shows for a loan of `loan` cents: the table's own
// arithmetic and rounding. Empty when it reaches kScheduleLimit; math errors reach the caller.
std::optional<Cents> TablePayment(Cents loan, std::int32_t months, Real48 rate,
                                  const RegionalSettings& regional);

// The largest loan in whole cents, below kScheduleLimit, whose payment as the table shows it
// is at most `budget`: a bisection over whole cents on TablePayment. 0 when none is; empty
// when the budget also covers the largest loan below kScheduleLimit, so that it buys more
// than any loan the program handles.
std::optional<Cents> LargestLoan(Cents budget, std::int32_t months, Real48 rate,
                                 const RegionalSettings& regional);
// The same for the payments of any convention.
std::optional<Cents> LargestLoan(Cents budget, const LevelPayments& payments);

// A lender's rule on what of a gross monthly income the loan may take: "28/36" allows 28 % for
// housing and 36 % for all debts, the lower of the two; "35" (or any percent) allows that
// much for all debts.
struct LenderRule {
    std::string text;
    std::optional<Extended> housing; // percent of income for housing alone
    Extended debts = 0;              // percent of income for housing and other debts
};
std::optional<LenderRule> ParseLenderRule(std::string_view text);

// What a rule gives a budget: the housing it allows, less the costs of owning paid beside
// the loan's payment, is the payment to spend.
struct RuleBudget {
    std::string rule;
    Cents income = 0;
    Cents debts = 0;   // other debts a month
    Cents allowed = 0; // for housing under the rule, after the other debts
    Cents costs = 0;   // escrow, HOA and mortgage insurance a month
};
RuleBudget MakeRuleBudget(const LenderRule& rule, Cents income, Cents debts, Cents costs);

// A month's amount as one payment of `frequency`, the same money over a year (12 months to
// 24, 26 or 52 payments): a budget rounds down, so the payments never take more than the month
// allows; a cost rounds up, so it is never left short. Both take a month's amount of 0 or more.
Cents BudgetPerPayment(Cents monthly, Frequency frequency);
Cents CostPerPayment(Cents monthly, Frequency frequency);

struct Affordability {
    std::optional<RuleBudget> rule; // how the budget was found, when by a rule
    Cents budget = 0;               // a payment of the frequency
    int years = 0;
    Frequency frequency = Frequency::Monthly;
    Compounding compounding = Compounding::Payment;
    Real48 rate;
    Cents loan = 0;
    std::array<Real48, 7> rates; // the table's columns
    // [term][rate]; empty on a math error or where the budget buys more than the largest loan
    std::array<std::array<std::optional<Cents>, 7>, 5> loans;
};

// What `budget` buys for the term and rates of a table with these inputs (its loan is not
// used): the largest loan at the entered rate and term, and at the seven column rates for
// each of kAffordTerms. Raises EScheduleError for a budget below a cent or at kScheduleLimit
// and above, a term that is not 1 to 100 whole years, a budget that buys nothing or one that
// buys more than the largest loan at the entered rate and term, and EMathError where the
// table's arithmetic fails for the entered rate and term. The payments are of `frequency`,
// the rate compounded as `compounding` says.
Affordability Afford(Cents budget, const TableInputs& table, const RegionalSettings& regional,
                     Frequency frequency = Frequency::Monthly,
                     Compounding compounding = Compounding::Payment);

} // namespace quorbel
