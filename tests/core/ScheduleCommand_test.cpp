/*
 * Runs the schedule command in process, from an argument list to its exit status and its two
 * streams, and compares the texts. Arguments go through ParseCommandLine to RunSchedule for text,
 * CSV and JSON, or through RunCommandLine with recording callbacks for PDF. JSON carries whole
 * cents, CSV plain decimals, and text the currency form of the regional settings. A schedule that
 * cannot be made gives status 1, an empty output and the reason on the error stream, while
 * malformed options are checked as usage errors. The PDF test changes the program-wide regional
 * settings and puts them back at its end.
 */
#include "EuroSettings.h"
#include "LoanApr.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"
#include "UsageErrors.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace quorbel;

namespace {

// The strings are copies taken after the command has returned, so a test can read them once the
// streams are gone. Results are built by position, so the order status, output, errors must stay.
struct Outcome {
    int status;
    std::string out, err;
};

Outcome ScheduleRun(const std::vector<std::string>& args,
                    const RegionalSettings& regional = RegionalSettings::UnitedStates()) {
    std::ostringstream out, err;
    const int status = RunSchedule(ParseCommandLine(args), regional, out, err);
    return {status, out.str(), err.str()};
}

// Splits at line feeds and drops them. A line feed at the very end adds no empty line, but blank
// lines inside the text are kept: "a\n\nb\n" gives three lines. The tests rely on this when they
// count lines or index from the end.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ScheduleCommand, JsonByMonth) {
    const Outcome run = ScheduleRun({"--schedule", "--format", "json"});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty());
    const std::vector<std::string> lines = Lines(run.out);
    // Two opening lines, one line for each of the 360 payments, then the closing bracket and the
    // totals.
    ASSERT_EQ(lines.size(), 2u + 360 + 2);
    EXPECT_EQ(lines[0], "{\"payment\":78670,");
    EXPECT_EQ(lines[1], "\"rows\":[");
    // 10,000,000 cents at 8.75% cost 10,000,000 x 8.75 / 1200 = 72,916.67, rounded to 72,917. The
    // payment of 78,670 leaves 5,753 for the principal, and the balance falls to 9,994,247.
    EXPECT_EQ(lines[2], "  {\"month\":1,\"payment\":78670,\"interest\":72917,\"principal\":5753,"
                        "\"extra\":0,\"balance\":9994247},");
    EXPECT_EQ(lines[361].substr(0, 16), "  {\"month\":360,\"");
    // The last 12 characters end in the brace, which also shows that the last row has no comma
    // after it, as JSON requires.
    EXPECT_EQ(lines[361].substr(lines[361].size() - 12), "\"balance\":0}");
    EXPECT_EQ(lines[362].substr(0, 2), "],");
    // The totals are taken from the same defaults through CommandSchedule, so this checks that the
    // printed figures are the computed ones, not what they amount to.
    const Schedule s =
        CommandSchedule(ParseCommandLine({"--schedule"}), RegionalSettings::UnitedStates());
    EXPECT_EQ(lines.back(),
              "\"totals\":{\"payments\":360,\"paid\":" + std::to_string(s.totals.paid) +
                  ",\"interest\":" + std::to_string(s.totals.interest) + "}}");
}

TEST(ScheduleCommand, JsonByYearWithExtra) {
    // Both ways of giving a value are mixed on purpose here: joined with an equals sign and as the
    // next argument.
    const Outcome run = ScheduleRun({"--schedule", "--loan=250000", "--years", "15", "--rate", "6",
                                     "--extra", "500", "--by-year", "--format=json"});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines[0], "{\"payment\":210964,");
    EXPECT_EQ(lines[2].substr(0, 23), "  {\"year\":1,\"interest\":");
    EXPECT_EQ(lines[2].find("\"month\""), std::string::npos);
    // A full year holds twelve extra payments of 50,000 cents, hence 600,000.
    EXPECT_NE(lines[2].find(",\"extra\":600000,\"balance\":"), std::string::npos);
    // The last row is third from the end, ahead of the closing bracket and the totals line.
    const std::string& last = lines[lines.size() - 3];
    EXPECT_EQ(last.substr(last.size() - 12), "\"balance\":0}");
    EXPECT_EQ(lines.size(), 2u + 11 + 2); // paid off in the eleventh year
}

