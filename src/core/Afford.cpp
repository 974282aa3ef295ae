/*
 * Finds the largest loan a payment can carry by trying loan amounts against the payment
 * arithmetic, not by inverting a formula. Afford checks the budget and the term, takes the rates
 * from the table's axes, then runs the search for the entered rate and term and for the cells of a
 * grid. The lender rule and the per-payment conversions belong to the step before: they turn a
 * month's income and costs into the budget Afford is given.
 */
#include "Afford.h"

#include "Convert.h"
#include "Money.h"
#include "NumberFormat.h"
#include "Payment.h"
#include "Translate.h"

#include <algorithm>
#include <cmath>

namespace quorbel {

std::optional<Cents> TablePayment(Cents loan, std::int32_t months, Real48 rate,
                                  const RegionalSettings&) {
    return LevelPayments(PeriodicRate(rate, Compounding::Payment, 12), months).For(loan);
}

std::optional<Cents> LargestLoan(Cents budget, std::int32_t months, Real48 rate,
                                 const RegionalSettings&) {
    return LargestLoan(budget, LevelPayments(PeriodicRate(rate, Compounding::Payment, 12), months));
}

std::optional<Cents> LargestLoan(Cents budget, const LevelPayments& payments) {
    // The payment never falls as the loan grows: keep lo within the budget and hi beyond it
    // (or at the limit) until they meet.
    const auto within = [&](Cents loan) {
        // An empty payment counts as over the budget, so hi moves down past loans whose payment
        // reaches the limit.
        const std::optional<Cents> payment = payments.For(loan);
        return payment && *payment <= budget;
    };
    // Zero is taken as affordable without a test, so a result of 0 means that not even a loan of
    // one cent fits.
    Cents lo = 0;
    Cents hi = kScheduleLimit - 1;
    if (within(hi))
        return std::nullopt;
    // While the gap is above 1, mid lies strictly between the two, so every round narrows it. If 5
    // is the most that fits between 0 and 8, mid 4 raises lo, mid 6 lowers hi, mid 5 raises lo,
    // and 5 is returned.
    while (hi - lo > 1) {
        const Cents mid = lo + (hi - lo) / 2;
        (within(mid) ? lo : hi) = mid;
    }
    return lo;
}

Affordability Afford(Cents budget, const TableInputs& table, const RegionalSettings& regional,
                     Frequency frequency, Compounding compounding) {
    Affordability a;
    a.frequency = frequency;
    a.compounding = compounding;
    const int perYear = PaymentsPerYear(frequency);
    // Reads a.budget when called, not when defined, so it must not run before the budget is set
    // below.
    const auto largest = [&](int years, Real48 rate) {
        return LargestLoan(a.budget, TermPayments(rate, frequency, compounding, years * perYear));
    };
    a.budget = budget;
    CheckScheduleAmount(a.budget, regional);
    if (a.budget < 1)
        throw EScheduleError(Arg(
            Translate("Afford", "A payment of %1 buys no loan: the payment must be at least %2."),
            {FormatCents(a.budget, regional), FormatCents(1, regional)}));
    const std::string term = FormatGeneral(table.term, 15, regional);
    std::int32_t years = 0;
    // A term that cannot be converted leaves years at 0 and so gets the same message as one out of
    // range.
    try {
        years = TermYears(table.term, regional);
    } catch (const EConvertError&) {
    }
    if (years < 1 || years > kMaxScheduleYears)
        throw EScheduleError(Arg(Translate("Afford", "There is no loan for a term of %1 years: the "
                                                     "term must be a whole number of years from 1 "
                                                     "to %2."),
                                 {term, std::to_string(kMaxScheduleYears)}));
    a.years = years;
    const TableAxes axes = MakeTableAxes(table, regional);
    a.rate = axes.rates[kRateColumn - 1];
    a.rates = axes.rates;
    const bool monthly = frequency == Frequency::Monthly;
    // This call stands outside the try used for the grid: a math error at the entered rate and
    // term ends the whole calculation, while one in a grid cell only blanks that cell.
    const std::optional<Cents> loan = largest(years, a.rate);
    if (!loan)
        throw EScheduleError(Arg(
            monthly ? Translate("Afford",
                                "A payment of %1 a month buys more at %2 for %n year(s) than the "
                                "largest loan this program handles, %3.",
                                nullptr, years)
                    : Translate("Afford",
                                "A payment of %1 buys more at %2 for %n year(s) than the largest "
                                "loan this program handles, %3.",
                                nullptr, years),
            {FormatCents(a.budget, regional), FormatPercent(a.rate.ToExtended(), 5, regional),
             FormatCents(kScheduleLimit - 1, regional)}));
    a.loan = *loan;
    if (a.loan == 0)
        throw EScheduleError(Arg(
            monthly
                ? Translate("Afford", "A payment of %1 a month buys no loan at %2 for %n year(s).",
                            nullptr, years)
                : Translate("Afford", "A payment of %1 buys no loan at %2 for %n year(s).", nullptr,
                            years),
            {FormatCents(a.budget, regional), FormatPercent(a.rate.ToExtended(), 5, regional)}));
    for (std::size_t t = 0; t < kAffordTerms.size(); ++t)
        for (std::size_t r = 0; r < a.rates.size(); ++r) {
            try {
                a.loans[t][r] = largest(kAffordTerms[t], a.rates[r]);
            } catch (const EMathError&) {
                a.loans[t][r] = std::nullopt;
            }
        }
    return a;
}

std::optional<LenderRule> ParseLenderRule(std::string_view text) {
    const auto percent = [](std::string_view part) -> std::optional<Extended> {
        const std::optional<Extended> value = TryStrToFloat(std::string(part), ".");
        if (!value || !(*value > 0 && *value <= 100))
            return std::nullopt;
        return value;
    };
    LenderRule rule{std::string(text), std::nullopt, 0};
    const std::size_t slash = text.find('/');
    // Without a slash, npos + 1 wraps to 0 and the whole text is the debts percent. In "28/36" the
    // slash is at 2, so the part from 3 on, "36", is.
    const std::optional<Extended> debts = percent(text.substr(slash + 1));
    if (!debts || text.empty())
        return std::nullopt;
    rule.debts = *debts;
    if (slash != std::string_view::npos) {
        rule.housing = percent(text.substr(0, slash));
        if (!rule.housing)
            return std::nullopt;
    }
    return rule;
}

RuleBudget MakeRuleBudget(const LenderRule& rule, Cents income, Cents debts, Cents costs) {
    const auto share = [income](Extended percent) {
        return static_cast<Cents>(std::llround(income * percent / 100));
    };
    // With an income of 600000 cents, debts of 50000 and the rule 28/36, this gives 216000 - 50000
    // = 166000, which is below the housing share of 168000 and so stands. Debts above their share
    // make the result negative, and the caller has to check for that.
    Cents allowed = share(rule.debts) - debts;
    if (rule.housing)
        allowed = std::min(allowed, share(*rule.housing));
    return {rule.text, income, debts, allowed, costs};
}

Cents BudgetPerPayment(Cents monthly, Frequency frequency) {
    // Multiplying first leaves one division to round: 100000 cents a month over 26 payments is
    // 1200000 / 26 = 46153.
    return monthly * 12 / PaymentsPerYear(frequency);
}

Cents CostPerPayment(Cents monthly, Frequency frequency) {
    const int perYear = PaymentsPerYear(frequency);
    // Adding perYear - 1 lifts a remainder to the next cent: 1200025 / 26 = 46154 for the same
    // 100000 cents, while an exact quotient stays as it is.
    return (monthly * 12 + perYear - 1) / perYear;
}

} // namespace quorbel
