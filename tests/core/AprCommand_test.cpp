/*
 * Checks the annual percentage rate worked out from a loan's options or from a file of dated
 * advances and payments. LoanApr stops at the computed result, for checks on exact cents and
 * rates, while AprRun goes on to the status and the texts in each format. Most expected rates come
 * from a relation that must hold, such as no charges giving back the note rate, and the rest are
 * fixed figures. The flows test writes its own file in a temporary folder and reads it back
 * through the command.
 */
#include "AprCommand.h"
#include "TempFolder.h"
#include "UsageErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace quorbel;

namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();
constexpr auto npos = std::string::npos;

struct Outcome {
    int status;
    std::string out, err;
};

// Parses and runs one command line with both streams captured, so a test can check that a failure
// writes to err and leaves out empty.
Outcome AprRun(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunApr(ParseCommandLine(args), kUs, out, err);
    return {status, out.str(), err.str()};
}

// Returns the schedule, costs and rate before they are turned into text, so small differences are
// not hidden by the three decimals that are printed.
CommandLoanApr LoanApr(const std::vector<std::string>& args) {
    return MakeCommandLoanApr(ParseCommandLine(args), kUs);
}

const std::vector<std::string> kDisclosure = {"--apr", "--loan",  "162000", "--years",
                                              "30",    "--rate",  "3.875",  "--mi",
                                              "82.35", "--price", "180000"};