TEST(ScheduleCommand, TextAndCsv) {
    const Outcome text = ScheduleRun({"--schedule", "--extra", "100"});
    ASSERT_EQ(text.status, 0);
    const std::vector<std::string> lines = Lines(text.out);
    EXPECT_EQ(lines[0], "Loan $100,000.00 at 8.75% for 30 years, monthly payment $786.70, extra "
                        "each month $100.00");
    // The heading and the row below it fix the column widths as well as the words, so a change of
    // padding fails here.
    EXPECT_EQ(lines[2], "Month  Payment  Interest  Principal    Extra     Balance");
    // The principal includes the extra amount: 886.70 - 729.17 = 157.53, and 100,000.00 - 157.53 =
    // 99,842.47.
    EXPECT_EQ(lines[3], "    1  $886.70   $729.17    $157.53  $100.00  $99,842.47");
    // Nine lines are not payment rows: three above them and six below. With 238 payments there are
    // 247 lines.
    EXPECT_EQ(lines[lines.size() - 5], "Payments: " + std::to_string(lines.size() - 9));
    // 238 payments are 19 years and 10 months; the 122 saved out of 360 are the 10 years and 2
    // months of the next line.
    EXPECT_EQ(lines[lines.size() - 2], "Paid off in 19 years 10 months");
    EXPECT_EQ(lines.back(), "The extra amount saves 10 years 2 months and $72,330.29 of interest");

    // Euro settings are passed to show that CSV ignores them: its amounts keep a decimal point and
    // have no currency sign or grouping.
    const Outcome csv = ScheduleRun({"--schedule", "--format", "csv", "--by-year"}, EuroSettings());
    ASSERT_EQ(csv.status, 0);
    const std::vector<std::string> rows = Lines(csv.out);
    // The inputs first, then the rows.
    ASSERT_EQ(rows.size(), 6u + 31);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6),
              (std::vector<std::string>{"loan,100000.00", "rate,8.75", "years,30", "payment,786.70",
                                        "extra,0.00", ""}));
    EXPECT_EQ(rows[6], "year,interest,principal,extra,balance");
    // The heading is at index 6, so year n is at 6 + n. The year's interest and principal add up
    // to 9,441.37, which is eleven payments of 786.70 and a last one of 787.67.
    EXPECT_EQ(rows[36], "30,432.71,9008.66,0.00,0.00");
}

