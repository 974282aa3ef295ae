/*
 * Answers how large a loan a payment or an income allows, from the typed command to the printed
 * result. CommandAfford turns the typed amounts into cents and sends an income through RuleAfford
 * and a payment through PaymentAfford; both take the monthly costs off before calling Afford.
 * RunAfford then hands the result to one renderer. The text and CSV renderers share the grid built
 * by Table, while the JSON one reads the loans directly.
 */
#include "AffordCommand.h"

#include "DecimalRate.h"
#include "Money.h"
#include "NumberFormat.h"
#include "ScheduleCommand.h"
#include "Text.h"
#include "Translate.h"

#include <algorithm>

namespace quorbel {

using text::CharCount;

namespace {

std::string Years(int years) {
    return Translate("Afford", "%n year(s)", nullptr, years);
}

std::string Percent(Real48 rate, const RegionalSettings& regional) {
    return FormatPercent(rate.ToExtended(), 5, regional);
}

// The table as lines of cells: a heading line of rates, then a line per term.
template <typename Heading, typename Amount>
std::vector<std::vector<std::string>> Table(const Affordability& a, const std::string& corner,
                                            Heading rate, Amount amount) {
    // Every line gets one leading cell and one per rate, so a column index from the heading is
    // valid in all of them. The formatters come from the caller, which lets one layout serve
    // regional and plain numbers.
    std::vector<std::vector<std::string>> lines(1, {corner});
    for (Real48 r : a.rates)
        lines[0].push_back(rate(r));
    for (std::size_t t = 0; t < kAffordTerms.size(); ++t) {
        auto& line = lines.emplace_back();
        line.push_back(std::to_string(kAffordTerms[t]));
        for (const std::optional<Cents>& loan : a.loans[t])
            line.push_back(loan ? amount(*loan) : std::string());
    }
    return lines;
}

} // namespace

Affordability RuleAfford(const std::string& ruleText, Cents income, Cents debts, Cents costs,
                         const TableInputs& table, const RegionalSettings& regional,
                         Frequency frequency, Compounding compounding) {
    const std::optional<LenderRule> lenderRule = ParseLenderRule(ruleText);
    if (!lenderRule)
        throw EScheduleError(
            Arg(Translate("Afford", "The rule %1 is not 28/36 or a percent of income above 0 up "
                                    "to 100."),
                {ruleText}));
    const RuleBudget rule = MakeRuleBudget(*lenderRule, income, debts, costs);
    // The costs come off here and not in MakeRuleBudget, so that the rule's full allowance is
    // still there to report. The check is on the month's amount: 1 cent passes it, but over 26
    // payments becomes 12 / 26 = 0, which Afford then refuses with its own message.
    if (rule.allowed - rule.costs < 1)
        throw EScheduleError(
            Arg(Translate("Afford", "Under the rule %1 an income of %2 a month leaves %3 for the "
                                    "loan's payment, which buys nothing."),
                {rule.rule, FormatCents(rule.income, regional),
                 FormatCents(rule.allowed - rule.costs, regional)}));
    // The rule and the costs are a month's; the loan is paid as often as `frequency` says.
    Affordability a = Afford(BudgetPerPayment(rule.allowed - rule.costs, frequency), table,
                             regional, frequency, compounding);
    // Afford does not know of the rule; the renderers mention one only because it is set here.
    a.rule = rule;
    return a;
}

Affordability PaymentAfford(Cents payment, Cents costs, const TableInputs& table,
                            const RegionalSettings& regional, Frequency frequency,
                            Compounding compounding) {
    // The payment is already one of `frequency` while the costs are a month's, so only the costs
    // are converted. At 26 payments a year, 50000 cents with costs of 10000 a month leaves 50000 -
    // 4616 = 45384.
    return Afford(payment - CostPerPayment(costs, frequency), table, regional, frequency,
                  compounding);
}

Affordability CommandAfford(const CommandLine& command, const RegionalSettings& regional) {
    const Cents paidBeside = MonthlyBeside(CommandCosts(command, regional));
    // The income decides: when there is one, the budget is not looked at. With neither, the budget
    // counts as 0 and is refused like any other that buys nothing.
    if (!command.income)
        return PaymentAfford(TypedCents(command.budget.value_or("0"), ".", regional), paidBeside,
                             command.inputs, regional, command.frequency, command.compounding);
    return RuleAfford(command.rule.value_or("28/36"), TypedCents(*command.income, ".", regional),
                      TypedCents(command.debts, ".", regional), paidBeside, command.inputs,
                      regional, command.frequency, command.compounding);
}

std::string RuleSentence(const RuleBudget& rule, const RegionalSettings& regional) {
    std::string sentence =
        Arg(Translate("Afford", "Under the rule %1 an income of %2 a month allows %3 for housing"),
            {rule.rule, FormatCents(rule.income, regional), FormatCents(rule.allowed, regional)});
    // The amount allowed already has the debts taken off, whereas the costs are still part of it.
    if (rule.debts > 0)
        sentence += Arg(Translate("Afford", " after other debts of %1"),
                        {FormatCents(rule.debts, regional)});
    if (rule.costs > 0)
        sentence += Arg(Translate("Afford", ", %1 of it for taxes, insurance and dues"),
                        {FormatCents(rule.costs, regional)});
    return sentence;
}

int RunAfford(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
              std::ostream& err) {
    Affordability a;
    // Only the calculation runs under the failure reporting, before any rendering, so a command
    // that ends with 1 has written nothing to `out`.
    if (ReportingFailures([&] { a = CommandAfford(command, regional); }, err))
        return 1;
    switch (command.format) {
    case TableFormat::Csv:
        out << RenderAffordCsv(a);
        break;
    case TableFormat::Json:
        out << RenderAffordJson(a);
        break;
    case TableFormat::Text:
        out << RenderAffordText(a, regional);
        break;
    }
    return 0;
}

std::string AffordSentence(const Affordability& a, const RegionalSettings& regional) {
    // The two sentences number their places differently: %1 is the budget in the monthly one and
    // the frequency word in the other.
    std::string sentence =
        a.frequency == Frequency::Monthly
            ? Arg(Translate("Afford",
                            "A monthly payment of %1 for %2 at %3 buys a loan of up to %4"),
                  {FormatCents(a.budget, regional), Years(a.years), Percent(a.rate, regional),
                   FormatCents(a.loan, regional)})
            : Arg(Translate("Afford", "A %1 payment of %2 for %3 at %4 buys a loan of up to %5"),
                  {FrequencyWord(a.frequency), FormatCents(a.budget, regional), Years(a.years),
                   Percent(a.rate, regional), FormatCents(a.loan, regional)});
    if (a.compounding != Compounding::Payment)
        sentence += Arg(Translate("Afford", " (compounded %1)"), {CompoundingWord(a.compounding)});
    return sentence;
}

std::string RenderAffordText(const Affordability& a, const RegionalSettings& regional) {
    auto lines = Table(
        a, Translate("Afford", "Term / Rate"), [&](Real48 r) { return Percent(r, regional); },
        [&](Cents c) { return FormatCents(c, regional); });
    for (std::size_t t = 1; t < lines.size(); ++t)
        lines[t][0] = Years(kAffordTerms[t - 1]);
    std::vector<std::size_t> widths(lines[0].size());
    for (const auto& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], CharCount(line[c]));
    std::string text = AffordSentence(a, regional) + "\n\n";
    if (a.rule)
        text = RuleSentence(*a.rule, regional) + "\n" + text;
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            // The width is the largest count in its column, so this unsigned subtraction cannot
            // wrap. The first column is padded on the right and the others on the left, which
            // lines the amounts up at their ends.
            const std::string pad(widths[c] - CharCount(line[c]), ' ');
            text += c == 0 ? line[c] + pad : "  " + pad + line[c];
        }
        text += "\n";
    }
    return text;
}

