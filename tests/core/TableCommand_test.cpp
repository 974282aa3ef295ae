/*
 * Runs the command line from its arguments to exit status and output, for the payment table as
 * text, CSV, JSON and PDF chart. Table() parses and calls RunTable directly, RunWith() goes
 * through RunCommandLine with a chosen locale and a stub update check, and the chart tests pass in
 * their own writer, so no PDF is made. Status 0 means success, 1 a failed calculation or file
 * write, 2 a usage error, and an empty status means the window is to open. Many messages are
 * compared in full, so rewording one breaks a test.
 */
#include "BuildSettings.h"
#include "EuroSettings.h"
#include "TableCommand.h"
#include "Text.h"
#include "UsageErrors.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>

using namespace quorbel;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// Skips RunCommandLine, so messages come without the "quorbel: " prefix and no locale check takes
// place. A UsageError from ParseCommandLine is not caught here and would fail the calling test.
Outcome Table(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const CommandLine command = ParseCommandLine(args);
    const int status = RunTable(command, RegionalSettings::UnitedStates(), out, err);
    return {status, out.str(), err.str()};
}

TEST(TableCommand, DefaultsAsJson) {
    const Outcome run = Table({"--table", "--format", "json"});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty());
    // The JSON holds the formatted cells as strings, padding spaces included, next to the
    // unrounded payments as numbers.
    EXPECT_NE(run.out.find("[\" Loan / Rate\",\"  8%\",\"  8.25%\""), std::string::npos);
    EXPECT_NE(run.out.find("\" $786.70\""), std::string::npos);
    // Payment (4, 6) is loan row 5, rate column 3, read back exactly as a double.
    EXPECT_NE(run.out.find(",786.7004056135193,"), std::string::npos);
}

TEST(TableCommand, CellsOfTheDefaultTable) {
    const PaymentGrid grid =
        BuildPaymentGrid(ParseCommandLine({"--table"}).inputs, RegionalSettings::UnitedStates());
    // cells has a header row and a header column around the numbers, payments has neither, so
    // cells[6][4] and payments[5][3] are the same payment. The middle cell is the loan asked for,
    // 100,000 at 8.75% over 30 years.
    EXPECT_EQ(grid.cells[0][0], " Loan / Rate");
    EXPECT_EQ(grid.cells[6][4], " $786.70");
    // The corners pin the steps on both axes. Row 1 is five loan steps below the middle (95,000)
    // and column 1 three rate steps below (8%); row 11 and column 7 are 105,000 and 9.5%.
    EXPECT_EQ(grid.cells[1][1], " $697.08");
    EXPECT_EQ(grid.cells[11][7], " $882.90");
    // The payment is kept in more precision than a double, so it is narrowed before the
    // comparison; the wider value need not equal the literal.
    EXPECT_EQ(static_cast<double>(grid.payments[5][3].ToExtended()), 786.7004056135193);
}

TEST(TableCommand, TextAndCsv) {
    const Outcome text = Table({"--table"});
    ASSERT_EQ(text.status, 0);
    // One header line and eleven loan rows, each ended by a newline, the last one too.
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 12);
    EXPECT_EQ(text.out.substr(0, 12), " Loan / Rate");

    // The step .333 counts as a full third: three steps below 8.75% give exactly 7.75%, where a
    // literal 0.333 would give 7.751%. The option is given once with "=" and once with its value
    // as the next argument.
    const Outcome csv = Table({"--table", "--format=csv", "--rate-step", ".333"});
    ASSERT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              " Loan / Rate,  7.75%,  8.0833%,  8.4167%,  8.75%,  9.0833%,  9.4167%,  9.75%");
    // Fields holding the thousands separator are quoted.
    EXPECT_NE(csv.out.find("\n\" $95,000.00\", $"), std::string::npos);
}

