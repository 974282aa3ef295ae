/*
 * Turns command-line arguments into a checked CommandLine, runs the mode they select and prints
 * the payment table as text, CSV or JSON. RunCommandLine drives it: a lenient scan decides whether
 * there is console work at all, a strict parse refuses mistakes, a loan file's terms are merged in
 * beneath the typed options, and the regional settings are resolved before a calculation starts.
 * One option table serves both the parser and the help text. Mistakes in usage travel as
 * UsageError and end in exit status 2; a table that cannot be calculated or a loan file that fails
 * ends in 1.
 */
#include "TableCommand.h"

#include "AffordCommand.h"
#include "AprCommand.h"
#include "BuildSettings.h"
#include "CompareCommand.h"
#include "Convert.h"
#include "LoanFile.h"
#include "Money.h"
#include "NumberFormat.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"
#include "Text.h"
#include "Translate.h"
#include "UpdatePage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <sstream>

namespace quorbel {

using text::CharCount;

// Only marked for translation here; ReportingFailures looks the translation up when it prints the
// sentence, so the language in force at that moment counts.
const char* const kCannotDetermine = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Results of this calculation cannot be determined using the values you have entered.");

namespace {

// What the command line accepts for a step: its caption without the blanks.
std::vector<std::string> StepTexts(const std::array<const char*, kStepCount>& captions) {
    // StepIndex compares whole strings, so a caption that kept its blanks would not match what is
    // typed. The order of the captions is kept because a text's position becomes the step index.
    std::vector<std::string> texts;
    for (const char* caption : captions)
        texts.emplace_back(text::Trim(caption));
    return texts;
}

const std::vector<std::string>& LoanStepTexts() {
    // Built on the first call and then kept, so the parser and the help text work from the same
    // list.
    static const std::vector<std::string> texts = StepTexts(kLoanStepCaptions);
    return texts;
}

const std::vector<std::string>& RateStepTexts() {
    static const std::vector<std::string> texts = StepTexts(kRateStepCaptions);
    return texts;
}

// Joins the texts for messages and help, so that "a", "b" and "c" give "a, b, c". The separator
// goes in once the list has content, which leaves none at the front.
std::string AllowedList(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& t : texts)
        list += (list.empty() ? "" : ", ") + t;
    return list;
}

// Ends parsing with a message that names the option, the value and the reason, such as "--format:
// 'xml' is not one of text, csv, json". Because it cannot return, functions with a result may end
// in a call to it without a return statement.
[[noreturn]] void Refuse(const std::string& name, const std::string& value,
                         const std::string& why) {
    throw UsageError(name + ": '" + text::Shown(value) + "' " + why);
}

// Finds a step by its exact text, not by its number: another spelling of the same value is refused
// unless it is listed too. The result is the position in the list, which the calculation inputs
// store.
int StepIndex(const std::string& name, const std::string& value,
              const std::vector<std::string>& texts) {
    const auto found = std::find(texts.begin(), texts.end(), value);
    if (found == texts.end())
        Refuse(name, value,
               Arg(Translate("CommandLine", "is not one of %1"), {AllowedList(texts)}));
    return static_cast<int>(found - texts.begin());
}

// The decimal point is "." here whatever the regional separators are, so a command line means the
// same under every locale. Text that does not convert is refused and no value is returned for it.
Extended Number(const std::string& name, const std::string& value) {
    if (auto number = TryStrToFloat(value, "."))
        return *number;
    Refuse(name, value, Translate("CommandLine", "is not a number"));
}

// The value as typed, once it is a number.
std::string NumberText(const std::string& name, const std::string& value) {
    // Called for its refusal alone; the converted number is dropped and the text goes back as
    // typed, so the caller stores the digits without a trip through a binary fraction.
    Number(name, value);
    return value;
}

// Reads a whole number and insists that all of the text is used: "3x" stops before the end, an
// empty text or "+3" does not parse, and a value too large for int reports an error. All of these
// are refused, as is a negative number. It sets no upper limit of its own.
int FormatNumber(const std::string& name, const std::string& value) {
    int number = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < 0)
        Refuse(name, value, Translate("CommandLine", "is not a whole number of 0 or more"));
    return number;
}

// The names are matched exactly, in lower case. A format added here also needs a case in RunTable
// and a place in the message and in the option's placeholder.
TableFormat Format(const std::string& name, const std::string& value) {
    if (value == "text")
        return TableFormat::Text;
    if (value == "csv")
        return TableFormat::Csv;
    if (value == "json")
        return TableFormat::Json;
    Refuse(name, value, Arg(Translate("CommandLine", "is not one of %1"), {"text, csv, json"}));
}

// Judges one separator by itself. Whether the two separators clash can be told only when the
// locale's values are known, so ResolveRegional checks that.
std::string Separator(const std::string& name, const std::string& value) {
    if (auto problem = SeparatorProblem(value))
        Refuse(name, value, *problem);
    return value;
}

// CurrencySymbolProblem gives a reason when the symbol cannot be used and nothing when it can; the
// reason becomes the end of the refusal.
std::string CurrencySymbol(const std::string& name, const std::string& value) {
    if (auto problem = CurrencySymbolProblem(value))
        Refuse(name, value, *problem);
    return value;
}

// An amount option given with a value other than 0.
bool Given(const std::string& amount) {
    // A text that is no amount counts as 0 here, and so does a typed 0. An option such as "--tax
    // 0" is therefore treated as absent by the rules on which options go together.
    return DecimalCents(amount, ".").value_or(0) != 0;
}

// Builds messages such as "--flows goes with --apr". The second argument is the finished list of
// modes or options, words like "or" included, and goes into the translated sentence unchanged.
[[noreturn]] void GoesWith(const char* option, const char* modes) {
    throw UsageError(Arg(Translate("CommandLine", "%1 goes with %2"), {option, modes}));
}

