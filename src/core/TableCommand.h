#pragma once
#include "Exceptions.h"
#include "Extended.h"
#include "PaymentTable.h"
#include "Regional.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorbel {

// A command line that cannot be carried out; the message names the problem.
class UsageError : public Exception {
public:
    using Exception::Exception;
};

// Regional settings given on the command line; they win over the locale's.
struct RegionalOverrides {
    std::optional<std::string> currencySymbol;
    std::optional<int> currencyFormat;
    std::optional<int> negCurrencyFormat;
    std::optional<std::string> thousandSeparator;
    std::optional<std::string> decimalSeparator;
    void ApplyTo(RegionalSettings& regional) const;
};

// The first line of every math error's message on standard error.
extern const char* const kCannotDetermine;

enum class TableFormat { Text, Csv, Json };

struct CommandLine {
    bool table = false;
    bool help = false;
    TableInputs inputs{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
    TableFormat format = TableFormat::Text;
    RegionalOverrides regional;
};

// Parses the arguments after the program name; raises UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

// Prints the table as asked. Returns the exit status: 0 done, 1 the calculation failed
// (the message on `err`, nothing on `out`).
int RunTable(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
             std::ostream& err);

std::string RenderText(const PaymentGrid& grid);
std::string RenderCsv(const PaymentGrid& grid);
std::string RenderJson(const PaymentGrid& grid);

} // namespace quorbel