TEST(TableCommand, CalculationFailures) {
    // The first rate column lies three steps below the middle: 0.3 - 3 * 0.10 = 0. A zero rate
    // makes the payment formula divide by zero, and that one column is enough to lose the whole
    // table.
    const Outcome math = Table({"--table", "--rate", "0.3", "--rate-step", ".10"});
    EXPECT_EQ(math.status, 1);
    EXPECT_TRUE(math.out.empty());
    EXPECT_EQ(math.err,
              "Results of this calculation cannot be determined using the values you have "
              "entered.\nFloating point division by zero\n");
    // The term passes the parser and fails only when the table is calculated, hence status 1 and
    // not the 2 of a usage error.
    const Outcome term = Table({"--table", "--years", "30.5"});
    EXPECT_EQ(term.status, 1);
    EXPECT_TRUE(term.out.empty());
    EXPECT_EQ(term.err, "'30.5' is not a valid integer value\n");
}

TEST(TableCommand, UsageErrorsNameTheProblem) {
    // Each entry pairs a command line with the message expected for it. The number options take no
    // thousands separator (250,000 is refused), and the steps must come from their fixed lists, so
    // .33 is refused although .333 is a choice. A 200-character value is shown as its first 60
    // characters and "...".
    ExpectUsageErrors({
        {{"--table", "--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--table", "--loan"}, "--loan needs a value"},
        {{"--table", "--loan", "250,000"}, "--loan: '250,000' is not a number"},
        {{"--table", "--loan-step", "750"},
         "--loan-step: '750' is not one of 100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000"},
        {{"--table", "--rate-step", ".33"},
         "--rate-step: '.33' is not one of .10, .125, .20, .25, .333, .375, .5, .75, 1.0"},
        {{"--table", "--format", "xml"}, "--format: 'xml' is not one of text, csv, json"},
        {{"--table", "--currency-format", "-1"},
         "--currency-format: '-1' is not a whole number of 0 or more"},
        {{"--table=yes"}, "--table takes no value"},
        // Values are shown on one line, escaped and cut.
        {{"--table", "--loan", "1\n2\x1b[2J"}, "--loan: '1\\n2\\x1b[2J' is not a number"},
        {{"--table", "--format", std::string(200, 'x')},
         "--format: '" + std::string(60, 'x') + "...' is not one of text, csv, json"},
        {{"--table", "--bogus\nline"}, "unknown option '--bogus\\nline' (see --help)"},
        // "--" ends the options; other arguments are loan files, which only --compare (two to
        // four) and the window (one) take.
        {{"--table", "--", "--loan"}, "unexpected argument '--loan' (see --help)"},
        {{"--schedule", "report.txt"}, "unexpected argument 'report.txt' (see --help)"},
        {{"--compare", "a.quorbel"}, "--compare takes two to four loan files"},
        {{"--compare", "a", "b", "c", "d", "e"}, "--compare takes two to four loan files"},
        {{"--compare", "a", "b", "--table"}, "--compare goes without another mode"},
        {{"--compare", "a", "b", "--loan-file", "c"},
         "--loan-file goes with one loan, not with loan files given as arguments"},
        {{"--table", "--xlsx", "s.xlsx"}, "--xlsx goes with --schedule or --compare"},
        {{"--table", "--currency-symbol", "\xff"}, "--currency-symbol: '\\xff' is not valid UTF-8"},
        // Separators and symbols that would change what a number means.
        {{"--table", "--decimal-separator", ""}, "--decimal-separator: '' is empty"},
        {{"--table", "--decimal-separator=0"}, "--decimal-separator: '0' holds a digit"},
        {{"--table", "--thousands-separator", "1"}, "--thousands-separator: '1' holds a digit"},
        {{"--table", "--thousands-separator", "-"}, "--thousands-separator: '-' holds a sign"},
        {{"--table", "--decimal-separator", "+"}, "--decimal-separator: '+' holds a sign"},
        {{"--table", "--decimal-separator", "e"},
         "--decimal-separator: 'e' holds an exponent letter"},
        {{"--table", "--thousands-separator", "E"},
         "--thousands-separator: 'E' holds an exponent letter"},
        {{"--table", "--thousands-separator", "\t"},
         "--thousands-separator: '\\t' holds a control character"},
        {{"--table", "--currency-symbol", "US1"}, "--currency-symbol: 'US1' holds a digit"},
        {{"--table", "--currency-symbol", "$\r"},
         "--currency-symbol: '$\\r' holds a control character"},
    });
}