// Takes the base arguments by value, so the shared lists stay unchanged and can be extended again
// by the next check.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A published closing disclosure: the insurance ends with payment 80, the first whose
// scheduled balance is at or below $140,400.00, and the APR comes out as disclosed.
TEST(AprCommand, Disclosure) {
    const Outcome run = AprRun(With(kDisclosure, {"--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find(",\"loan\"")),
              "{\"apr\":\"4.174\",\"exact\":\"4.1742794947\",\"method\":\"us\"");
    // No points or fees are given, so the amount financed is the whole loan of 162,000.00.
    EXPECT_NE(run.out.find("\"amount_financed\":16200000,\"finance_charge\":11883170,"), npos);
    EXPECT_NE(run.out.find("\"mi_payments\":80,"), npos);
    // 761.78 of principal and interest plus 82.35 of insurance makes 844.13 for 80 payments, and
    // 761.78 follows from payment 81. These two runs end at payment 359. The last payment differs
    // by rounding: 280,831.70 in total less both runs leaves 764.68.
    EXPECT_NE(run.out.find("{\"count\":80,\"amount\":84413,\"first\":1},\n"
                           "  {\"count\":279,\"amount\":76178,\"first\":81}"),
              npos);
    // The yearly tax and insurance become 105.30 and 100.83 a month, together the escrow of
    // 206.13. It is added to both phases, 844.13 to 1,050.26 and 761.78 to 967.91.
    const CommandLoanApr loan = LoanApr(
        With(kDisclosure, {"--tax", "1263.60", "--insurance", "1209.96", "--start", "2013-06"}));
    ASSERT_EQ(loan.costs.phases.size(), 2u);
    EXPECT_EQ(loan.costs.phases[0].total, 105026);
    EXPECT_EQ(loan.costs.phases[1].total, 96791);
    EXPECT_EQ(loan.costs.escrow, 20613);
    // Rows count from 0, so rows[78] is payment 79, still above 78% of the price, and rows[79] is
    // payment 80, the first at or below it. Multiplying both sides by 100 keeps the comparison in
    // whole numbers.
    EXPECT_GT(loan.schedule.rows[78].balance * 100, 180000'00 * 78);
    EXPECT_LE(loan.schedule.rows[79].balance * 100, 180000'00 * 78);
}

TEST(AprCommand, PointsFeesAndAnOddFirstPeriod) {
    const std::vector<std::string> loan = {"--apr", "--loan", "200000", "--years",
                                           "30",    "--rate", "6.5"};
    // Without charges the APR is the note rate; points and fees raise it and lower the
    // amount financed by what they take.
    EXPECT_NEAR(LoanApr(loan).apr.apr, 0.065, 1e-7);
    // One point is 1% of the loan, 2,000.00; with the fees of 1,500.00 that leaves 196,500.00
    // financed.
    const CommandLoanApr charged = LoanApr(With(loan, {"--points", "1", "--fees", "1500"}));
    EXPECT_EQ(charged.apr.amountFinanced, 200000'00 - 2000'00 - 1500'00);
    EXPECT_EQ(charged.apr.financeCharge, charged.apr.totalOfPayments - charged.apr.amountFinanced);
    EXPECT_EQ(AprText(charged.apr.apr), "6.671");
    // Funded on 15 March, first payment 1 May: 17 days of interest paid at closing and
    // payment k discounted over k months and 17/30 of one, which charge the same.
    const CommandLoanApr odd =
        LoanApr(With(loan, {"--start", "2027-05", "--funded", "2027-03-15"}));
    // Interest runs from 15 March to 1 April on a 360-day year: 200,000 x 0.065 x 17 / 360 =
    // 613.89.
    EXPECT_EQ(odd.apr.prepaidInterest, std::llround(200000'00 * 0.065 * 17 / 360));
    EXPECT_EQ(odd.apr.amountFinanced, 200000'00 - odd.apr.prepaidInterest);
    // The tolerance is wider than for the plain loan because the two sides match closely but not
    // exactly. Interest taken off in advance leaves 1 - x of the loan, while discounting over the
    // same days gives about 1 / (1 + x). With x = 0.065 x 17 / 360 = 0.0031 they differ by about x
    // squared, 0.00001 of the loan.
    EXPECT_NEAR(odd.apr.apr, 0.065, 2e-6);
    const CommandLoanApr both =
        LoanApr(With(loan, {"--start", "2027-05", "--funded", "2027-03-15", "--points", "1"}));
    EXPECT_NEAR(both.apr.apr, LoanApr(With(loan, {"--points", "1"})).apr.apr, 2e-5);
}

// The unit period is the payment period: every frequency's APR without charges is its note
// rate, dated or not; the funded day counts back in that period.
TEST(AprCommand, EveryFrequency) {
    const struct {
        const char* frequency;
        UnitPeriod unit;
    } cases[] = {{"monthly", UnitPeriod::Month},
                 {"semi-monthly", UnitPeriod::Semimonth},
                 {"biweekly", UnitPeriod::Biweekly},
                 {"accelerated-weekly", UnitPeriod::Week}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        const std::vector<std::string> loan = {"--apr", "--loan",      "200000",   "--rate",
                                               "6.5",   "--frequency", c.frequency};
        const CommandLoanApr plain = LoanApr(loan);
        // The unit follows from the schedule's payments; accelerated-weekly has the plain week as
        // its unit.
        EXPECT_EQ(PaymentUnit(plain.schedule), c.unit);
        EXPECT_NEAR(plain.apr.apr, 0.065, 1e-6);
        EXPECT_NEAR(LoanApr(With(loan, {"--start", "2027-05-01"})).apr.apr, 0.065, 1e-6);
        // Funded a unit period and 14 days before the first payment: 14 days prepaid.
        const Day early =
            UnitsBefore(UnitsBefore(Day{2027, 5, 1}, 1, c.unit), 1, UnitPeriod::Biweekly);
        // For monthly payments the funded day is 1 May back to 1 April, then 14 days back to 18
        // March. Whole units are taken off first, so what is left over is 14 days at each
        // frequency.
        const CommandLoanApr odd =
            LoanApr(With(loan, {"--start", "2027-05-01", "--funded", IsoDate(early)}));
        // 505.56 for all four frequencies, since the days are charged on the year and not on the
        // payment period.
        EXPECT_EQ(odd.apr.prepaidInterest, std::llround(200000'00 * 0.065 * 14 / 360));
        EXPECT_NEAR(odd.apr.apr, 0.065, 2e-5);
    }
    // Payments on the 31st fall on the last day of shorter months, each counted back on its own.
    EXPECT_NEAR(
        LoanApr({"--apr", "--loan", "200000", "--rate", "6.5", "--start", "2027-01-31"}).apr.apr,
        0.065, 1e-5);
}

TEST(AprCommand, EuMethod) {
    // 100,000 over 15 years at 4.30 % with 1,600 of fees: 4.64 % as an effective annual
    // rate; the proportional rate (twelve times the monthly) would say 4.54 %.
    const CommandLoanApr eu = LoanApr({"--apr", "--loan", "100000", "--years", "15", "--rate",
                                       "4.30", "--fees", "1600", "--apr-method", "eu"});
    // Rounds to two decimals of a percent: about 0.0464 becomes 464 and then 4.64, the same double
    // as the literal, so an exact comparison holds.
    EXPECT_EQ(std::round(eu.apr.apr * 10000) / 100, 4.64);
    const CommandLoanApr us =
        LoanApr({"--apr", "--loan", "100000", "--years", "15", "--rate", "4.30", "--fees", "1600"});
    EXPECT_EQ(std::round(us.apr.apr * 10000) / 100, 4.54);
    // Both methods solve the same monthly payments, so compounding the US rate over twelve months
    // must give the EU rate: (1 + 0.0454 / 12)^12 - 1 is about 0.0464.
    EXPECT_NEAR(std::pow(1 + us.apr.apr / 12, 12) - 1, eu.apr.apr, 1e-9);
}

class AprFlowsTest : public TempFolderTest {};

TEST_F(AprFlowsTest, FlowsFileInEveryFormat) {
    const std::string file = (Path().parent_path() / "flows.csv").string();
    // The stream is a temporary that closes at the end of the statement, so the rows are on disk
    // before the command opens the file.
    std::ofstream(file) << "1978-01-10,1000,advance\n1978-09-22,1080,payment\n";
    const Outcome text = AprRun({"--apr", "--flows", file, "--unit", "year"});
    ASSERT_EQ(text.status, 0) << text.err;
    // From 10 January to 22 September is 255 days, so the rate is 0.08 x 365 / 255 =
    // 0.114509803922.
    EXPECT_EQ(text.out, "Annual percentage rate: 11.451% (11.4509803922), US actuarial method\n"
                        "Unit period: year\nAmount financed: $1,000.00\nFinance charge: $80.00\n"
                        "Total of payments: $1,080.00\n");
    // JSON gives amounts in cents and lists the payment but not the advance.
    EXPECT_EQ(AprRun({"--apr", "--flows", file, "--unit", "year", "--format", "json"}).out,
              "{\"apr\":\"11.451\",\"exact\":\"11.4509803922\",\"method\":\"us\",\"unit\":\"year\","
              "\"amount_financed\":100000,\"finance_charge\":8000,\n\"payments\":[\n"
              "  {\"date\":\"1978-09-22\",\"amount\":108000}\n]}\n");
    // The unit is written here as --unit=year, which must mean the same as the two separate
    // arguments above.
    EXPECT_EQ(AprRun({"--apr", "--flows", file, "--unit=year", "--format", "csv"}).out,
              "apr,11.451\nexact,11.4509803922\nmethod,us\nunit,year\namount_financed,1000.00\n"
              "finance_charge,80.00\n");

    // Opening the file again truncates it, so the earlier rows are gone and 900 stands against an
    // advance of 1,000.
    std::ofstream(file) << "1978-01-10,1000,advance\n1978-09-22,900,payment\n";
    const Outcome unpaid = AprRun({"--apr", "--flows", file});
    EXPECT_EQ(unpaid.status, 1);
    EXPECT_EQ(unpaid.out, "");
    EXPECT_EQ(unpaid.err, "The payments do not repay the advances.\n");
    const Outcome missing = AprRun({"--apr", "--flows", file + ".none"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Cannot read file " + file + ".none\n");
}

TEST(AprCommand, BadInput) {
    // These are faults in the options themselves: a value out of range, a day that is not in the
    // calendar, or an option without the one it depends on. --funded needs --start because the odd
    // days are counted back from the first payment.
    ExpectUsageErrors({
        {{"--apr", "--points", "101"}, "--points: '101' is not a percent from 0 to 100"},
        {{"--apr", "--fees", "-1"}, "--fees: '-1' is not an amount from 0 up to 10,000,000,000.00"},
        {{"--apr", "--funded", "2027-02-30", "--start", "2027-03"},
         "--funded: '2027-02-30' is not a day written YYYY-MM-DD"},
        {{"--apr", "--funded", "2027-02-01"}, "--funded needs --start"},
        {{"--apr", "--unit", "day"},
         "--unit: 'day' is not one of month, semimonth, quarter, week, year"},
        {{"--apr", "--unit", "week"}, "--unit goes with --apr --flows"},
        {{"--apr", "--apr-method", "fr"}, "--apr-method: 'fr' is not one of us, eu"},
        {{"--apr", "--mi", "50"}, "--mi needs --price or --mi-months"},
        {{"--schedule", "--points", "1"}, "--points goes with --apr"},
        {{"--table", "--tax", "1200"}, "--tax goes with --schedule, --apr or --afford"},
        {{"--apr", "--price", "200000"}, "--price goes with --mi"},
        {{"--apr", "--table"}, kOneModeOnly},
    });
    // These options are well formed but the loan they describe has no rate. Both cases sit on the
    // boundary: fees equal to the loan leave exactly zero, and 2027-03 starts on the 1st, the very
    // day of funding.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } failures[] = {
        {{"--apr", "--loan", "1000", "--fees", "1000"},
         "The points and fees leave nothing financed."},
        {{"--apr", "--start", "2027-03", "--funded", "2027-03-01"},
         "The money is advanced on 2027-03-01, not before the first payment on 2027-03-01."},
    };
    for (const auto& f : failures) {
        const Outcome run = AprRun(f.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, f.message + "\n");
    }
}

} // namespace
