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

// "A monthly payment of $786.70 for 30 years at 8.75% buys a loan of up to $100,000.00".
std::string AffordSentence(const Affordability& a, const RegionalSettings& regional);

std::string RenderAffordText(const Affordability& a, const RegionalSettings& regional);
// Lines of the answer (name,value), a blank line, then the table with plain amounts.
std::string RenderAffordCsv(const Affordability& a);
// Every amount in whole cents, every rate as its shortest decimal text.
std::string RenderAffordJson(const Affordability& a);

} // namespace quorbel