// The options of one mode refused with another.
void CheckModeOptions(const CommandLine& c) {
    // Both modes work from a payment schedule with dates, so they share the options for the first
    // payment and for one-time payments. If both --start and --lump lack a mode, --start is the
    // one named.
    const bool dated = c.schedule || c.apr;
    if ((c.start || !c.lumps.empty()) && !dated)
        GoesWith(c.start ? "--start" : "--lump", "--schedule or --apr");
    if (c.flowsFile && !c.apr)
        GoesWith("--flows", "--apr");
    // The test is on the value, not on whether the option was typed, so "--unit month", which
    // equals the default, passes without --flows.
    if (c.unit != UnitPeriod::Month && !c.flowsFile)
        GoesWith("--unit", "--apr --flows");
    // Each entry pairs "differs from its default" with the option's name, and the first one that
    // holds without --apr is reported. "--points 0" or "--apr-method us" therefore passes in any
    // mode.
    const std::pair<bool, const char*> aprOnly[] = {{c.points != 0, "--points"},
                                                    {Given(c.fees), "--fees"},
                                                    {c.funded.has_value(), "--funded"},
                                                    {c.aprMethod != AprMethod::Us, "--apr-method"}};
    for (const auto& [given, name] : aprOnly)
        if (given && !c.apr)
            GoesWith(name, "--apr");
    // The day of the advance has meaning only against a dated first payment. By this point
    // --funded without --apr has already been refused, so the message can name the one thing still
    // lacking.
    if (c.funded && !c.start)
        throw UsageError(Translate("CommandLine", "--funded needs --start"));
    // The running costs of a home serve three modes, --afford among them, unlike the options
    // above. An amount of 0 does not count as given.
    const std::pair<bool, const char*> costs[] = {{Given(c.tax), "--tax"},
                                                  {Given(c.insurance), "--insurance"},
                                                  {Given(c.hoa), "--hoa"},
                                                  {Given(c.mi), "--mi"}};
    for (const auto& [given, name] : costs)
        if (given && !dated && !c.afford)
            GoesWith(name, "--schedule, --apr or --afford");
    // Both options say when mortgage insurance ends, so they need an insurance amount above 0;
    // "--mi 0" does not satisfy them.
    if ((c.price || c.miMonths) && !Given(c.mi))
        GoesWith(c.price ? "--price" : "--mi-months", "--mi");
    // A schedule has to know when the insurance stops: at a share of the price or after a number
    // of payments. --afford is not held to this, which is why the test asks for a dated mode.
    if (Given(c.mi) && dated && !c.price && !c.miMonths)
        throw UsageError(Translate("CommandLine", "--mi needs --price or --mi-months"));
    const std::pair<bool, const char*> rule[] = {{c.income.has_value(), "--income"},
                                                 {Given(c.debts), "--debts"},
                                                 {c.rule.has_value(), "--rule"}};
    for (const auto& [given, name] : rule)
        if (given && !c.afford)
            GoesWith(name, "--afford");
    // Debts and the lender's rule are weighed against income, so they mean nothing with --payment
    // alone. The loop above has already refused them outside --afford.
    if ((Given(c.debts) || c.rule) && !c.income)
        GoesWith(c.rule ? "--rule" : "--debts", "--income");
    // Refusing both here, before CheckScheduleOptions runs, leaves that function's --afford test
    // with only the case where neither was given.
    if (c.income && c.budget)
        throw UsageError(Translate("CommandLine", "use --payment or --income, not both"));
}

// Looks a name up by exact, case-sensitive comparison and returns null for an unknown one, which
// the caller must test. The pointer goes into kCommandOptions, a constant vector, so it stays
// valid while the program runs.
const CommandOption* FindOption(const std::string& name) {
    for (const CommandOption& option : kCommandOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

std::string JsonNumber(Real48 value) {
    // Every Real48 is exactly a double; the shortest text reads back as that double.
    char text[32];
    // std::to_chars writes "." as decimal point under every locale, as JSON requires. It adds no
    // terminating zero, so the string is cut at end.ptr. The shortest form of a double takes at
    // most 24 characters, and 32 leaves room.
    const auto end =
        std::to_chars(text, text + sizeof text, static_cast<double>(value.ToExtended()));
    return std::string(text, end.ptr);
}

// A whole number from `least` to 9999.
int Count(const std::string& name, const std::string& value, int least) {
    // Starts at -1 so that a failed conversion cannot pass for a count. With `least` at 1, "0",
    // "10000", "5y" and an empty text are all refused.
    int number = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < least ||
        number > 9999)
        Refuse(name, value,
               Arg(Translate("CommandLine", "is not a whole number from %1 to 9999"),
                   {std::to_string(least)}));
    return number;
}

// A payment named by its number, YYYY-MM or YYYY-MM-DD.
bool IsPaymentName(const std::string& text) {
    // Up to four digits make a payment number, so "2025" means payment 2025 and not a year. The
    // limit on length also keeps std::stoi in BeforeStart within range. "0" has the right form and
    // passes here; for --rate-change it is refused later as before the first payment.
    return ParseYearMonth(text) || ParseIsoDate(text) ||
           (!text.empty() && text.size() <= 4 &&
            text.find_first_not_of("0123456789") == std::string::npos);
}

// Tells the calendar forms from a plain payment number; the calendar forms need --start to be
// turned into a payment.
bool IsDate(const std::string& text) {
    return ParseYearMonth(text) || ParseIsoDate(text);
}

// "PAYMENT:VALUE" of --lump and --rate-change, the payment checked for its form.
std::pair<std::string, std::string> PaymentAndValue(const std::string& name,
                                                    const std::string& value) {
    // Splits at the first colon, so "12:5000" gives "12" and "5000". Without a colon substr takes
    // the whole text, and the test below refuses it. The part after the colon is not examined
    // here; each caller checks it as a number.
    const std::size_t colon = value.find(':');
    const std::string payment = value.substr(0, colon);
    if (colon == std::string::npos || !IsPaymentName(payment))
        Refuse(name, value,
               Translate("CommandLine",
                         "is not a payment number, YYYY-MM or YYYY-MM-DD, a colon and a number"));
    return {payment, value.substr(colon + 1)};
}

// Whether a payment named as --lump names it comes before the first payment.
bool BeforeStart(const std::string& payment, const CommandLine& command) {
    // The two calendar forms read command.start without testing it, so the caller must have made
    // sure that it is set. A month is compared with the month of the first payment, a day with its
    // day, where a startDay below 1 counts as the 1st. With a start of 2025-03, "2025-02" is
    // before it and "2025-03" is not.
    if (const std::optional<YearMonth> month = ParseYearMonth(payment))
        return *month < *command.start;
    if (const std::optional<Date> day = ParseIsoDate(payment))
        return *day < DayOfMonth(*command.start, std::max(1, command.startDay));
    // What is left is one to four digits, as IsPaymentName has checked, so the conversion neither
    // throws nor overflows. Payments count from 1, which makes "0" the one number before the
    // start.
    return std::stoi(payment) < 1;
}

// Gives one of the two named sizes. ChartPaper::Default cannot be asked for by name, so
// ParseCommandLine can take any other value as a sign that --paper was typed.
ChartPaper Paper(const std::string& name, const std::string& value) {
    if (value == "a4")
        return ChartPaper::A4;
    if (value == "letter")
        return ChartPaper::Letter;
    Refuse(name, value, Arg(Translate("CommandLine", "is not one of %1"), {"a4, letter"}));
}

// An amount of money as typed: 0 or more, below 10,000,000,000.00 to the cent.
std::string Amount(const std::string& name, const std::string& value) {
    // The range is tested on whole cents, where the limits are exact, but the text is returned.
    // Code that needs the amount converts it again, as Given does.
    const std::optional<Cents> cents = DecimalCents(value, ".");
    if (!cents)
        Refuse(name, value, Translate("CommandLine", "is not a number"));
    if (*cents < 0 || *cents >= kScheduleLimit)
        Refuse(name, value,
               Translate("CommandLine", "is not an amount from 0 up to 10,000,000,000.00"));
    return value;
}

// A percent from 0 to 100.
Extended Percent(const std::string& name, const std::string& value) {
    const Extended percent = Number(name, value);
    // Written as "not within the range" rather than "below or above it", so that a value that
    // compares false with everything, a NaN, is refused as well.
    if (!(percent >= 0 && percent <= 100))
        Refuse(name, value, Translate("CommandLine", "is not a percent from 0 to 100"));
    return percent;
}

// A switch: an option without a value that sets its flag.
template <bool CommandLine::*flag>
void Switch(CommandLine& command, const std::string&, const std::string&) {
    // Has the signature of the other apply functions so that it fits the option table; name and
    // value go unused. Each flag gets its own instance, and repeating a switch changes nothing.
    command.*flag = true;
}

} // namespace