TEST(ScheduleCommand, StartGivesDatesPayoffAndCalendarYears) {
    const Outcome json = ScheduleRun({"--schedule", "--start", "2026-11", "--format", "json"});
    ASSERT_EQ(json.status, 0);
    std::vector<std::string> lines = Lines(json.out);
    // The start month is that of payment 1, so payment 360 falls 359 months later, in October
    // 2056.
    EXPECT_EQ(lines[0], "{\"payment\":78670,\"payoff\":\"2056-10\",");
    EXPECT_EQ(lines[2], "  {\"month\":1,\"date\":\"2026-11\",\"payment\":78670,\"interest\":72917,"
                        "\"principal\":5753,\"extra\":0,\"balance\":9994247},");
    EXPECT_EQ(lines[4].substr(0, 30), "  {\"month\":3,\"date\":\"2027-01\",");

    const Outcome years =
        ScheduleRun({"--schedule", "--start", "2026-11", "--by-year", "--format", "json"});
    lines = Lines(years.out);
    // With a start date the years are calendar years. November 2026 to October 2056 touches 31 of
    // them: two payments in the first, ten in the last, and twelve in each of the 29 between.
    ASSERT_EQ(lines.size(), 2u + 31 + 2);
    EXPECT_EQ(lines[2].substr(0, 24), "  {\"year\":2026,\"interest");
    EXPECT_EQ(lines[32].substr(0, 24), "  {\"year\":2056,\"interest");

    // A one-time payment can be placed by payment number or by month. Counting from 2026-11, the
    // month 2027-01 is payment 3, and the text shows both forms for either way of typing it.
    const Outcome text = ScheduleRun(
        {"--schedule", "--start", "2026-11", "--lump", "2:5000", "--lump", "2027-01:1000"},
        EuroSettings());
    lines = Lines(text.out);
    EXPECT_EQ(lines[0],
              "Loan 100.000,00 \xE2\x82\xAC at 8,75% for 30 years, monthly payment 786,70 "
              "\xE2\x82\xAC, first payment 11/2026");
    EXPECT_EQ(lines[1], "One-time payment: Payment 2 (12/2026): 5.000,00 \xE2\x82\xAC");
    EXPECT_EQ(lines[2], "One-time payment: Payment 3 (1/2027): 1.000,00 \xE2\x82\xAC");
    // The two one-time lines push the heading down from index 2 to 4, so payment 2 is at index 6.
    EXPECT_EQ(lines[4].substr(0, 20), "Month     Date     P");
    EXPECT_EQ(lines[6].substr(0, 14), "    2  12/2026");
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 12), "Paid off in ");
    EXPECT_NE(lines[lines.size() - 2].find(", in "), std::string::npos);
    // With one-time payments the sentence speaks of "extra payments" in place of the "extra
    // amount".
    EXPECT_EQ(lines.back().substr(0, 27), "The extra payments save 6 y");

    const Outcome csv =
        ScheduleRun({"--schedule", "--start", "2026-11", "--lump", "2:5000", "--format", "csv"});
    lines = Lines(csv.out);
    // Start and one-time lines follow the five usual inputs, which moves the blank line to index 7
    // and the heading to 8.
    EXPECT_EQ(lines[5], "start,2026-11");
    EXPECT_EQ(lines[6], "one-time,2,5000.00");
    EXPECT_EQ(lines[8], "month,date,payment,interest,principal,extra,balance");
    // Interest on 99,942.47 is 728.75. The payment of 786.70 + 5,000.00 leaves 5,057.95 for the
    // principal, and the balance becomes 94,884.52.
    EXPECT_EQ(lines[10], "2,2026-12,5786.70,728.75,5057.95,5000.00,94884.52");

    // Refused lump sums: exit 1 with the reason.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } refusals[] = {
        {{"--schedule", "--lump", "361:5"},
         "There is no payment 361 for a one-time payment: the loan is paid off with payment "
         "360.\n"},
        {{"--schedule", "--start", "2026-11", "--lump", "2026-10:5"},
         "There is no one-time payment before the first payment (2026-11).\n"},
        {{"--schedule", "--start", "2026-11", "--lump", "2027-01:200000", "--lump", "2027-02:5"},
         "There is no payment 4 (2027-02) for a one-time payment: the loan is paid off with "
         "payment 3 (2027-01).\n"},
        {{"--schedule", "--lump", "3:-5"}, "A one-time payment must be more than $0.00.\n"},
        {{"--schedule", "--lump", "3:0.004"}, "A one-time payment must be more than $0.00.\n"},
    };
    // These command lines are well formed, so the refusal comes from the schedule itself. In the
    // third case 200,000 at payment 3 clears the loan, and payment 4 no longer exists. The 0.004
    // is rounded to whole cents first and is then refused as zero.
    for (const auto& c : refusals) {
        const Outcome run = ScheduleRun(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(ScheduleCommand, RegionalSettingsShapeTheText) {
    const Outcome text = ScheduleRun({"--schedule", "--by-year"}, EuroSettings());
    ASSERT_EQ(text.status, 0);
    // The euro sign is spelled as its three UTF-8 bytes. The rate follows the regional decimal
    // comma just as the amounts do.
    EXPECT_EQ(Lines(text.out)[0], "Loan 100.000,00 \xE2\x82\xAC at 8,75% for 30 years, monthly "
                                  "payment 786,70 \xE2\x82\xAC");
}

TEST(ScheduleCommand, RefusalsAndMathErrorsFailWithTheMessage) {
    // The limit of 1,000,000,000,000 cents is itself refused, and 9999999999.995 rounds up to it.
    // The amount 1e40 is quoted as typed. A rate of -1200% a year is -100% a month, which makes
    // the payment divide by zero. For the dates, 9970-01 plus 359 months is 9999-12, the last
    // month that can be written.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--schedule", "--loan", "0"},
         "There is no schedule for a loan of $0.00: the loan must be more than $0.00.\n"},
        {{"--schedule", "--years", "0"},
         "There is no schedule for a term of 0 years: the term "
         "must be a whole number of years from 1 to 100.\n"},
        {{"--schedule", "--extra", "-1"}, "The extra amount cannot be less than $0.00.\n"},
        {{"--schedule", "--rate", "-1200"},
         std::string(kCannotDetermine) + "\nFloating point division by zero\n"},
        {{"--schedule", "--loan", "0.01"},
         "A loan of $0.01 is too small for a schedule: its monthly payment rounds to $0.00.\n"},
        {{"--schedule", "--loan", "10000000000"},
         "The amount $10,000,000,000.00 is too large for a schedule: it must be less than "
         "$10,000,000,000.00.\n"},
        {{"--schedule", "--extra", "9999999999.995"},
         "The amount $10,000,000,000.00 is too large for a schedule: it must be less than "
         "$10,000,000,000.00.\n"},
        {{"--schedule", "--lump", "3:1e40"},
         "The amount 1e40 is too large for a schedule: it must be less than "
         "$10,000,000,000.00.\n"},
        // The dates are written with four-digit years.
        {{"--schedule", "--start", "9970-02"},
         "A schedule whose first payment is in 9970-02 runs past the year 9999: for 30 years the "
         "first payment must be in 9970-01 or earlier.\n"},
    };
    // The output must stay empty on failure, so that a redirected file does not receive the start
    // of a schedule.
    for (const auto& c : cases) {
        const Outcome run = ScheduleRun(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err, c.err);
    }
}