TEST(TableCommand, RegionalOverridesWin) {
    const CommandLine command =
        ParseCommandLine({"--table", "--currency-symbol", "€", "--currency-format", "3",
                          "--neg-currency-format", "8", "--thousands-separator", ".",
                          "--decimal-separator", ",", "--loan", "100", "--loan-step", "5000"});
    // The overrides go on top of a complete set of settings, so what no option names keeps its
    // United States value.
    RegionalSettings r = RegionalSettings::UnitedStates();
    command.regional.ApplyTo(r);
    const PaymentGrid grid = BuildPaymentGrid(command.inputs, r);
    // The first row is five steps below the loan: 100 - 5 * 5000 = -24,900. This brings a negative
    // amount into the table, so the negative currency format shows as well as the separators and
    // the symbol.
    EXPECT_EQ(grid.cells[1][0], " -24.900,00 €");
    // Column 4 is the middle one and carries the default rate itself. It shows that the decimal
    // separator reaches the rates as well as the money.
    EXPECT_EQ(grid.cells[0][4], "  8,75%");
}

// The whole command line as the program runs it, with the given locale.
struct Ran {
    std::optional<int> status; // nothing: the window
    std::string out, err;
};

// Settles the mode, the locale check and the reporting of usage errors as the program does, so
// errors come back as status 2 with a prefixed message instead of an exception.
Ran RunWith(const std::vector<std::string>& args,
            const RegionalSettings& locale = RegionalSettings::UnitedStates()) {
    std::ostringstream out, err;
    // The update check stands for itself by status 7, so a test sees that it ran.
    const auto status =
        RunCommandLine(args, locale, out, err, [](const CommandLine&) { return 7; });
    return {status, out.str(), err.str()};
}