// One entry an option: its name, the placeholder of its value (null for a switch), its help and
// the function that applies it. The order is the order of --help. An apply function judges its own
// value alone, because later arguments are not known yet; rules between options belong in the
// checks that ParseCommandLine runs. A repeated option replaces its earlier value, except that
// --lump and --rate-change add to a list.
const std::vector<CommandOption> kCommandOptions = {
    {"--table", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "print the payment table instead of opening a window"),
     Switch<&CommandLine::table>},
    {"--schedule", nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "print the amortization schedule of the entered cell instead"),
     Switch<&CommandLine::schedule>},
    {"--afford", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "print the largest loan a monthly payment buys instead"),
     Switch<&CommandLine::afford>},
    {"--compare", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "compare the two to four loan files given instead"),
     Switch<&CommandLine::compare>},
#if QUORBEL_UPDATE_CHECK
    {"--check-update", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "check for a newer version instead, without a window"),
     Switch<&CommandLine::checkUpdate>},
#endif
    {"--help", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show this text"),
     Switch<&CommandLine::help>},
    //: --help's line for -h: it does the same as --help.
    {"-h", nullptr, QT_TRANSLATE_NOOP("CommandLine", "the same"), Switch<&CommandLine::help>},
    {"--version", nullptr, QT_TRANSLATE_NOOP("CommandLine", "print the program's name and version"),
     Switch<&CommandLine::version>},
    {"--loan", "TEXT", QT_TRANSLATE_NOOP("CommandLine", "the loan, with \".\" as decimal point"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // The loan is kept twice: as typed, and as the number that the payment table is
         // calculated from.
         c.loanText = NumberText(n, v);
         c.inputs.loan = Number(n, v);
     }},
    {"--years", "TEXT", QT_TRANSLATE_NOOP("CommandLine", "the term in years"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.inputs.term = Number(n, v);
         // inputs.term holds a number whether or not --years was typed. This flag is how
         // CheckScheduleOptions can refuse a typed term beside --initial-repayment.
         c.termGiven = true;
     }},
    {"--rate", "TEXT", QT_TRANSLATE_NOOP("CommandLine", "the annual rate in percent"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.inputs.interest = Number(n, v);
     }},
    {"--loan-step", "N", QT_TRANSLATE_NOOP("CommandLine", "the loan step (default 1000)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.inputs.loanStepIndex = StepIndex(n, v, LoanStepTexts());
     }},
    {"--rate-step", "TEXT",
     QT_TRANSLATE_NOOP("CommandLine", "the rate step (default .25; .333 is one third)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.inputs.rateStepIndex = StepIndex(n, v, RateStepTexts());
     }},
    {"--extra", "TEXT",
     QT_TRANSLATE_NOOP("CommandLine",
                       "schedule: an extra amount paid with every payment (default 0)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.extra = NumberText(n, v);
     }},
    {"--by-year", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "schedule: one line per year instead of one per month"),
     Switch<&CommandLine::byYear>},
    {"--start", "YYYY-MM[-DD]",
     QT_TRANSLATE_NOOP("CommandLine", "schedule: the month (or day) of the first payment"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // The longer form is tried first. "2025-03-15" sets the month 2025-03 and the day 15;
         // "2025-03" sets the month and leaves startDay as it is.
         if (const std::optional<Date> day = ParseIsoDate(v)) {
             c.start = day->Month();
             c.startDay = day->day;
             return;
         }
         // The result may be stored before it is tested because Refuse throws, and the unfinished
         // command is then given up.
         c.start = ParseYearMonth(v);
         if (!c.start)
             Refuse(n, v,
                    Translate("CommandLine", "is not a month written YYYY-MM or a day YYYY-MM-DD"));
     }},
    {"--lump", "MONTH:AMOUNT",
     QT_TRANSLATE_NOOP("CommandLine",
                       "schedule: a one-time payment with payment MONTH (or YYYY-MM)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // Each --lump adds an entry, in the order typed. The payment keeps its text, since a
         // month can be turned into a payment only once --start and the frequency are known.
         const auto [month, amount] = PaymentAndValue(n, v);
         c.lumps.push_back({month, NumberText(n, amount)});
     }},
    {"--recast", nullptr,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "schedule: after a one-time payment, a lower payment instead of a shorter loan"),
     Switch<&CommandLine::recast>},
    {"--payment", "AMOUNT",
     QT_TRANSLATE_NOOP("CommandLine", "afford: the payment to spend; schedule: the payment made "
                                      "instead of the level one; solve: the payment"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // Three modes share this one field: --afford spends it, a schedule pays it in place of
         // the level payment, and --solve looks for the rate that leads to it.
         c.budget = NumberText(n, v);
     }},
    {"--frequency", "NAME",
     QT_TRANSLATE_NOOP("CommandLine", "monthly (default), semi-monthly, biweekly, weekly, "
                                      "accelerated-biweekly or accelerated-weekly"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // An unknown name is refused with the list from FrequencyNames, so the message needs no
         // list of its own here.
         const std::optional<Frequency> frequency = ParseFrequency(v);
         if (!frequency)
             Refuse(n, v, Arg(Translate("CommandLine", "is not one of %1"), {FrequencyNames()}));
         c.frequency = *frequency;
     }},
    {"--compounding", "NAME",
     QT_TRANSLATE_NOOP("CommandLine", "how the rate compounds: payment (default, with each "
                                      "payment), monthly, semi-annual or annual"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         const std::optional<Compounding> compounding = ParseCompounding(v);
         if (!compounding)
             Refuse(n, v, Arg(Translate("CommandLine", "is not one of %1"), {CompoundingNames()}));
         c.compounding = *compounding;
     }},
    {"--rate-change", "PAYMENT:RATE",
     QT_TRANSLATE_NOOP("CommandLine", "schedule: the annual rate from payment PAYMENT (or a "
                                      "date) on; the payment is worked out again"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // Adds to a list as --lump does, but the rate is stored as a number. That the payment
         // does not lie before the first one is checked in CheckPaymentsAndTerm, when --start is
         // known.
         const auto [period, rate] = PaymentAndValue(n, v);
         c.rateChanges.push_back({period, Number(n, rate)});
     }},
    {"--keep-payment", nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "schedule: a rate change keeps the payment and moves the term"),
     Switch<&CommandLine::keepPayment>},
    {"--fixed-years", "N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "schedule: the years of a fixed rate; the balance then owed is shown"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // Only the range from 1 to 9999 is checked here. The term may come later on the command
         // line or from a loan file, so the comparison with it waits for CheckPaymentsAndTerm.
         c.fixedYears = Count(n, v, 1);
     }},
    {"--initial-repayment", "PCT",
     QT_TRANSLATE_NOOP("CommandLine", "schedule: instead of --years, the payment repays PCT% of "
                                      "the loan in the first year besides the interest"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.initialRepayment = Number(n, v);
         // 0 is refused and 100 accepted. The negated form also refuses a NaN, for which both
         // comparisons are false.
         if (!(*c.initialRepayment > 0 && *c.initialRepayment <= 100))
             Refuse(n, v, Translate("CommandLine", "is not a percentage above 0 and up to 100"));
     }},
    {"--interest-only", "N",
     QT_TRANSLATE_NOOP("CommandLine", "schedule: the first N payments pay the interest alone"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.interestOnly = Count(n, v, 1);
     }},
    {"--balloon-years", "N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "schedule: the balance is due with the last payment of year N"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.balloonYears = Count(n, v, 1);
     }},
    {"--solve", "rate",
     QT_TRANSLATE_NOOP("CommandLine", "print the annual rate whose level payment is the --payment"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // "rate" is the one thing that can be solved for, yet the option takes a value, so the
         // word has to be typed and is checked.
         if (v != "rate")
             Refuse(n, v, Arg(Translate("CommandLine", "is not one of %1"), {"rate"}));
         c.solveRate = true;
     }},
    {"--apr", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "print the loan's annual percentage rate instead"),
     Switch<&CommandLine::apr>},
    {"--flows", "FILE",
     QT_TRANSLATE_NOOP("CommandLine", "apr: of the date,amount,advance|payment rows in FILE"),
     [](CommandLine& c, const std::string&, const std::string& v) {
         // Parsing keeps just the name and does not open the file, so a file that cannot be read
         // does not show up as a usage error here.
         c.flowsFile = v;
     }},
    {"--unit", "month|semimonth|quarter|week|year",
     QT_TRANSLATE_NOOP("CommandLine", "apr: the flows' unit period (default month)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         const std::optional<UnitPeriod> unit = ParseUnitPeriod(v);
         if (!unit)
             Refuse(n, v,
                    Arg(Translate("CommandLine", "is not one of %1"),
                        {"month, semimonth, quarter, week, year"}));
         c.unit = *unit;
     }},
    {"--apr-method", "us|eu",
     QT_TRANSLATE_NOOP("CommandLine",
                       "apr: the US actuarial rate or the EU effective rate (default us)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         if (v != "us" && v != "eu")
             Refuse(n, v, Arg(Translate("CommandLine", "is not one of %1"), {"us, eu"}));
         c.aprMethod = v == "us" ? AprMethod::Us : AprMethod::Eu;
     }},
    {"--points", "PCT", QT_TRANSLATE_NOOP("CommandLine", "apr: points paid at closing, in percent"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.points = Percent(n, v);
     }},
    {"--fees", "AMOUNT", QT_TRANSLATE_NOOP("CommandLine", "apr: other prepaid finance charges"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.fees = Amount(n, v);
     }},
    {"--funded", "YYYY-MM-DD",
     QT_TRANSLATE_NOOP("CommandLine", "apr: the day the money is advanced (with --start)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // Unlike --start this takes a full day only; a month alone is refused.
         c.funded = ParseIsoDate(v);
         if (!c.funded)
             Refuse(n, v, Translate("CommandLine", "is not a day written YYYY-MM-DD"));
     }},
    {"--tax", "AMOUNT", QT_TRANSLATE_NOOP("CommandLine", "the property tax, a year"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.tax = Amount(n, v);
     }},
    {"--insurance", "AMOUNT", QT_TRANSLATE_NOOP("CommandLine", "the homeowner's insurance, a year"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.insurance = Amount(n, v);
     }},
    {"--hoa", "AMOUNT",
     QT_TRANSLATE_NOOP("CommandLine", "the homeowners' association dues, a month"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.hoa = Amount(n, v);
     }},
    {"--mi", "AMOUNT", QT_TRANSLATE_NOOP("CommandLine", "the mortgage insurance, a month"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.mi = Amount(n, v);
     }},
    {"--price", "AMOUNT",
     QT_TRANSLATE_NOOP("CommandLine",
                       "the home's original value: mortgage insurance ends at 78 % of it"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.price = Amount(n, v);
         // Amount accepts 0, but insurance that ends at a share of the price needs a price above
         // 0. CheckModeOptions then has to ask only whether a price is there.
         if (DecimalCents(v, ".") == 0)
             Refuse(n, v, Translate("CommandLine", "is not an amount above 0"));
     }},
    {"--mi-months", "N",
     QT_TRANSLATE_NOOP("CommandLine", "the number of payments with mortgage insurance instead"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // Read with FormatNumber and not with Count, so 0 is accepted and the limit of 9999 does
         // not apply.
         c.miMonths = FormatNumber(n, v);
     }},
    {"--income", "AMOUNT", QT_TRANSLATE_NOOP("CommandLine", "afford: the gross income, a month"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.income = Amount(n, v);
     }},
    {"--debts", "AMOUNT", QT_TRANSLATE_NOOP("CommandLine", "afford: other debts paid a month"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.debts = Amount(n, v);
     }},
    {"--rule", "28/36|35|PCT",
     QT_TRANSLATE_NOOP("CommandLine", "afford: the lender's rule on income (default 28/36)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // Parsed only to check its form; the text itself is stored, and code that applies the
         // rule has to parse it again.
         if (!ParseLenderRule(v))
             Refuse(n, v,
                    Translate("CommandLine", "is not 28/36 or a percent of income above 0 up to "
                                             "100"));
         c.rule = v;
     }},
    {"--format", "text|csv|json",
     QT_TRANSLATE_NOOP("CommandLine", "how the table is printed (default text)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.format = Format(n, v);
     }},
