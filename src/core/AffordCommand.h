#pragma once
#include "Afford.h"
#include "Regional.h"
#include "TableCommand.h"

#include <ostream>
#include <string>

namespace quorbel {

// `--afford`: the largest loan the --payment buys, and the table of it for five terms and
// the seven rates. Returns the exit status: 0 done, 1 no answer (the message on `err`).
int RunAfford(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
              std::ostream& err);

// What a lender's rule ("28/36", "35" or a percent) allows of a monthly income, less the other
// debts and the monthly costs paid beside the loan's payment, buys when paid as often as
// `frequency` says (the month's budget spread over the year's payments). Raises
// EScheduleError for a rule that is none or leaves nothing, and as Afford does.
Affordability RuleAfford(const std::string& rule, Cents income, Cents debts, Cents costs,
                         const TableInputs& table, const RegionalSettings& regional,
                         Frequency frequency = Frequency::Monthly,
                         Compounding compounding = Compounding::Payment);
// What a payment of `frequency` buys once the monthly costs paid beside the loan's payment
// are taken off it, in the same money a year. Raises as Afford does.
Affordability PaymentAfford(Cents payment, Cents costs, const TableInputs& table,
                            const RegionalSettings& regional,
                            Frequency frequency = Frequency::Monthly,
                            Compounding compounding = Compounding::Payment);
// What the command's budget buys: its --payment (one of its --frequency), or what its --rule
// allows of its --income; less the monthly costs of owning given beside, taken from each
// payment in the same money a year. Raises as Afford does.
Affordability CommandAfford(const CommandLine& command, const RegionalSettings& regional);
// "Under the rule 35 an income of $3,000.00 a month allows $1,050.00 for housing".
std::string RuleSentence(const RuleBudget& rule, const RegionalSettings& regional);

// "A monthly payment of $786.70 for 30 years at 8.75% buys a loan of up to $100,000.00".
std::string AffordSentence(const Affordability& a, const RegionalSettings& regional);

std::string RenderAffordText(const Affordability& a, const RegionalSettings& regional);
// Lines of the answer (name,value), a blank line, then the table with plain amounts.
std::string RenderAffordCsv(const Affordability& a);
// Every amount in whole cents, every rate as its shortest decimal text.
std::string RenderAffordJson(const Affordability& a);

} // namespace quorbel
