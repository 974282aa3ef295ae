#pragma once
#include "Apr.h"
#include "Exceptions.h"
#include "Extended.h"
#include "LoanTerms.h"
#include "PaymentTable.h"
#include "Regional.h"
#include "YearMonth.h"

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace quorbel {

struct Schedule;
struct LoanCosts;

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

// Runs `work` and gives 0; a failure of the arithmetic or of the inputs is reported on `err`
// as the command line reports it ("cannot be determined" and the reason for a math error)
// and gives 1.
int ReportingFailures(const std::function<void()>& work, std::ostream& err);

enum class TableFormat { Text, Csv, Json };

// The paper of a chart written as PDF; Default is the default printer's, or the locale's.
enum class ChartPaper { Default, A4, Letter };

// A --lump: the payment number, YYYY-MM or YYYY-MM-DD, checked for its form, and the amount.
struct LumpOption {
    std::string month;
    std::string amount; // as typed, a number
};

// A --rate-change: the payment as --lump names it, and the new annual rate.
struct RateChangeOption {
    std::string period;
    Extended rate = 0;
};

struct CommandLine {
    bool table = false;
    bool schedule = false;
    bool afford = false;
    bool compare = false;
    bool help = false;
    bool version = false;
    TableInputs inputs;
    // The typed amounts as their texts (each a number), which the schedule and the budget
    // take to the cent exactly.
    std::string loanText = "100000";
    std::string extra = "0";        // paid with every payment of the schedule
    bool byYear = false;            // the schedule one line per year
    std::optional<YearMonth> start; // the schedule's first payment
    int startDay = 0;               // its day, when given
    std::vector<LumpOption> lumps;  // the schedule's one-time payments
    // --payment: for --afford the payment to spend, for --schedule the payment made instead
    // of the level one, for --solve the payment whose rate is wanted.
    std::optional<std::string> budget;
    bool termGiven = false; // --years was given
    Frequency frequency = Frequency::Monthly;
    Compounding compounding = Compounding::Payment;
    std::vector<RateChangeOption> rateChanges;
    bool keepPayment = false;
    std::optional<int> fixedYears;
    std::optional<Extended> initialRepayment;
    std::optional<int> interestOnly; // payments
    std::optional<int> balloonYears;
    bool recast = false;
    bool solveRate = false; // --solve rate
    bool apr = false;
    std::optional<std::string> flowsFile; // --apr of the transaction in this file
    UnitPeriod unit = UnitPeriod::Month;  // its unit period
    AprMethod aprMethod = AprMethod::Us;
    Extended points = 0;    // percent of the loan, paid at closing
    std::string fees = "0"; // other prepaid finance charges
    std::optional<Day> funded;
    // What owning costs besides the payment: tax and insurance a year, HOA and MI a month.
    std::string tax = "0";
    std::string insurance = "0";
    std::string hoa = "0";
    std::string mi = "0";
    std::optional<std::string> price; // the home's original value
    std::optional<int> miMonths;
    // --afford by a lender's rule: gross income and other debts a month.
    std::optional<std::string> income;
    std::string debts = "0";
    std::optional<std::string> rule; // "28/36", "35" or a percent
    bool checkUpdate = false;
    std::optional<std::string> updateUrl; // the update check's page instead of the built-in one
    int timeoutMs = 0;                    // the update check's time-out; 0: its own
    TableFormat format = TableFormat::Text;
    RegionalOverrides regional;
    // Write the payment chart (or the schedule) to this PDF file instead of printing it.
    std::optional<std::string> pdfFile;
    ChartPaper paper = ChartPaper::Default;
    // The schedule as a spreadsheet.
    std::optional<std::string> xlsxFile;
    std::optional<std::string> odsFile;
    // The loan file whose terms the other options add to or override.
    std::optional<std::string> loanFile;
    // The arguments that are no option: loan files, for --compare or the window to open.
    std::vector<std::string> files;
    // The options given (with their dashes), so a loan file's terms can give way to them.
    std::set<std::string> given;
};

// One option of the command line. `value` names its value in the usage; a switch has
// none. `apply` checks the value (raising UsageError) and records it.
struct CommandOption {
    const char* name;
    const char* value;
    const char* help;
    void (*apply)(CommandLine& command, const std::string& name, const std::string& value);
};
extern const std::vector<CommandOption> kCommandOptions;

// What to do with an argument that names no option: refuse it, or pass over it (Qt's own
// options before the toolkit has taken them out).
enum class UnknownArguments { Refuse, Skip };

// Parses the arguments after the program name; raises UsageError. An option's value is the
// argument after it (or the text after "="), whatever it looks like; so "--table" as the
// value of another option does not ask for the table. "--" ends the options. Other arguments
// are loan files, for --compare (two to four) or the window (one); with Skip they are passed
// over.
CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             UnknownArguments unknown = UnknownArguments::Refuse);