#if QUORBEL_UPDATE_CHECK
    {"--update-url", "URL",
     QT_TRANSLATE_NOOP("CommandLine", "update check: the information page (http:// or https://)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         if (!IsWebAddress(v))
             Refuse(n, v, Translate("CommandLine", "does not begin with http:// or https://"));
         c.updateUrl = v;
     }},
    {"--timeout", "SECONDS",
     QT_TRANSLATE_NOOP("CommandLine",
                       "update check: the seconds the whole check may take (default 30)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // Below a millisecond the deadline would be none at all.
         const std::optional<Extended> seconds = TryStrToFloat(v, ".");
         // The test for a missing number comes first because the others read the value.
         if (!seconds || !(*seconds >= 0.001L && *seconds <= 3600))
             Refuse(n, v,
                    Translate("CommandLine", "is not a number of seconds from 0.001 to 3600"));
         // Rounded to the nearest millisecond: 0.001 gives 1 and 3600 gives 3,600,000, which fits
         // an int. The range test above is what guarantees both ends.
         c.timeoutMs = static_cast<int>(std::lround(*seconds * 1000));
     }},
#endif
    {"--loan-file", "FILE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "take the terms from a loan file; other options override them"),
     [](CommandLine& c, const std::string&, const std::string& v) {
         // The file is read later, in WithLoanFile. The option can therefore stand anywhere among
         // the arguments, and typed options win over the file even if they come before it.
         c.loanFile = v;
     }},
    {"--xlsx", "FILE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "schedule or comparison: write it to FILE as an .xlsx spreadsheet"),
     [](CommandLine& c, const std::string&, const std::string& v) {
         c.xlsxFile = v;
     }},
    {"--ods", "FILE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "schedule or comparison: write it to FILE as an .ods spreadsheet"),
     [](CommandLine& c, const std::string&, const std::string& v) {
         c.odsFile = v;
     }},
    {"--pdf", "FILE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "write the payment chart (with --schedule the schedule) to FILE as PDF"),
     [](CommandLine& c, const std::string&, const std::string& v) {
         c.pdfFile = v;
     }},
    {"--paper", "a4|letter",
     QT_TRANSLATE_NOOP("CommandLine",
                       "the PDF's paper (default: the default printer's, or the locale's)"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.paper = Paper(n, v);
     }},
    {"--currency-symbol", "S", QT_TRANSLATE_NOOP("CommandLine", "the currency symbol"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         // The regional options are collected apart from the locale's settings, and
         // ResolveRegional lays them over those once parsing is done.
         c.regional.currencySymbol = CurrencySymbol(n, v);
     }},
    {"--currency-format", "N",
     QT_TRANSLATE_NOOP("CommandLine", "the positive currency pattern, 0..3"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.regional.currencyFormat = FormatNumber(n, v);
     }},
    {"--neg-currency-format", "N",
     QT_TRANSLATE_NOOP("CommandLine", "the negative currency pattern, 0..15"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.regional.negCurrencyFormat = FormatNumber(n, v);
     }},
    {"--thousands-separator", "S", QT_TRANSLATE_NOOP("CommandLine", "the thousands separator"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.regional.thousandSeparator = Separator(n, v);
     }},
    {"--decimal-separator", "S", QT_TRANSLATE_NOOP("CommandLine", "the decimal separator"),
     [](CommandLine& c, const std::string& n, const std::string& v) {
         c.regional.decimalSeparator = Separator(n, v);
     }},
};