// Typed amounts are taken to the cent on their decimal digits, halves away from zero, as the
// rate is; their binary values would round 2.675 and 0.015 down.
TEST(ScheduleCommand, TypedAmountsRoundAsTyped) {
    // The value 1.00499999 must be rounded once, straight to the cent: going through 1.005 would
    // give 1.01. In 26.75e-1 the exponent moves the point before rounding, so it counts as 2.675.
    const struct {
        const char* option;
        const char* typed;
        const char* csvLine;
    } cases[] = {
        {"--loan", "100000.005", "loan,100000.01"}, {"--loan", "2.675", "loan,2.68"},
        {"--extra", "0.015", "extra,0.02"},         {"--extra", "2.675", "extra,2.68"},
        {"--extra", "1.00499999", "extra,1.00"},    {"--extra", "26.75e-1", "extra,2.68"},
        {"--lump", "2:0.015", "one-time,2,0.02"},   {"--lump", "2:1234.565", "one-time,2,1234.57"},
    };
    // One year at a zero rate keeps the runs to twelve rows at most. Even the loan of 2.68 has a
    // payment of 22 cents, so it is not refused as too small.
    for (const auto& c : cases) {
        const Outcome run = ScheduleRun(
            {"--schedule", "--years", "1", "--rate", "0", c.option, c.typed, "--format", "csv"});
        EXPECT_EQ(run.status, 0) << c.typed << run.err;
        // The added line feed makes the match reach the end of the line; without it "extra,1.00"
        // would also be found in "extra,1.005".
        EXPECT_NE(run.out.find(std::string(c.csvLine) + "\n"), std::string::npos)
            << c.option << " " << c.typed << "\n"
            << run.out.substr(0, 120);
    }
}

