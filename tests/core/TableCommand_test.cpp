#include "TableCommand.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

using namespace quorbel;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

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
    EXPECT_NE(run.out.find("[\" Loan / Rate\",\"  8%\",\"  8.25%\""), std::string::npos);
    EXPECT_NE(run.out.find("\" $786.70\""), std::string::npos);
    // Payment (4, 6) is loan row 5, rate column 3, read back exactly as a double.
    EXPECT_NE(run.out.find(",786.7004056135193,"), std::string::npos);
}

TEST(TableCommand, CellsOfTheDefaultTable) {
    const PaymentGrid grid =
        BuildPaymentGrid(ParseCommandLine({"--table"}).inputs, RegionalSettings::UnitedStates());
    EXPECT_EQ(grid.cells[0][0], " Loan / Rate");
    EXPECT_EQ(grid.cells[6][4], " $786.70");
    EXPECT_EQ(grid.cells[1][1], " $697.08");
    EXPECT_EQ(grid.cells[11][7], " $882.90");
    EXPECT_EQ(static_cast<double>(grid.payments[5][3].ToExtended()), 786.7004056135193);
}

TEST(TableCommand, TextAndCsv) {
    const Outcome text = Table({"--table"});
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 12);
    EXPECT_EQ(text.out.substr(0, 12), " Loan / Rate");

    const Outcome csv = Table({"--table", "--format=csv", "--rate-step", ".333"});
    ASSERT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              " Loan / Rate,  7.75%,  8.0833%,  8.4167%,  8.75%,  9.0833%,  9.4167%,  9.75%");
    // Fields holding the thousands separator are quoted.
    EXPECT_NE(csv.out.find("\n\" $95,000.00\", $"), std::string::npos);
}

TEST(TableCommand, CalculationFailures) {
    const Outcome math = Table({"--table", "--rate", "0.3", "--rate-step", ".10"});
    EXPECT_EQ(math.status, 1);
    EXPECT_TRUE(math.out.empty());
    EXPECT_EQ(math.err,
              "Results of this calculation cannot be determined using the values you have "
              "entered.\nFloating point division by zero\n");
    const Outcome term = Table({"--table", "--years", "30.5"});
    EXPECT_EQ(term.status, 1);
    EXPECT_TRUE(term.out.empty());
    EXPECT_EQ(term.err, "'30.5' is not a valid integer value\n");
}

TEST(TableCommand, UsageErrorsNameTheProblem) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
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
    };
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.args);
            ADD_FAILURE() << c.message;
        } catch (const UsageError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(TableCommand, RegionalOverridesWin) {
    const CommandLine command =
        ParseCommandLine({"--table", "--currency-symbol", "€", "--currency-format", "3",
                          "--neg-currency-format", "8", "--thousands-separator", ".",
                          "--decimal-separator", ",", "--loan", "100", "--loan-step", "5000"});
    RegionalSettings r = RegionalSettings::UnitedStates();
    command.regional.ApplyTo(r);
    const PaymentGrid grid = BuildPaymentGrid(command.inputs, r);
    EXPECT_EQ(grid.cells[1][0], " -24.900,00 €");
    EXPECT_EQ(grid.cells[0][4], "  8,75%");
}

TEST(TableCommand, ChartOptions) {
    const CommandLine plain = ParseCommandLine({"--table", "--pdf", "chart.pdf"});
    EXPECT_EQ(plain.pdfFile, "chart.pdf");
    EXPECT_EQ(plain.paper, ChartPaper::Default);
    EXPECT_EQ(ParseCommandLine({"--table", "--pdf=c.pdf", "--paper", "a4"}).paper, ChartPaper::A4);
    EXPECT_EQ(ParseCommandLine({"--paper=letter", "--table", "--pdf", "c.pdf"}).paper,
              ChartPaper::Letter);

    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--table", "--pdf"}, "--pdf needs a value"},
        {{"--table", "--pdf", "c.pdf", "--paper", "A5"}, "--paper: 'A5' is not one of a4, letter"},
        {{"--table", "--paper", "a4"}, "--paper goes with --pdf"},
        {{"--pdf", "c.pdf"}, "--pdf goes with --table"},
    };
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.args);
            ADD_FAILURE() << c.message;
        } catch (const UsageError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(TableCommand, ChartGetsTheTableAndTheValues) {
    const CommandLine command =
        ParseCommandLine({"--table", "--loan", "100000.5", "--rate", "7", "--years", "15", "--pdf",
                          "out.pdf", "--paper", "letter"});
    std::ostringstream err;
    std::optional<ChartSource> written;
    std::string writtenName;
    ChartPaper writtenPaper = ChartPaper::Default;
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
    EXPECT_EQ(written->cells,
              BuildPaymentGrid(command.inputs, RegionalSettings::UnitedStates()).cells);
    EXPECT_EQ(written->loan, 100000.5L);
    EXPECT_EQ(written->interest, 7);
    EXPECT_EQ(written->term, 15);
}

TEST(TableCommand, ChartFailuresExitWithOne) {
    std::ostringstream err;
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
    EXPECT_FALSE(called);
    EXPECT_NE(mathErr.str().find("cannot be determined"), std::string::npos);
}

} // namespace