// Lays the typed options over the settings and leaves a field alone when its option was not given.
// It does not check whether the result is consistent; ResolveRegional does that afterwards.
void RegionalOverrides::ApplyTo(RegionalSettings& regional) const {
    if (currencySymbol)
        regional.currencySymbol = *currencySymbol;
    if (currencyFormat)
        regional.currencyFormat = *currencyFormat;
    if (negCurrencyFormat)
        regional.negCurrencyFormat = *negCurrencyFormat;
    // The options name one pair of separators, for numbers and money alike.
    if (thousandSeparator)
        regional.thousandSeparator = regional.currencyThousandSeparator = *thousandSeparator;
    if (decimalSeparator)
        regional.decimalSeparator = regional.currencyDecimalSeparator = *decimalSeparator;
}

namespace {

// The options that shape a loan go with the modes that use them, and agree with each other.
void CheckScheduleOptions(const CommandLine& command) {
    // Terms that only a schedule can follow. Most entries test for presence, so an option counts
    // as soon as it has a value, unlike the amounts in CheckModeOptions, where 0 counts as absent.
    const std::pair<bool, const char*> scheduleOnly[] = {
        {!command.rateChanges.empty(), "--rate-change"},
        {command.keepPayment, "--keep-payment"},
        {command.fixedYears.has_value(), "--fixed-years"},
        {command.initialRepayment.has_value(), "--initial-repayment"},
        {command.interestOnly.has_value(), "--interest-only"},
        {command.balloonYears.has_value(), "--balloon-years"},
        {command.recast, "--recast"},
    };
    // The APR is made from the schedule, so it takes all of its terms.
    const bool scheduled = command.schedule || command.apr;
    for (const auto& [given, option] : scheduleOnly)
        if (given && !scheduled)
            GoesWith(option, "--schedule or --apr");
    // Judged by value, so "--frequency monthly" passes in any mode. If both settings differ from
    // their defaults, the message names --frequency.
    const bool convention =
        command.frequency != Frequency::Monthly || command.compounding != Compounding::Payment;
    if (convention && !scheduled && !command.afford && !command.solveRate)
        GoesWith(command.frequency != Frequency::Monthly ? "--frequency" : "--compounding",
                 "--schedule, --apr, --afford or --solve");
    // --solve is not part of the count of modes in ParseCommandLine, so its conflicts with the
    // other modes are caught here.
    if (command.solveRate && (command.table || command.schedule || command.afford || command.apr))
        throw UsageError(Translate("CommandLine", "--solve goes with none of --table, --schedule, "
                                                  "--afford and --apr"));
    if (command.budget && !command.afford && !scheduled && !command.solveRate)
        GoesWith("--payment", "--afford, --schedule, --apr or --solve");
    // The two negations are equal when both options are given or neither is. Both together were
    // already refused by CheckModeOptions, which must run first, so the message fits the case that
    // remains.
    if (command.afford && !command.budget == !command.income)
        throw UsageError(Translate("CommandLine", "--afford needs --payment or --income"));
    if (command.solveRate && !command.budget)
        throw UsageError(Translate("CommandLine", "--solve needs --payment"));
    if (command.keepPayment && command.rateChanges.empty())
        GoesWith("--keep-payment", "--rate-change");
    if (command.recast && command.lumps.empty())
        GoesWith("--recast", "--lump");
    // A first-year repayment rate fixes the payment and so decides the term, which is why a typed
    // term contradicts it. The flag is tested because the term itself holds a default.
    if (command.initialRepayment && command.termGiven)
        throw UsageError(
            Translate("CommandLine", "--initial-repayment takes the place of --years"));
    // Each of these decides the payment in its own way, so two of them together would leave it
    // ambiguous.
    if (command.initialRepayment && command.budget)
        throw UsageError(Translate("CommandLine", "use only one of --initial-repayment and "
                                                  "--payment"));
    if (command.initialRepayment && command.interestOnly)
        throw UsageError(Translate("CommandLine", "use only one of --initial-repayment and "
                                                  "--interest-only"));
}

// Applies the arguments from left to right to `command`, which may already hold values:
// WithLoanFile calls it twice on the same one, and the later call replaces single values. Each
// value is checked by itself; rules between options are left to the caller.
void ApplyArguments(const std::vector<std::string>& args, UnknownArguments unknown,
                    CommandLine& command) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        // An argument is a file name if it has no leading "-", is "-" alone, or follows "--". In
        // the lenient scan such names are dropped, as they may be the values of options that are
        // not known here.
        if (optionsEnded || !argument.starts_with("-") || argument == "-") {
            if (unknown == UnknownArguments::Refuse)
                command.files.push_back(argument);
            continue;
        }
        // Ends the options, so that a file whose name begins with "-" can be given: after "--",
        // even "--table" is a file name.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Splits "--rate=6.5" into "--rate" and "6.5" at the first "=", so the value may contain
        // more of them. Names with a single "-" are not split. An optional holds the value because
        // "--name=" gives an empty value, which differs from giving none.
        std::string name = argument;
        std::optional<std::string> inlineValue;
        if (const auto equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        const CommandOption* option = FindOption(name);
        // The lenient scan passes over an unknown option but not its value: a value in the next
        // argument gets a turn of its own and is normally dropped as a file name.
        if (!option) {
            if (unknown == UnknownArguments::Skip)
                continue;
            throw UsageError(Arg(Translate("CommandLine", "unknown option '%1' (see --help)"),
                                 {text::Shown(argument)}));
        }
        std::string value;
        if (!option->value) {
            if (inlineValue)
                throw UsageError(Arg(Translate("CommandLine", "%1 takes no value"), {name}));
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, so "--rate -5" reaches the option
            // as -5 and is not mistaken for another option. Advancing the index keeps the loop
            // from reading it a second time.
            value = args[++i];
        } else {
            throw UsageError(Arg(Translate("CommandLine", "%1 needs a value"), {name}));
        }
        // Tested before the value is applied, so no apply function has to deal with malformed
        // text. For a switch the value is empty and passes.
        if (!text::IsValidUtf8(value))
            Refuse(name, value, Translate("CommandLine", "is not valid UTF-8"));
        option->apply(command, name, value);
        // Recorded after the value was accepted, under the name from the table. WithLoanFile hands
        // this set on, so that the loan file's terms can be matched against what was typed.
        command.given.insert(option->name);
    }
}