TEST(TableCommand, AValueBelongsToItsOption) {
    // "--table" as a value asks for no table.
    EXPECT_EQ(RunWith({"--currency-symbol", "--table"}).status, std::nullopt);
    // The form with "=" must behave the same: the text after it is the value, even when it looks
    // like an option.
    EXPECT_EQ(RunWith({"--currency-symbol=--table"}).status, std::nullopt);
#if QUORBEL_UPDATE_CHECK
    EXPECT_EQ(RunWith({"--currency-symbol", "--check-update"}).status, std::nullopt);
    // Status 7 comes from the stub, so the address was accepted and no connection is tried. The
    // two runs below end with 2, which shows that a bad address or timeout is refused before the
    // check is called.
    EXPECT_EQ(RunWith({"--check-update", "--update-url", "http://127.0.0.1:1/"}).status, 7);
    EXPECT_EQ(RunWith({"--check-update", "--update-url", "file:///etc/passwd"}).status, 2);
    EXPECT_EQ(RunWith({"--check-update", "--timeout", "0"}).status, 2);
    // Both ends of the range are checked on the value in seconds. 0.000999 is refused even though
    // it would round to 1 ms.
    ExpectUsageErrors({
        {{"--check-update", "--timeout", "0.0005"},
         "--timeout: '0.0005' is not a number of seconds from 0.001 to 3600"},
        {{"--check-update", "--timeout", "0.000999"},
         "--timeout: '0.000999' is not a number of seconds from 0.001 to 3600"},
        {{"--check-update", "--timeout", "3600.5"},
         "--timeout: '3600.5' is not a number of seconds from 0.001 to 3600"},
    });
    // The smallest timeout allowed, 0.001 seconds, becomes 1 millisecond and not 0.
    EXPECT_EQ(ParseCommandLine({"--check-update", "--timeout", "0.001"}).timeoutMs, 1);
#else
    // Left out of the build, the update check is no option at all.
    EXPECT_THROW(ParseCommandLine({"--check-update"}), UsageError);
#endif
    EXPECT_EQ(ParseCommandLine({"--table", "--currency-symbol", "--loan"})
                  .regional.currencySymbol.value_or(""),
              "--loan");
    // Qt's own options are passed over until the window's toolkit has taken them out.
    EXPECT_EQ(RunWith({"-platform", "offscreen", "--decimal-separator", ","}).status, std::nullopt);
    // With a mode asked for, no window follows that could take out Qt's options, so the same
    // -platform is now an unknown option.
    const Ran qtInTable = RunWith({"-platform", "offscreen", "--table"});
    EXPECT_EQ(qtInTable.status, 2);
    EXPECT_EQ(qtInTable.err, "quorbel: unknown option '-platform' (see --help)\n");
    // Values are checked before any window would open.
    EXPECT_EQ(RunWith({"--decimal-separator", ""}).status, 2);

    // Loan files for the window, also after "--"; it opens the first.
    EXPECT_EQ(ParseCommandLine({"a.quorbel", "--", "-b.quorbel"}).files,
              (std::vector<std::string>{"a.quorbel", "-b.quorbel"}));
    // After "--" nothing asks for a mode (the window takes it for a loan file), and "--" last
    // changes nothing.
    EXPECT_EQ(RunWith({"--", "--table"}).status, std::nullopt);
    // A trailing "--" leaves --table in force, as it came before the end of the options.
    EXPECT_EQ(RunWith({"--table", "--"}).status, 0);
    // Here "--" is the currency symbol's value and does not end the options, so --table still
    // counts as an option and gives a table.
    EXPECT_EQ(RunWith({"--currency-symbol", "--", "--table"}).status, 0);

    const Ran version = RunWith({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version is spelled out, so this line has to change together with the program's version.
    EXPECT_EQ(version.out, "quorbel 2.3.0\n");
    EXPECT_NE(UsageText().find("--version"), std::string::npos);

    // The first -h is taken as the currency symbol; only the second asks for help. With a single
    // -h there would be no request for help at all.
    const Ran help = RunWith({"--currency-symbol", "-h", "-h"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, UsageText());
    EXPECT_NE(help.out.find("--rate-step TEXT"), std::string::npos);
    EXPECT_NE(help.out.find(".10, .125, .20, .25, .333, .375, .5, .75, 1.0"), std::string::npos);
}

TEST(TableCommand, SeparatorsThatWouldChangeNumbersAreRefused) {
    // Once gave a table for 305 years.
    const Ran empty = RunWith({"--table", "--years", "30.5", "--decimal-separator", ""});
    // The term 30.5 alone would end with status 1, as in CalculationFailures. Status 2 shows that
    // the separators are checked before anything is calculated.
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(empty.out.empty());
    EXPECT_EQ(empty.err, "quorbel: --decimal-separator: '' is empty\n");

    // Equal separators, also when one comes from the locale.
    const struct {
        std::vector<std::string> args;
        RegionalSettings locale;
        const char* err;
    } pairs[] = {
        {{"--table", "--thousands-separator", "."},
         RegionalSettings::UnitedStates(),
         "quorbel: --thousands-separator: '.' is also the decimal separator\n"},
        {{"--table", "--decimal-separator", "."},
         EuroSettings(),
         "quorbel: --decimal-separator: '.' is also the thousands separator\n"},
        {{"--table", "--decimal-separator", ";", "--thousands-separator", ";"},
         EuroSettings(),
         "quorbel: --decimal-separator: ';' is also the thousands separator\n"},
    };
    // The message names the option that was given, whichever separator it clashes with; when both
    // are given it names the decimal one.
    for (const auto& c : pairs) {
        const Ran run = RunWith(c.args, c.locale);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
    // Swapping both is fine.
    const Ran swapped =
        RunWith({"--table", "--decimal-separator", ",", "--thousands-separator", "."});
    // The separators are compared only after both options have been applied. Checked one at a
    // time, the new decimal comma would clash with the United States thousands comma that is about
    // to be replaced.
    EXPECT_EQ(swapped.status, 0);
    EXPECT_NE(swapped.out.find("$100.000,00"), std::string::npos);
}

// Money has the monetary category's separators, the rates the numeric one's; the options
// set both.
TEST(TableCommand, MoneyAndNumbersHaveSeparatorsOfTheirOwn) {
    // Only the numeric pair is changed, so the money keeps the euro conventions: one table shows
    // 8.75% beside 100.000,00 €.
    RegionalSettings mixed = EuroSettings();
    mixed.thousandSeparator = ",";
    mixed.decimalSeparator = ".";
    const Ran run = RunWith({"--table"}, mixed);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("8.75%"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("100.000,00 €  733,76 €"), std::string::npos) << run.out;
    // A single option replaces the decimal separator of both pairs, while the money keeps its own
    // thousands point.
    const Ran both = RunWith({"--table", "--decimal-separator", ";"}, mixed);
    EXPECT_NE(both.out.find("8;75%"), std::string::npos) << both.out;
    EXPECT_NE(both.out.find("100.000;00 €"), std::string::npos) << both.out;
    // A separator that clashes with the money's own is refused like one that clashes with
    // the numbers'.
    EXPECT_EQ(RunWith({"--table", "--decimal-separator", "."}, mixed).status, 2);
}

TEST(TableCommand, AnUnusableLocaleGivesTheUnitedStatesConventions) {
    RegionalSettings digit = EuroSettings();
    digit.thousandSeparator = "1";
    RegionalSettings same = EuroSettings();
    same.thousandSeparator = ",";
    RegionalSettings control = EuroSettings();
    control.currencySymbol = "\x1b";
    // The numeric separators are fine here; only the monetary pair clashes, and that alone makes
    // the locale unusable.
    RegionalSettings sameMoney = EuroSettings();
    sameMoney.currencyDecimalSeparator = ".";
    const struct {
        RegionalSettings locale;
        const char* note;
    } cases[] = {
        {digit, "quorbel: the locale's thousands separator '1' holds a digit; using the United "
                "States conventions\n"},
        {same, "quorbel: the locale's decimal separator ',' is also the thousands separator; "
               "using the United States conventions\n"},
        {control, "quorbel: the locale's currency symbol '\\x1b' holds a control character; using "
                  "the United States conventions\n"},
        {sameMoney, "quorbel: the locale's monetary decimal separator '.' is also the monetary "
                    "thousands separator; using the United States conventions\n"},
    };
    for (const auto& c : cases) {
        const Ran run = RunWith({"--table"}, c.locale);
        // A bad locale does not stop the run as a bad option does: the table is still made with
        // status 0, and the note goes to standard error, so standard output stays clear of it.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, c.note);
        // The settings are replaced as a whole. The locale whose only fault is its numeric
        // thousands separator loses its euro symbol too, so the output equals that of a plain
        // United States run.
        EXPECT_EQ(run.out, RunWith({"--table"}).out);
    }
    // A good locale is taken as it is, without a note.
    const Ran euro = RunWith({"--table"}, EuroSettings());
    EXPECT_TRUE(euro.err.empty());
    EXPECT_NE(euro.out.find("100.000,00 €"), std::string::npos);
}

// Random command lines from pieces that matter: options, their values, bad bytes, long and
// multi-line texts. Whatever comes, the program ends with 0, 1 or 2, prints nothing to
// standard output on 1, and reports a usage error on one line.
TEST(TableCommand, FuzzedCommandLines) {
    // The zero byte is built with an explicit length, since a plain literal would end at it and
    // give an empty string.
    const std::vector<std::string> pieces = {"--table",
                                             "--schedule",
                                             "--extra",
                                             "--by-year",
                                             "--help",
                                             "-h",
                                             "--loan",
                                             "--years",
                                             "--rate",
                                             "--loan-step",
                                             "--rate-step",
                                             "--format",
                                             "--currency-symbol",
                                             "--currency-format",
                                             "--neg-currency-format",
                                             "--thousands-separator",
                                             "--decimal-separator",
                                             "--loan=",
                                             "--format=json",
                                             "--bogus",
                                             "-",
                                             "--",
                                             "=",
                                             "",
                                             " ",
                                             "0",
                                             "-1",
                                             "30",
                                             "30.5",
                                             "2.5",
                                             "8.75",
                                             "0.3",
                                             "1E39",
                                             "1e4000",
                                             "-100000",
                                             "100000",
                                             ".10",
                                             ".333",
                                             "1.0",
                                             "5000",
                                             "text",
                                             "csv",
                                             "json",
                                             "3",
                                             "15",
                                             "99999999999",
                                             ",",
                                             ".",
                                             "'",
                                             "\"",
                                             "€",
                                             "\xE2\x80\xAF",
                                             "\xff",
                                             "\xc3",
                                             "\x1b[2J",
                                             "a\nb",
                                             "\r",
                                             std::string("\0", 1),
                                             "\x7f",
                                             "\xc2\x9b",
                                             std::string(300, '9'),
                                             std::string(70, 'x') + "\n"};
    // The seed is fixed, and the standard defines the exact output of mt19937, so a failing
    // command line comes up again on each run. Adding or moving a piece changes the whole
    // sequence.
    std::mt19937 random(20240611);
    const RegionalSettings locales[] = {RegionalSettings::UnitedStates(), EuroSettings()};
    int tables = 0;
    for (int n = 0; n < 5000; ++n) {
        std::vector<std::string> args;
        const int count = static_cast<int>(random() % 7);
        for (int k = 0; k < count; ++k) {
            std::string arg = pieces[random() % pieces.size()];
            // About one argument in eight is two pieces joined, which gives forms like "--loan="
            // with a value attached.
            if (random() % 8 == 0)
                arg += pieces[random() % pieces.size()];
            args.push_back(arg);
        }
        // Two lines in three get a --table at a random place, the end included; the + 1 also keeps
        // the modulus from being zero for an empty list. It may land behind an option that takes
        // it as its value.
        if (random() % 3 != 0)
            args.insert(args.begin() + static_cast<std::ptrdiff_t>(random() % (args.size() + 1)),
                        "--table");
        std::string shown;
        for (const std::string& a : args)
            shown += "[" + quorbel::text::Shown(a) + "]";
        // Prints the escaped arguments with a failure in this round, so control characters and bad
        // bytes stay readable.
        SCOPED_TRACE(shown);

        const Ran run = RunWith(args, locales[n % 2]);
        // An empty status has to leave the round here, since the checks below read the status
        // value.
        if (!run.status) {
            // The window's own parse of what Qt leaves.
            try {
                // This parse may throw, as arguments meant for Qt can still be present; then only
                // the message's staying on one line is checked.
                ParseCommandLine(args);
            } catch (const UsageError& e) {
                EXPECT_EQ(e.Message().find_first_of("\r\n"), std::string::npos);
            }
            continue;
        }
        ASSERT_TRUE(*run.status >= 0 && *run.status <= 2);
        if (*run.status == 0)
            tables += !run.out.empty();
        if (*run.status == 1) {
            EXPECT_TRUE(run.out.empty());
        }
        if (*run.status == 2) {
            EXPECT_TRUE(run.out.empty());
            EXPECT_TRUE(run.err.starts_with("quorbel: "));
            // The first newline is also the last character, so the message is exactly one line and
            // is ended properly.
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
            EXPECT_EQ(run.err.find('\r'), std::string::npos);
            EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
            // One piece is 300 characters long, so this limit holds only because shown values are
            // cut.
            EXPECT_LT(run.err.size(), 400u);
        }
    }
    // Guards the test itself: if every line were refused, the checks above would pass without a
    // table ever being made.
    EXPECT_GT(tables, 0); // the pieces do make tables too
}

TEST(TableCommand, ChartOptions) {
    const CommandLine plain = ParseCommandLine({"--table", "--pdf", "chart.pdf"});
    EXPECT_EQ(plain.pdfFile, "chart.pdf");
    EXPECT_EQ(plain.paper, ChartPaper::Default);
    EXPECT_EQ(ParseCommandLine({"--table", "--pdf=c.pdf", "--paper", "a4"}).paper, ChartPaper::A4);
    // --paper may come before --pdf, so whether the two go together can be judged only once all
    // arguments are read.
    EXPECT_EQ(ParseCommandLine({"--paper=letter", "--table", "--pdf", "c.pdf"}).paper,
              ChartPaper::Letter);

    ExpectUsageErrors({
        {{"--table", "--pdf"}, "--pdf needs a value"},
        {{"--table", "--pdf", "c.pdf", "--paper", "A5"}, "--paper: 'A5' is not one of a4, letter"},
        {{"--table", "--paper", "a4"}, "--paper goes with --pdf"},
        {{"--pdf", "c.pdf"}, "--pdf goes with --table or --schedule"},
    });
}

TEST(TableCommand, ChartGetsTheTableAndTheValues) {
    const CommandLine command =
        ParseCommandLine({"--table", "--loan", "100000.5", "--rate", "7", "--years", "15", "--pdf",
                          "out.pdf", "--paper", "letter"});
    std::ostringstream err;
    std::optional<ChartSource> written;
    std::string writtenName;
    ChartPaper writtenPaper = ChartPaper::Default;
    // The writer copies the source, which it gets by reference, so it can be examined after
    // RunChart has returned.
    const int status =
        RunChart(command, RegionalSettings::UnitedStates(), err,
                 [&](const ChartSource& source, const std::string& name, ChartPaper paper) {
                     written = source;
                     writtenName = name;
                     writtenPaper = paper;
                 });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(err.str().empty());
    ASSERT_TRUE(written);
    EXPECT_EQ(writtenName, "out.pdf");
    EXPECT_EQ(writtenPaper, ChartPaper::Letter);
    ASSERT_TRUE(written->table);
    // The table handed to the chart, formatted with the same settings, must match the text table
    // cell for cell.
    EXPECT_EQ(PaymentTableCells(*written->table, RegionalSettings::UnitedStates()),
              BuildPaymentGrid(command.inputs, RegionalSettings::UnitedStates()).cells);
    EXPECT_TRUE(written->corner);
    // 100000.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(written->loan, 100000.5L);
    EXPECT_EQ(written->interest, 7);
    EXPECT_EQ(written->term, 15);
}

TEST(TableCommand, ChartFailuresExitWithOne) {
    std::ostringstream err;
    // Stands for a disk that refuses the file. RunChart has to catch the EFileError and turn it
    // into status 1 and a line of its text.
    const auto refuse = [](const ChartSource&, const std::string& name, ChartPaper) {
        throw EFileError("Cannot create file " + name + ": Permission denied");
    };
    EXPECT_EQ(RunChart(ParseCommandLine({"--table", "--pdf", "/x.pdf"}),
                       RegionalSettings::UnitedStates(), err, refuse),
              1);
    EXPECT_EQ(err.str(), "Cannot create file /x.pdf: Permission denied\n");

    // A table that cannot be calculated writes nothing.
    std::ostringstream mathErr;
    bool called = false;
    EXPECT_EQ(RunChart(ParseCommandLine(
                           {"--table", "--rate", "0.3", "--rate-step", ".10", "--pdf", "c.pdf"}),
                       RegionalSettings::UnitedStates(), mathErr,
                       [&](const ChartSource&, const std::string&, ChartPaper) { called = true; }),
              1);
    // The table is calculated before the writer is called, so a failed calculation leaves an
    // existing file of that name untouched.
    EXPECT_FALSE(called);
    EXPECT_NE(mathErr.str().find("cannot be determined"), std::string::npos);
}

TEST(TableCommand, PdfGoesToTheChartWriter) {
    std::ostringstream out, err;
    std::string written;
    const auto status = RunCommandLine(
        {"--table", "--pdf", "c.pdf"}, RegionalSettings::UnitedStates(), out, err,
        [](const CommandLine&) { return 7; },
        [&](const ChartSource&, const std::string& name, ChartPaper) { written = name; });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(written, "c.pdf");
    // With --pdf the table goes to the writer alone and is not printed as well.
    EXPECT_TRUE(out.str().empty());
    // Without --table or --schedule the window is not opened: the usage error says why.
    EXPECT_EQ(RunCommandLine(
                  {"--pdf", "c.pdf"}, RegionalSettings::UnitedStates(), out, err,
                  [](const CommandLine&) { return 7; },
                  [](const ChartSource&, const std::string&, ChartPaper) {}),
              2);
    // Both runs share err, so the exact match also shows that the successful first run wrote
    // nothing there.
    EXPECT_EQ(err.str(), "quorbel: --pdf goes with --table or --schedule\n");
}

} // namespace