// Loans and payments of $100,000,000 and more keep their cents.
TEST(ScheduleCommand, LargeLoansAreScheduledToTheCent) {
    // In cents this loan is 123,456,789,012, and the payment at 99% further down is
    // 16,594,925,638. Both are beyond a 32-bit integer.
    Outcome run = ScheduleRun({"--schedule", "--loan", "1234567890.12", "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find("\nrate")), "loan,1234567890.12");
    EXPECT_NE(run.out.find("\n360,"), std::string::npos);
    EXPECT_NE(run.out.find(",0.00\n\n"), std::string::npos);
    // At 99% the payment itself passes $100,000,000 and keeps its cents.
    run = ScheduleRun({"--schedule", "--loan", "1234567890.12", "--rate", "99", "--years", "1",
                       "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\npayment,165949256.38\n"), std::string::npos) << run.out;
}

TEST(ScheduleCommand, PdfGoesToTheScheduleWriter) {
    // Keeps what the writer was given by value, because the arguments arrive as references and a
    // pointer that need not outlive the call.
    struct Written {
        Schedule schedule;
        bool byYear;
        std::string name;
        ChartPaper paper;
        int miPayments; // -1 without the costs of owning
    };
    // Runs the whole command line with three callbacks. The first returns 7, a status no case
    // expects; the second may not be called at all; the third records the schedule. An absent
    // status becomes -1, which no case expects either.
    const auto run = [](const std::vector<std::string>& args, std::optional<Written>& written,
                        const RegionalSettings& regional = RegionalSettings::UnitedStates()) {
        std::ostringstream out, err;
        bool chart = false;
        const auto status = RunCommandLine(
            args, regional, out, err, [](const CommandLine&) { return 7; },
            [&](const ChartSource&, const std::string&, ChartPaper) { chart = true; },
            [&](const Schedule& schedule, bool byYear, const LoanCosts* costs,
                const std::string& name, ChartPaper paper) {
                written =
                    Written{schedule, byYear, name, paper, costs ? costs->costs.miPayments : -1};
            });
        EXPECT_FALSE(chart);
        EXPECT_TRUE(out.str().empty());
        return Outcome{status.value_or(-1), out.str(), err.str()};
    };

    // Stays empty until the writer is called. It has to be reset before each further run, or the
    // record of an earlier run would pass for a new one.
    std::optional<Written> written;
    Outcome outcome = run(
        {"--schedule", "--extra", "100", "--by-year", "--pdf", "s.pdf", "--paper", "a4"}, written);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.err.empty());
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->byYear);
    EXPECT_EQ(written->name, "s.pdf");
    EXPECT_EQ(written->paper, ChartPaper::A4);
    EXPECT_EQ(written->schedule.inputs.extra, 10000);
    EXPECT_EQ(written->schedule.inputs.payment, 78670);
    EXPECT_EQ(written->miPayments, -1);
    // The costs of owning go to the report with the schedule.
    written.reset();
    EXPECT_EQ(
        run({"--schedule", "--mi", "50", "--mi-months", "24", "--pdf", "s.pdf"}, written).status,
        0);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->miPayments, 24);
    // The report formats with the program's settings: the command line's are made those.
    written.reset();
    EXPECT_EQ(run({"--schedule", "--pdf", "s.pdf"}, written, EuroSettings()).status, 0);
    // Compares one amount formatted with the program-wide settings and with the euro settings,
    // which shows that the run installed the latter.
    EXPECT_EQ(FormatCents(100, Regional()), FormatCents(100, EuroSettings()));
    // Puts the shared settings back for the tests that run later in the same process.
    SetRegionalSettings(RegionalSettings::UnitedStates());

    // No schedule writes nothing; a file that cannot be made is reported; both exit with 1.
    written.reset();
    outcome = run({"--schedule", "--loan", "0", "--pdf", "s.pdf"}, written);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_FALSE(written);
    // Searching backwards from position 0 can match at the start alone, so this tests how the
    // message begins.
    EXPECT_EQ(outcome.err.rfind("There is no schedule for a loan of $0.00", 0), 0u);

    std::ostringstream err;
    // Called directly with a writer that throws. The exception must not leave the function: its
    // message goes to the error stream with a line feed, and the status is 1.
    EXPECT_EQ(RunSchedulePdf(
                  ParseCommandLine({"--schedule", "--pdf", "/x.pdf"}),
                  RegionalSettings::UnitedStates(), err,
                  [](const Schedule&, bool, const LoanCosts*, const std::string& name, ChartPaper) {
                      throw EFileError("Cannot create file " + name + ": Permission denied");
                  }),
              1);
    EXPECT_EQ(err.str(), "Cannot create file /x.pdf: Permission denied\n");
}

TEST(ScheduleCommand, UsageErrorsNameTheProblem) {
    // Each entry pairs an argument list with the message it must give. A payment number works
    // without a start, but a month needs one to count from. The text "-1:100" is malformed and
    // belongs here, while "3:-5" above is well formed and is refused by the schedule.
    ExpectUsageErrors({
        {{"--schedule", "--extra", "ten"}, "--extra: 'ten' is not a number"},
        {{"--schedule", "--extra"}, "--extra needs a value"},
        {{"--schedule", "--table"}, kOneModeOnly},
        {{"--schedule", "--start", "2027-3"},
         "--start: '2027-3' is not a month written YYYY-MM or a day YYYY-MM-DD"},
        {{"--table", "--start", "2027-03"}, "--start goes with --schedule or --apr"},
        {{"--table", "--lump", "3:100"}, "--lump goes with --schedule or --apr"},
        {{"--schedule", "--lump", "2027-03:100"},
         "--lump: '2027-03' names a month, which needs --start"},
        {{"--schedule", "--lump", "12"},
         "--lump: '12' is not a payment number, YYYY-MM or YYYY-MM-DD, a colon and a number"},
        {{"--schedule", "--lump", "-1:100"},
         "--lump: '-1:100' is not a payment number, YYYY-MM or YYYY-MM-DD, a colon and a number"},
        {{"--schedule", "--lump", "1:lots"}, "--lump: 'lots' is not a number"},
        {{"--schedule", "--format", "xml"}, "--format: 'xml' is not one of text, csv, json"},
        {{"--schedule", "--loan", "a lot"}, "--loan: 'a lot' is not a number"},
        {{"--schedule", "--paper", "a4"}, "--paper goes with --pdf"},
        {{"--schedule", "--pdf", "s.pdf", "--paper", "a5"},
         "--paper: 'a5' is not one of a4, letter"},
    });
    // The mode switch need not come first.
    EXPECT_TRUE(ParseCommandLine({"--rate", "5", "--schedule"}).schedule);
    // A value that looks like the switch belongs to its option.
    EXPECT_FALSE(ParseCommandLine({"--table", "--currency-symbol", "--schedule"}).schedule);
}

} // namespace