// A month of --lump names a calendar month only with a first payment to count from.
// The payments --lump and --rate-change name, and the structure of the loan against its term
// in years (none with --initial-repayment).
void CheckPaymentsAndTerm(const CommandLine& command) {
    // A payment given by number needs no dates, but a calendar form can be counted only from a
    // first payment, so it is refused without --start.
    const auto needsStart = [&](const std::string& option, const std::string& payment) {
        if (IsDate(payment) && !command.start)
            throw UsageError(Arg(Translate("CommandLine", "%1: '%2' names a month, which needs "
                                                          "--start"),
                                 {option, payment}));
    };
    for (const LumpOption& lump : command.lumps)
        needsStart("--lump", lump.month);
    for (const RateChangeOption& change : command.rateChanges) {
        needsStart("--rate-change", change.period);
        // Must follow needsStart, because BeforeStart reads the start month without testing it
        // when the payment is a date.
        if (BeforeStart(change.period, command))
            Refuse("--rate-change", change.period,
                   Translate("CommandLine", "is before the first payment"));
    }
    // With --initial-repayment the term results from the payment, so inputs.term holds nothing
    // that the limits below could be compared with.
    if (command.initialRepayment)
        return;
    const Extended years = command.inputs.term;
    const int perYear = PaymentsPerYear(command.frequency);
    // At least one payment must be left to repay the loan. With 30 years of monthly payments there
    // are 360, so 359 interest-only payments pass and 360 are refused. The message writes the
    // number with United States separators, the form the options themselves take.
    if (command.interestOnly && *command.interestOnly >= years * perYear)
        Refuse("--interest-only", std::to_string(*command.interestOnly),
               Arg(Translate("CommandLine", "leaves no payment to repay the loan in a term of %1 "
                                            "payments"),
                   {FormatGeneral(years * perYear, 15, RegionalSettings::UnitedStates())}));
    // Both spans are in whole years and may equal the term: for 30 years, 30 passes and 31 is
    // refused. If both are too long, --balloon-years is reported.
    for (const auto& [value, option] : {std::pair{command.balloonYears, "--balloon-years"},
                                        std::pair{command.fixedYears, "--fixed-years"}})
        if (value && *value > years)
            Refuse(option, std::to_string(*value),
                   Arg(Translate("CommandLine", "is after the term of %1 years"),
                       {FormatGeneral(years, 15, RegionalSettings::UnitedStates())}));
}

} // namespace

// Applies all arguments first and only then checks how they fit together, so the order in which
// options are typed does not matter. The checks run from the choice of mode to the details, and
// the first one that fails is reported. Throws UsageError and otherwise returns a command whose
// options agree.
CommandLine ParseCommandLine(const std::vector<std::string>& args, UnknownArguments unknown) {
    CommandLine command;
    ApplyArguments(args, unknown, command);
    // Counts the modes, so any two are refused whichever they are. --solve and --compare are not
    // counted, as each has its own rule with its own message.
    if ((command.table ? 1 : 0) + (command.schedule ? 1 : 0) + (command.afford ? 1 : 0) +
            (command.apr ? 1 : 0) + (command.checkUpdate ? 1 : 0) >
        1)
#if QUORBEL_UPDATE_CHECK
        throw UsageError(Translate("CommandLine", "use only one of --table, --schedule, --afford, "
                                                  "--apr and --check-update"));
#else
        throw UsageError(
            Translate("CommandLine", "use only one of --table, --schedule, --afford and --apr"));
#endif
    const bool mode = command.table || command.schedule || command.afford || command.apr ||
                      command.solveRate || command.checkUpdate;
    if (command.compare && mode)
        throw UsageError(Translate("CommandLine", "--compare goes without another mode"));
    // Loan files as plain arguments belong to --compare or to the window, so with another mode the
    // first of them is reported as unexpected.
    if (!command.files.empty() && (mode || command.help || command.version))
        throw UsageError(Arg(Translate("CommandLine", "unexpected argument '%1' (see --help)"),
                             {text::Shown(command.files.front())}));
    // With Skip the files are not collected.
    if (command.compare && !command.help && unknown == UnknownArguments::Refuse &&
        (command.files.size() < 2 || command.files.size() > 4))
        throw UsageError(Translate("CommandLine", "--compare takes two to four loan files"));
    // Skipped with --help, so that the help can still be shown when the other options do not fit
    // together yet.
    if (!command.help) {
        CheckModeOptions(command);
        CheckScheduleOptions(command);
    }
    // With a loan file the term and the first payment may still come from it, so WithLoanFile
    // makes this check after merging.
    if (!command.loanFile)
        CheckPaymentsAndTerm(command);
    if (command.pdfFile && !command.table && !command.schedule && !command.help)
        throw UsageError(Translate("CommandLine", "--pdf goes with --table or --schedule"));
    // The paper matters only for a PDF. Any value other than Default shows that --paper was typed.
    if (command.paper != ChartPaper::Default && !command.pdfFile)
        throw UsageError(Translate("CommandLine", "--paper goes with --pdf"));
    // Spreadsheets are made from a schedule or a comparison. The message names --xlsx if both
    // kinds were asked for.
    if ((command.xlsxFile || command.odsFile) && !command.schedule && !command.compare &&
        !command.help)
        throw UsageError(Arg(Translate("CommandLine", "%1 goes with --schedule or --compare"),
                             {command.xlsxFile ? "--xlsx" : "--ods"}));
    if (command.loanFile && (command.compare || !command.files.empty()))
        throw UsageError(Translate("CommandLine", "--loan-file goes with one loan, not with "
                                                  "loan files given as arguments"));
    return command;
}