// The options of a loan's terms, each checked as the command line checks it but not against
// a mode (a loan file's terms serve every mode); raises UsageError.
CommandLine ParseTerms(const std::vector<std::string>& args);

// The command with the terms of its --loan-file under those of `args`, the arguments it was
// parsed from; the command as it is without one. Raises ELoanFileError for a file that cannot
// be read and UsageError for terms that cannot go together.
CommandLine WithLoanFile(const CommandLine& command, const std::vector<std::string>& args);

std::string UsageText();

// The usage error as one line: "quorbel: " and the message.
void ReportUsageError(const UsageError& error, std::ostream& err);

// The regional settings to run with: the locale's, or the United States conventions when
// the locale's cannot be used (one note on `err` says so), with the command line's
// overrides on top. Raises UsageError when an override cannot go with the rest.
RegionalSettings ResolveRegional(const RegionalSettings& fromLocale,
                                 const RegionalOverrides& overrides, std::ostream& err);

// Prints the table as asked. Returns the exit status: 0 done, 1 the calculation failed
// (the message on `err`, nothing on `out`).
int RunTable(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
             std::ostream& err);

// Writes the chart of `source` to `fileName`; raises Exception when the file cannot be made.
using ChartWriter =
    std::function<void(const ChartSource& source, const std::string& fileName, ChartPaper paper)>;

// Writes the payment chart of the table as asked through `writer`, with `regional` as the
// program's regional settings. Returns the exit status: 0 written, 1 the calculation failed
// or the file could not be made (the message on `err`).
int RunChart(const CommandLine& command, const RegionalSettings& regional, std::ostream& err,
             const ChartWriter& writer);

// Replaces the file `fileName` by one holding `bytes`, whole or not at all; raises Exception
// when it cannot.
using FileWriter = std::function<void(const std::string& fileName, const std::string& bytes)>;

// Writes the schedule report, by month or by year, to `fileName`; raises Exception when the file
// cannot be made.
using ScheduleWriter =
    std::function<void(const Schedule& schedule, bool byYear, const LoanCosts* costs,
                       const std::string& fileName, ChartPaper paper)>;

// Carries out a command line that asks for the table, the schedule, the usage or the version.
// Returns the exit
// status (0 done, 1 the calculation failed, 2 a usage error reported on one line), or
// nothing when the command line asks for the window.
// `writeChart` writes the chart for --pdf, `writeSchedule` the schedule for --schedule --pdf. The
// update check needs the network layer, so the caller hands it in.
// `writeFile` writes the spreadsheets.
using UpdateCheckRunner = std::function<int(const CommandLine& command)>;
std::optional<int> RunCommandLine(const std::vector<std::string>& args,
                                  const RegionalSettings& fromLocale, std::ostream& out,
                                  std::ostream& err, const UpdateCheckRunner& checkUpdate,
                                  const ChartWriter& writeChart = {},
                                  const ScheduleWriter& writeSchedule = {},
                                  const FileWriter& writeFile = {});

std::string RenderText(PaymentGrid grid);
std::string RenderCsv(const PaymentGrid& grid);
std::string RenderJson(const PaymentGrid& grid);

} // namespace quorbel
