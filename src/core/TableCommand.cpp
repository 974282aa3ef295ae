#include "TableCommand.h"

#include "Convert.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace quorbel {

const char* const kCannotDetermine =
    "Results of this calculation cannot be determined using the values you have entered.";

namespace {

const std::array<const char*, kStepCount> kLoanStepNames = {"100",  "250",  "500",  "1000", "2000",
                                                            "2500", "3000", "4000", "5000"};
const std::array<const char*, kStepCount> kRateStepNames = {".10",  ".125", ".20", ".25", ".333",
                                                            ".375", ".5",   ".75", "1.0"};

std::string AllowedList(const std::array<const char*, kStepCount>& names) {
    std::string list;
    for (const char* name : names)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

int StepIndex(const std::string& option, const std::string& value,
              const std::array<const char*, kStepCount>& names) {
    const auto found = std::find(names.begin(), names.end(), value);
    if (found == names.end())
        throw UsageError(option + ": '" + value + "' is not one of " + AllowedList(names));
    return static_cast<int>(found - names.begin());
}

Extended Number(const std::string& option, const std::string& value) {
    if (auto number = TryStrToFloat(value, "."))
        return *number;
    throw UsageError(option + ": '" + value + "' is not a number");
}

int FormatNumber(const std::string& option, const std::string& value) {
    int number = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < 0)
        throw UsageError(option + ": '" + value + "' is not a whole number of 0 or more");
    return number;
}

TableFormat Format(const std::string& value) {
    if (value == "text")
        return TableFormat::Text;
    if (value == "csv")
        return TableFormat::Csv;
    if (value == "json")
        return TableFormat::Json;
    throw UsageError("--format: '" + value + "' is not one of text, csv, json");
}

// Display width of a UTF-8 text: its code points.
std::size_t Width(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    std::string quoted = "\"";
    for (char c : s) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonNumber(Real48 value) {
    // Every Real48 is exactly a double; the shortest text reads back as that double.
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, static_cast<double>(value.ToExtended()));
    return std::string(text, end.ptr);
}

} // namespace

void RegionalOverrides::ApplyTo(RegionalSettings& regional) const {
    if (currencySymbol)
        regional.currencySymbol = *currencySymbol;
    if (currencyFormat)
        regional.currencyFormat = *currencyFormat;
    if (negCurrencyFormat)
        regional.negCurrencyFormat = *negCurrencyFormat;
    if (thousandSeparator)
        regional.thousandSeparator = *thousandSeparator;
    if (decimalSeparator)
        regional.decimalSeparator = *decimalSeparator;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--table") {
            command.table = true;
            continue;
        }
        if (option == "--help" || option == "-h") {
            command.help = true;
            continue;
        }
        std::string name = option;
        std::optional<std::string> inlineValue;
        if (const auto equals = option.find('=');
            option.starts_with("--") && equals != std::string::npos) {
            name = option.substr(0, equals);
            inlineValue = option.substr(equals + 1);
        }
        const auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= args.size())
                throw UsageError(name + " needs a value");
            return args[++i];
        };
        if (name == "--loan")
            command.inputs.loan = Number(name, value());
        else if (name == "--years")
            command.inputs.term = Number(name, value());
        else if (name == "--rate")
            command.inputs.interest = Number(name, value());
        else if (name == "--loan-step")
            command.inputs.loanStepIndex = StepIndex(name, value(), kLoanStepNames);
        else if (name == "--rate-step")
            command.inputs.rateStepIndex = StepIndex(name, value(), kRateStepNames);
        else if (name == "--format")
            command.format = Format(value());
        else if (name == "--currency-symbol")
            command.regional.currencySymbol = value();
        else if (name == "--currency-format")
            command.regional.currencyFormat = FormatNumber(name, value());
        else if (name == "--neg-currency-format")
            command.regional.negCurrencyFormat = FormatNumber(name, value());
        else if (name == "--thousands-separator")
            command.regional.thousandSeparator = value();
        else if (name == "--decimal-separator")
            command.regional.decimalSeparator = value();
        else
            throw UsageError("unknown option '" + option + "' (see --help)");
    }
    return command;
}

std::string UsageText() {
    return "Usage: quorbel [--table [--loan TEXT] [--years TEXT] [--rate TEXT]\n"
           "                       [--loan-step N] [--rate-step TEXT] [--format text|csv|json]]\n"
           "               [--currency-symbol S] [--currency-format N] [--neg-currency-format N]\n"
           "               [--thousands-separator S] [--decimal-separator S]\n"
           "\n"
           "Without --table, opens the Quorbel window.\n"
           "  --table               print the payment table instead of opening a window\n"
           "  --loan, --years, --rate  the loan, term in years and annual rate in percent,\n"
           "                        with \".\" as decimal point (defaults 100000, 30, 8.75)\n"
           "  --loan-step N         one of " +
           AllowedList(kLoanStepNames) +
           " (default 1000)\n"
           "  --rate-step TEXT      one of " +
           AllowedList(kRateStepNames) +
           " (default .25; .333 is one third)\n"
           "  --format              text (default), csv or json\n"
           "  regional options      override the locale's currency symbol, positive (0..3)\n"
           "                        and negative (0..15) currency formats and separators\n";
}

std::string RenderText(const PaymentGrid& grid) {
    std::array<std::size_t, kGridColumns> widths{};
    for (const auto& row : grid.cells)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], Width(row[c]));
    std::string text;
    for (const auto& row : grid.cells) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::size_t pad = widths[c] - Width(row[c]);
            // The corner and loan headings read left to right; figures line up on the right.
            line += c == 0 ? row[c] + std::string(pad, ' ') : std::string(pad, ' ') + row[c];
            line += c + 1 < row.size() ? " " : "";
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

std::string RenderCsv(const PaymentGrid& grid) {
    std::string text;
    for (const auto& row : grid.cells) {
        for (std::size_t c = 0; c < row.size(); ++c)
            text += (c ? "," : "") + CsvField(row[c]);
        text += "\n";
    }
    return text;
}

std::string RenderJson(const PaymentGrid& grid) {
    std::string text = "{\"grid\":[";
    for (std::size_t r = 0; r < grid.cells.size(); ++r) {
        text += r ? ",\n  [" : "\n  [";
        for (std::size_t c = 0; c < grid.cells[r].size(); ++c)
            text += (c ? "," : "") + JsonString(grid.cells[r][c]);
        text += "]";
    }
    text += "\n],\n\"payments\":[";
    for (std::size_t l = 0; l < grid.payments.size(); ++l) {
        text += l ? ",\n  [" : "\n  [";
        for (std::size_t k = 0; k < grid.payments[l].size(); ++k)
            text += (k ? "," : "") + JsonNumber(grid.payments[l][k]);
        text += "]";
    }
    return text + "\n]}\n";
}

int RunTable(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
             std::ostream& err) {
    PaymentGrid grid;
    try {
        grid = BuildPaymentGrid(command.inputs, regional);
    } catch (const EMathError& e) {
        err << kCannotDetermine << "\n" << e.Message() << "\n";
        return 1;
    } catch (const Exception& e) {
        err << e.Message() << "\n";
        return 1;
    }
    switch (command.format) {
    case TableFormat::Csv:
        out << RenderCsv(grid);
        break;
    case TableFormat::Json:
        out << RenderJson(grid);
        break;
    case TableFormat::Text:
        out << RenderText(grid);
        break;
    }
    return 0;
}

} // namespace quorbel