// Parses options as terms, without the rules on modes or between options: each value is checked by
// itself, and unknown options are refused. A caller that needs consistent terms has to check that
// itself.
CommandLine ParseTerms(const std::vector<std::string>& args) {
    CommandLine command;
    ApplyArguments(args, UnknownArguments::Refuse, command);
    return command;
}

// Puts the loan file's terms beneath the typed options by applying the file's arguments first and
// the typed ones after them. If the file says 30 years and "--years 15" was typed, the result is
// 15. Without --loan-file the command comes back unchanged.
CommandLine WithLoanFile(const CommandLine& command, const std::vector<std::string>& args) {
    if (!command.loanFile)
        return command;
    // Starts empty rather than as a copy of `command`: --lump and --rate-change add to lists, so
    // applying the arguments to a copy would enter each of them twice.
    CommandLine merged;
    ApplyArguments(LoanFileArguments(ReadLoanFile(*command.loanFile), command.given),
                   UnknownArguments::Refuse, merged);
    ApplyArguments(args, UnknownArguments::Refuse, merged);
    // Both passes above recorded the options they applied, the file's included. Restoring the set
    // keeps `given` to what was really typed.
    merged.given = command.given;
    // Only now are the final term, frequency and first payment known, so this is the check that
    // ParseCommandLine left out.
    CheckPaymentsAndTerm(merged);
    return merged;
}

std::string UsageText() {
#if QUORBEL_UPDATE_CHECK
    std::string usage =
        Translate("CommandLine",
                  "Usage: quorbel [--table | --schedule | --afford | --apr | --check-update] "
                  "[options]\n"
                  "       quorbel --compare FILE FILE [FILE FILE] [options]\n"
                  "       quorbel [options] [FILE]\n"
                  "\n"
                  "Without a mode, opens the Quorbel window, with the loan file FILE if given; "
                  "the regional options and --update-url apply there too.\n");
#else
    std::string usage = Translate(
        "CommandLine", "Usage: quorbel [--table | --schedule | --afford | --apr] [options]\n"
                       "       quorbel --compare FILE FILE [FILE FILE] [options]\n"
                       "       quorbel [options] [FILE]\n"
                       "\n"
                       "Without a mode, opens the Quorbel window, with the loan file FILE if "
                       "given; the regional options apply there too.\n");
#endif
    // Both the list and its order come from the table the parser uses, so an option cannot be
    // accepted and yet be absent from the help.
    for (const CommandOption& option : kCommandOptions) {
        std::string left = std::string("  ") + option.name;
        if (option.value)
            left += std::string(" ") + option.value;
        // Pads the left column to 28 characters but leaves at least one blank. "  --tax AMOUNT"
        // has 14 and is filled up to 28; the line for --unit has 42 and becomes 43, so its help
        // merely starts further right.
        left.resize(std::max<std::size_t>(left.size() + 1, 28), ' ');
        usage += left + Translate("CommandLine", option.help) + "\n";
    }
    // The defaults are printed with "." as decimal point under any locale, so they can be typed
    // back as shown.
    const RegionalSettings plain = RegionalSettings::UnitedStates();
    usage += Arg(Translate("CommandLine", "Defaults: --loan %1 --years %2 --rate %3"),
                 {FormatGeneral(kDesignLoan, 15, plain), FormatGeneral(kDesignTerm, 15, plain),
                  FormatGeneral(kDesignInterest, 15, plain)}) +
             "\n";
    usage += Arg(Translate("CommandLine", "Loan steps: %1"), {AllowedList(LoanStepTexts())}) + "\n";
    usage += Arg(Translate("CommandLine", "Rate steps: %1"), {AllowedList(RateStepTexts())}) + "\n";
    return usage;
}

void ReportUsageError(const UsageError& error, std::ostream& err) {
    err << "quorbel: " << error.Message() << "\n";
}

// Settles the settings in three steps whose order matters: replace an unusable locale, lay the
// typed options over it, then compare the separators. An unusable locale costs a warning on `err`,
// while a clash of separators afterwards throws UsageError.
RegionalSettings ResolveRegional(const RegionalSettings& fromLocale,
                                 const RegionalOverrides& overrides, std::ostream& err) {
    RegionalSettings regional = fromLocale;
    if (const auto problem = RegionalProblem(regional)) {
        err << "quorbel: "
            << Arg(Translate("CommandLine", "the locale's %1; using the United States conventions"),
                   {*problem})
            << "\n";
        // The locale's settings are replaced as a whole, not field by field, so no mixture of two
        // conventions arises. Typed options come later and are not lost.
        regional = RegionalSettings::UnitedStates();
    }
    overrides.ApplyTo(regional);
    // Compared after the overrides because one typed separator can clash with the locale's other
    // one: where "," separates thousands, "--decimal-separator ," alone is refused, while giving
    // both options with different values passes.
    if (regional.thousandSeparator == regional.decimalSeparator ||
        regional.currencyThousandSeparator == regional.currencyDecimalSeparator) {
        // Blames an option that the user typed: the decimal one if it was given, otherwise the
        // thousands one.
        if (overrides.decimalSeparator)
            Refuse("--decimal-separator", regional.decimalSeparator,
                   Translate("CommandLine", "is also the thousands separator"));
        Refuse("--thousands-separator", regional.thousandSeparator,
               Translate("CommandLine", "is also the decimal separator"));
    }
    return regional;
}