std::string RenderAffordCsv(const Affordability& a) {
    std::string text = "payment," + PlainCents(a.budget) + "\nyears," + std::to_string(a.years) +
                       "\nrate," + DecimalRateText(a.rate) + "\n";
    // Frequency and compounding are written only when they differ from monthly and per payment, so
    // whoever parses this must take a missing line as that default.
    if (a.frequency != Frequency::Monthly)
        text += std::string("frequency,") + FrequencyName(a.frequency) + "\n";
    if (a.compounding != Compounding::Payment)
        text += std::string("compounding,") + CompoundingName(a.compounding) + "\n";
    text += "loan," + PlainCents(a.loan) + "\n";
    // The "budget" here is the month's allowance before the costs, while "payment" above is what
    // remains for one payment. With 166000 cents allowed and 16000 of costs, paid monthly, they
    // are 166000 and 150000 cents.
    if (a.rule)
        text += "rule," + a.rule->rule + "\nincome," + PlainCents(a.rule->income) + "\ndebts," +
                PlainCents(a.rule->debts) + "\nbudget," + PlainCents(a.rule->allowed) + "\n";
    text += "\n";
    for (const auto& line : Table(a, "years", DecimalRateText, PlainCents)) {
        for (std::size_t c = 0; c < line.size(); ++c)
            text += (c ? "," : "") + line[c];
        text += "\n";
    }
    return text;
}

std::string RenderAffordJson(const Affordability& a) {
    // Adds the quotes and escapes nothing, so it suits only text without quotes, backslashes or
    // control characters.
    const auto quoted = [](const std::string& s) {
        return "\"" + s + "\"";
    };
    // Amounts are written as whole cents, unlike in the CSV, and rates as strings, which keeps
    // their decimal digits as they are.
    std::string text = "{\"payment\":" + std::to_string(a.budget) +
                       ",\"years\":" + std::to_string(a.years) +
                       ",\"rate\":" + quoted(DecimalRateText(a.rate));
    if (a.frequency != Frequency::Monthly)
        text += ",\"frequency\":" + quoted(FrequencyName(a.frequency));
    if (a.compounding != Compounding::Payment)
        text += ",\"compounding\":" + quoted(CompoundingName(a.compounding));
    // The comma can be written at once, since either the rule's members or the table always
    // follows.
    text += ",\"loan\":" + std::to_string(a.loan) + ",";
    if (a.rule)
        text += "\"rule\":" + quoted(a.rule->rule) +
                ",\"income\":" + std::to_string(a.rule->income) +
                ",\"debts\":" + std::to_string(a.rule->debts) +
                ",\"budget\":" + std::to_string(a.rule->allowed) + ",";
    text += "\n\"table\":{\"rates\":[";
    for (std::size_t r = 0; r < a.rates.size(); ++r)
        text += (r ? "," : "") + quoted(DecimalRateText(a.rates[r]));
    text += "],\n\"terms\":[";
    for (std::size_t t = 0; t < kAffordTerms.size(); ++t)
        text += (t ? "," : "") + std::to_string(kAffordTerms[t]);
    text += "],\n\"loans\":[";
    // Row t belongs to terms[t] and cell r to rates[r]. A loan that is empty is written as null
    // and not left out, so that the positions still match.
    for (std::size_t t = 0; t < a.loans.size(); ++t) {
        text += t ? ",\n  [" : "\n  [";
        for (std::size_t r = 0; r < a.loans[t].size(); ++r)
            text += (r ? "," : "") + (a.loans[t][r] ? std::to_string(*a.loans[t][r]) : "null");
        text += "]";
    }
    return text + "\n]}}\n";
}

} // namespace quorbel
