#include "Afford.h"

#include "Convert.h"
#include "Money.h"
#include "NumberFormat.h"
#include "Payment.h"
#include "Translate.h"

#include <algorithm>
#include <cmath>

namespace quorbel {
namespace {

std::optional<Cents> Displayed(Real48 payment, const RegionalSettings& regional) {
    try {
        return DisplayedCents(payment.ToExtended(), regional);
    } catch (const EScheduleError&) {
        return std::nullopt;
    }
}

std::optional<Cents> Largest(Cents budget, const LevelPayment& level,
                             const RegionalSettings& regional) {
    // The table's payment never falls as the loan grows: keep lo within the budget and hi
    // beyond it (or at the limit) until they meet.
    const auto within = [&](Cents loan) {
        const std::optional<Cents> payment =
            Displayed(level.For(Real48::FromExtended(static_cast<Extended>(loan) / 100)), regional);
        return payment && *payment <= budget;
    };
    Cents lo = 0;
    Cents hi = kScheduleLimit - 1;
    if (within(hi))
        return std::nullopt;
    while (hi - lo > 1) {
        const Cents mid = lo + (hi - lo) / 2;
        (within(mid) ? lo : hi) = mid;
    }
    return lo;
}

} // namespace

std::optional<Cents> TablePayment(Cents loan, std::int32_t months, Real48 rate,
                                  const RegionalSettings& regional) {
    return Displayed(LevelPayment(months, MonthlyRate(rate))
                         .For(Real48::FromExtended(static_cast<Extended>(loan) / 100)),
                     regional);
}

std::optional<Cents> LargestLoan(Cents budget, std::int32_t months, Real48 rate,
                                 const RegionalSettings& regional) {
    return Largest(budget, LevelPayment(months, MonthlyRate(rate)), regional);
}

Affordability Afford(Cents budget, const TableInputs& table, const RegionalSettings& regional) {
    Affordability a;
    a.budget = budget;
    CheckScheduleAmount(a.budget, regional);
    if (a.budget < 1)
        throw EScheduleError(Arg(
            Translate("Afford", "A payment of %1 buys no loan: the payment must be at least %2."),
            {FormatCents(a.budget, regional), FormatCents(1, regional)}));
    const std::string term = FormatGeneral(table.term, 15, regional);
    std::int32_t years = 0;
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
    const std::optional<Cents> loan = LargestLoan(a.budget, axes.months, a.rate, regional);
    if (!loan)
        throw EScheduleError(
            Arg(Translate("Afford",
                          "A payment of %1 a month buys more at %2 for %n year(s) than the "
                          "largest loan this program handles, %3.",
                          nullptr, years),
                {FormatCents(a.budget, regional), FormatPercent(a.rate.ToExtended(), 5, regional),
                 FormatCents(kScheduleLimit - 1, regional)}));
    a.loan = *loan;
    if (a.loan == 0)
        throw EScheduleError(Arg(
            Translate("Afford", "A payment of %1 a month buys no loan at %2 for %n year(s).",
                      nullptr, years),
            {FormatCents(a.budget, regional), FormatPercent(a.rate.ToExtended(), 5, regional)}));
    for (std::size_t t = 0; t < kAffordTerms.size(); ++t)
        for (std::size_t r = 0; r < a.rates.size(); ++r) {
            try {
                a.loans[t][r] = LargestLoan(a.budget, kAffordTerms[t] * 12, a.rates[r], regional);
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
    Cents allowed = share(rule.debts) - debts;
    if (rule.housing)
        allowed = std::min(allowed, share(*rule.housing));
    return {rule.text, income, debts, allowed, costs};
}

} // namespace quorbel