// Takes the grid by value because it writes the translated corner label into it; the CSV and JSON
// forms keep the corner cell they are given.
std::string RenderText(PaymentGrid grid) {
    grid.cells[0][0] = Translate("PaymentTable", kCornerLabel);
    // Widths are measured in characters, not bytes, since a currency symbol may take several bytes
    // in UTF-8 and byte counts would push the columns out of line. All widths must be known before
    // the first line is written, hence the separate pass.
    std::array<std::size_t, kGridColumns> widths{};
    for (const auto& row : grid.cells)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], CharCount(row[c]));
    std::string text;
    for (const auto& row : grid.cells) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::size_t pad = widths[c] - CharCount(row[c]);
            // The corner and loan headings read left to right; figures line up on the right.
            line += c == 0 ? row[c] + std::string(pad, ' ') : std::string(pad, ' ') + row[c];
            line += c + 1 < row.size() ? " " : "";
        }
        // The padding of the first column or an empty last cell can leave blanks at the end of a
        // line; they are removed.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

// Writes the cells as shown, so an amount may itself contain a comma, as in "1,073.64". CsvField
// has to treat each cell, or such an amount would split into two fields.
std::string RenderCsv(const PaymentGrid& grid) {
    std::string text;
    for (const auto& row : grid.cells) {
        for (std::size_t c = 0; c < row.size(); ++c)
            text += (c ? "," : "") + text::CsvField(row[c]);
        text += "\n";
    }
    return text;
}

// Gives the table twice: "grid" holds the cells as formatted strings, "payments" the bare numbers,
// so a reader need not undo the currency format. Separators are written before each element but
// the first, because JSON allows no trailing comma.
std::string RenderJson(const PaymentGrid& grid) {
    std::string text = "{\"grid\":[";
    for (std::size_t r = 0; r < grid.cells.size(); ++r) {
        text += r ? ",\n  [" : "\n  [";
        for (std::size_t c = 0; c < grid.cells[r].size(); ++c)
            text += (c ? "," : "") + text::JsonString(grid.cells[r][c]);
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

// Runs the work and turns its exceptions into an exit status: 0 when it finishes, 1 after a
// message on `err`. A mathematical failure first gets the general sentence and then its own
// message. Exceptions of other types, such as std::bad_alloc, pass through to the caller.
int ReportingFailures(const std::function<void()>& work, std::ostream& err) {
    try {
        work();
    } catch (const EMathError& e) {
        err << Translate("CommandLine", kCannotDetermine) << "\n" << e.Message() << "\n";
        return 1;
    } catch (const Exception& e) {
        err << e.Message() << "\n";
        return 1;
    }
    return 0;
}

int RunTable(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
             std::ostream& err) {
    PaymentGrid grid;
    // The grid is complete before anything is printed, so a failed calculation leaves `out` empty
    // and gives no half-written table.
    if (ReportingFailures([&] { grid = BuildPaymentGrid(command.inputs, regional); }, err))
        return 1;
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

// Hands the table to a writer supplied by the caller, which keeps the drawing itself out of this
// code. A failure in the table or in the writer becomes a message and status 1.
int RunChart(const CommandLine& command, const RegionalSettings& regional, std::ostream& err,
             const ChartWriter& writer) {
    return ReportingFailures(
        [&] {
            ChartSource source{MakePaymentTable(command.inputs, regional), true,
                               command.inputs.loan, command.inputs.interest, command.inputs.term};
            // Raises a failed calculation before the writer is called, so no chart is begun for
            // terms that cannot be worked out.
            source.table->RaiseFirstFailure();
            // The writer gets no settings as an argument, so they are put in force before it runs.
            SetRegionalSettings(regional);
            writer(source, command.pdfFile.value_or(""), command.paper);
        },
        err);
}

// Returns nothing when the window is to be opened, otherwise the program's exit status: 0 for
// success, 1 for a failure, 2 for wrong usage. The runners and writers are passed in by the
// caller. An empty PDF writer makes the mode print its usual output instead.
std::optional<int> RunCommandLine(const std::vector<std::string>& args,
                                  const RegionalSettings& fromLocale, std::ostream& out,
                                  std::ostream& err, const UpdateCheckRunner& checkUpdate,
                                  const ChartWriter& writeChart,
                                  const ScheduleWriter& writeSchedule,
                                  const FileWriter& writeFile) {
    try {
        // Qt's own options may still be among them when the window is wanted.
        const CommandLine scanned = ParseCommandLine(args, UnknownArguments::Skip);
        // Without any of these the arguments belong to the window, and options unknown here are
        // left for it. A bad value for a known option has by then already thrown in the scan, so
        // it ends in status 2 even when no mode was given.
        if (!scanned.table && !scanned.schedule && !scanned.afford && !scanned.apr &&
            !scanned.solveRate && !scanned.compare && !scanned.checkUpdate && !scanned.help &&
            !scanned.version && !scanned.pdfFile)
            return std::nullopt;
        // Console work is certain now, so the arguments are parsed again strictly: what the scan
        // passed over is refused, and the files are collected.
        const CommandLine parsed = ParseCommandLine(args);
        // Answered before the loan file is read, so a file that cannot be read does not stand in
        // the way of the help.
        if (parsed.help) {
            out << UsageText();
            return 0;
        }
        const CommandLine command = WithLoanFile(parsed, args);
        if (command.version) {
            out << "quorbel " << build::Version << "\n";
            return 0;
        }
        // Comes before the regional settings are resolved, so an update check gives no warning
        // about the locale.
        if (command.checkUpdate)
            return checkUpdate(command);
        const RegionalSettings regional = ResolveRegional(fromLocale, command.regional, err);
        if (command.compare)
            return RunCompare(command, regional, out, err, writeFile);
        // Spreadsheets and a PDF can be asked for together. The sheets are written first; if that
        // succeeds and a PDF is wanted too, control goes on to the next branch, otherwise the
        // status is returned here.
        if (command.schedule && (command.xlsxFile || command.odsFile)) {
            const int status = RunScheduleSheets(command, regional, err, writeFile);
            if (status || !command.pdfFile || !writeSchedule)
                return status;
        }
        if (command.schedule && command.pdfFile && writeSchedule)
            return RunSchedulePdf(command, regional, err, writeSchedule);
        if (command.schedule)
            return RunSchedule(command, regional, out, err);
        if (command.afford)
            return RunAfford(command, regional, out, err);
        if (command.apr)
            return RunApr(command, regional, out, err);
        if (command.solveRate)
            return RunSolveRate(command, regional, out, err);
        if (command.pdfFile && writeChart)
            return RunChart(command, regional, err, writeChart);
        // Every other mode has returned by now, so what is left is the payment table.
        return RunTable(command, regional, out, err);
    } catch (const UsageError& e) {
        // Usage errors from parsing, from merging the loan file and from the regional settings all
        // arrive here, which is why those steps stand inside the try block.
        ReportUsageError(e, err);
        return 2;
    } catch (const ELoanFileError& e) {
        err << "quorbel: " << e.Message() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        err << "quorbel: " << Translate("CommandLine", "Out of memory.") << "\n";
        return 1;
    }
}

} // namespace quorbel
