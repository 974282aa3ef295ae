/*
 * Checks the loan arithmetic and its options by running command lines and comparing amounts,
 * dates, printed output and error messages. Scheduled returns the computed Schedule for tests that
 * look at single rows, while Quorbel runs the full command and captures what it prints. Amounts
 * are whole cents, and a row index is one less than its payment number. Tests that leave out terms
 * rely on the defaults of $100,000 at 8.75% over 30 years, whose level payment is $786.70, so
 * changing a default alters many expected figures.
 */
#include "ScheduleCommand.h"
#include "UsageErrors.h"

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <gtest/gtest.h>

#include <sstream>

using namespace quorbel;

namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();

struct Outcome {
    // Becomes -1 when the run returns no exit status, which keeps that case apart from success (0)
    // and refusal (1).
    int status = 0;
    std::string out, err;
};

Outcome Quorbel(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const std::optional<int> status =
        RunCommandLine(args, kUs, out, err, [](const CommandLine&) { return 0; });
    return {status.value_or(-1), out.str(), err.str()};
}

// Takes the arguments by value because it adds --schedule in front. The caller's list stays as it
// was, so r.args[1] in ReferenceFigures is still the loan amount after the call.
Schedule Scheduled(std::vector<std::string> args) {
    args.insert(args.begin(), "--schedule");
    return CommandSchedule(ParseCommandLine(args), kUs);
}

// Figures published for these conventions, each under our rounding of every period's
// interest to the cent.
TEST(LoanTerms, ReferenceFigures) {
    struct Reference {
        std::vector<std::string> args;
        Cents payment;
        int payments;
    };
    // Payments are in cents: 81815 is $818.15. The accelerated row shows that halving comes before
    // rounding: half of the rounded 184103 is 92051.5, which would round up to 92052, but 92051 is
    // expected. For the initial repayment, 2% interest plus 3% repayment is 5% of 200,000, or
    // 10,000 a year and 833.33 a month; the 307 payments then follow from that amount, with no
    // --years given.
    const Reference references[] = {
        // Canada: semi-annual compounding.
        {{"--loan", "85000", "--years", "25", "--rate", "11", "--compounding", "semi-annual"},
         81815,
         300},
        // An effective annual rate.
        {{"--loan", "90000", "--years", "30", "--rate", "14", "--compounding", "annual"},
         100788,
         360},
        {{"--loan", "200000", "--years", "15", "--rate", "7.5", "--compounding", "semi-annual"},
         184103,
         180},
        {{"--loan", "200000", "--years", "15", "--rate", "7.5", "--compounding", "semi-annual",
          "--frequency", "biweekly"},
         84830,
         390},
        // Half the exact monthly payment every two weeks pays off in about 13 years.
        {{"--loan", "200000", "--years", "15", "--rate", "7.5", "--compounding", "semi-annual",
          "--frequency", "accelerated-biweekly"},
         92051,
         13 * 26 + 1},
        // An initial repayment of 3% on a loan at 2%.
        {{"--loan", "200000", "--rate", "2", "--initial-repayment", "3"}, 83333, 307},
    };
    for (const Reference& r : references) {
        const Schedule s = Scheduled(r.args);
        EXPECT_EQ(s.inputs.payment, r.payment) << r.args[1] << " " << r.args.back();
        EXPECT_EQ(s.totals.payments, r.payments) << r.args[1] << " " << r.args.back();
        EXPECT_EQ(s.rows.back().balance, 0);
    }
    // The German annuity loan: the balance owed after its ten fixed years.
    const Schedule german = Scheduled(
        {"--loan", "200000", "--rate", "2", "--initial-repayment", "3", "--fixed-years", "10"});
    // Stops the test here when there is no fixed end, since the next lines dereference it. Ten
    // years of monthly payments end at period 120, well before the loan itself is repaid.
    ASSERT_TRUE(german.fixedEnd);
    EXPECT_EQ(german.fixedEnd->period, 120);
    EXPECT_EQ(german.fixedEnd->balance, 13364067);
    // A chosen payment short of the level one: the last payment pays what is left. Rounding
    // each month's interest to the cent gives 1,235.49 (1,234.62 unrounded).
    const Schedule chosen =
        Scheduled({"--loan", "100000", "--years", "30", "--rate", "13.25", "--payment", "1125.75"});
    EXPECT_EQ(chosen.totals.payments, 360);
    EXPECT_EQ(chosen.rows.back().payment, 123549);
}

// Every row of a compounded convention against a model of its own: the periodic rate to 100
// digits, each period's interest rounded half away from zero, the annuity payment likewise.
TEST(LoanTerms, CompoundedConventionsMatchAnExactModel) {
    using Exact = boost::multiprecision::cpp_dec_float_100;
    // Adding a half and taking the floor rounds half away from zero only for amounts that are not
    // negative: 12.5 becomes 13, but -12.5 would become -12. The model passes in positive values.
    const auto rounded = [](const Exact& x) {
        return floor(x + Exact("0.5")).convert_to<Cents>();
    };
    struct Convention {
        const char* frequency;
        const char* compounding;
        // Payments in a year and compounding periods in a year. They must agree with the two
        // option names in the same row, since the model uses the numbers and the program uses the
        // names.
        int perYear, compoundings;
        const char* rate;
    };
    const Convention conventions[] = {
        {"monthly", "semi-annual", 12, 2, "6.35"}, {"biweekly", "annual", 26, 1, "4.1"},
        {"weekly", "monthly", 52, 12, "9.125"},    {"semi-monthly", "semi-annual", 24, 2, "3"},
        {"biweekly", "payment", 26, 26, "7.25"},
    };
    for (const Convention& c : conventions) {
        const Schedule s = Scheduled({"--loan", "312345.67", "--years", "20", "--rate", c.rate,
                                      "--frequency", c.frequency, "--compounding", c.compounding});
        const Exact yearly = Exact(c.rate) / 100;
        // Turns the yearly rate into a rate per payment. Semi-annual compounding with monthly
        // payments raises 1 + yearly/2 to the power 2/12. The exponent has to be divided as Exact,
        // because 2/12 in integers is 0 and would make the rate 0. When both counts are equal the
        // power would be 1, so a plain division gives the same rate.
        const Exact rate =
            c.compoundings == c.perYear
                ? yearly / c.perYear
                : pow(1 + yearly / c.compoundings, Exact(c.compoundings) / c.perYear) - 1;
        const int periods = 20 * c.perYear;
        // The level payment that repays the loan, in cents, over all periods: loan times rate,
        // divided by 1 minus (1 + rate) to the power of minus the number of periods.
        const Cents payment = rounded(Exact(31234567) * rate / (1 - pow(1 + rate, -periods)));
        ASSERT_EQ(s.inputs.payment, payment) << c.frequency << " " << c.compounding;
        ASSERT_EQ(s.totals.payments, periods);
        Cents balance = 31234567;
        // Carries its own balance from row to row, so one cent of difference would spread into
        // later rows. The assertions therefore stop at the first row that differs.
        for (const ScheduleRow& row : s.rows) {
            const Cents interest = rounded(Exact(balance) * rate);
            ASSERT_EQ(row.interest, interest) << c.frequency << " payment " << row.month;
            // The last payment clears whatever is left, which absorbs the rounding of the earlier
            // rows. Despite its name, row.month counts payments of the chosen frequency, up to
            // 1,040 for the weekly case.
            balance -= row.month == periods ? balance : payment - interest;
            ASSERT_EQ(row.balance, balance);
        }
    }
}

TEST(LoanTerms, PaymentDatesOverMonthEndsAndLeapYears) {
    struct Dated {
        const char* frequency;
        const char* start;
        int payment;
        const char* date;
    };
    // Monthly dates are counted from the start and not from the previous payment: January 31 gives
    // February 28 and then March 31, not March 28. The second half-month payment falls 15 days
    // after the first, so February 15 leads to March 1 in 2028 and March 2 in 2027. Weekly steps
    // are plain days: payment 27 every two weeks is 26 × 14 = 364 days after the start. The year
    // 2100 has no February 29.
    const Dated dates[] = {
        {"monthly", "2027-01-31", 2, "2027-02-28"},
        {"monthly", "2027-01-31", 3, "2027-03-31"},
        {"monthly", "2027-12-31", 3, "2028-02-29"},
        {"monthly", "2027-03", 2, "2027-04"},
        {"semi-monthly", "2028-01-31", 2, "2028-02-15"},
        {"semi-monthly", "2028-01-31", 3, "2028-02-29"},
        {"semi-monthly", "2028-02-15", 2, "2028-03-01"},
        {"semi-monthly", "2027-02-15", 2, "2027-03-02"},
        {"biweekly", "2028-02-15", 2, "2028-02-29"},
        {"biweekly", "2027-12-25", 2, "2028-01-08"},
        {"accelerated-biweekly", "2027-03-02", 27, "2028-02-29"},
        {"weekly", "2028-02-22", 2, "2028-02-29"},
        {"weekly", "2100-02-22", 2, "2100-03-01"},
        {"accelerated-weekly", "2099-12-31", 53, "2100-12-30"},
    };
    for (const Dated& d : dates) {
        const Outcome run = Quorbel(
            {"--schedule", "--frequency", d.frequency, "--start", d.start, "--format", "json"});
        ASSERT_EQ(run.status, 0) << run.err;
        // Builds the opening of one JSON row, such as {"month":2,"date":"2027-02-28". Including
        // the payment number keeps the date from matching another row, and the key is "period" for
        // every frequency except monthly.
        const std::string row =
            "{\"" + std::string(std::string(d.frequency) == "monthly" ? "month" : "period") +
            "\":" + std::to_string(d.payment) + ",\"date\":\"" + d.date + "\"";
        EXPECT_NE(run.out.find(row), std::string::npos) << d.frequency << " " << d.start;
    }
    EXPECT_NE(Quorbel({"--schedule", "--start", "2027-01-31", "--format", "json"})
                  .out.find("\"payoff\":\"2056-12-31\""),
              std::string::npos);
}

// The edges of each structure: a rate change with the first and with the last payment, all
// but one payment interest-only, a balloon in year 1, a recast after a one-time payment.
TEST(LoanTerms, StructuresAtTheirEdges) {
    const Schedule plain = Scheduled({});
    const Schedule firstChange = Scheduled({"--rate-change", "1:6"});
    EXPECT_EQ(firstChange.rows.front().rate, Real48::FromExtended(6));
    EXPECT_EQ(firstChange.rows.front().payment, 59955); // 100,000 at 6% over 30 years
    EXPECT_EQ(firstChange.totals.payments, 360);

    const Schedule lastChange = Scheduled({"--rate-change", "360:12", "--format", "json"});
    EXPECT_EQ(lastChange.rows[358].payment, plain.rows[358].payment);
    // The balance after payment 359, taken from the unchanged loan because the new rate starts
    // only with payment 360. A month at 12% is 1%, and adding 50 before dividing by 100 rounds to
    // the nearest cent: 10,050 cents owed gives 101 of interest.
    const Cents owed = plain.rows[358].balance;
    EXPECT_EQ(lastChange.rows.back().payment, owed + (owed + 50) / 100); // a month at 12%
    const Outcome json = Quorbel({"--schedule", "--rate-change", "360:12", "--format", "json"});
    EXPECT_NE(json.out.find("{\"month\":360,\"rate\":\"12\","), std::string::npos);
    EXPECT_NE(json.out.find("{\"month\":1,\"rate\":\"8.75\","), std::string::npos);

    // 359 is the longest interest-only stretch a term of 360 payments allows;
    // BadTermsAreRefusedByName checks that 360 is refused. Each month's interest is 100,000 ×
    // 8.75% / 12 = 729.17, and the last payment brings the whole loan plus one such month.
    const Schedule allButOne = Scheduled({"--interest-only", "359"});
    EXPECT_EQ(allButOne.rows[358].payment, 72917);
    EXPECT_EQ(allButOne.rows[358].balance, 10000000);
    EXPECT_EQ(allButOne.rows.back().payment, 10000000 + 72917);

    const Schedule balloon = Scheduled({"--balloon-years", "1"});
    EXPECT_EQ(balloon.totals.payments, 12);
    // Payment 11 is still the level one of the 30-year loan. The balloon changes only payment 12,
    // which takes the remaining balance and its interest.
    EXPECT_EQ(balloon.rows[10].payment, 78670);
    EXPECT_EQ(balloon.rows.back().payment, balloon.rows[10].balance + balloon.rows.back().interest);

    // A recast keeps the payoff and lowers the payment; without it the loan ends sooner.
    const Schedule shorter = Scheduled({"--lump", "12:20000"});
    const Schedule recast = Scheduled({"--lump", "12:20000", "--recast"});
    EXPECT_LT(shorter.totals.payments, 360);
    EXPECT_EQ(recast.totals.payments, 360);
    // A row's payment includes the one-time amount, so payment 12 shows 786.70 + 20,000. The lower
    // payment starts with the row after it.
    EXPECT_EQ(recast.rows[11].payment, 78670 + 2000000);
    EXPECT_LT(recast.rows[12].payment, 78670);
    // Compares with payment 359, not the last one, because the final payment also settles the
    // rounding and may differ by some cents.
    EXPECT_EQ(recast.rows[12].payment, recast.rows[358].payment);

    // Keeping the payment through a rate cut ends the loan sooner.
    const Schedule kept = Scheduled({"--rate-change", "61:6", "--keep-payment"});
    EXPECT_EQ(kept.rows[60].payment, 78670);
    EXPECT_LT(kept.totals.payments, 360);
}

TEST(LoanTerms, SolveRateFindsTheNearestThousandth) {
    struct Solved {
        std::vector<std::string> args;
        std::string json;
    };
    // In the output, payment repeats the amount asked for, while level_payment is what the rate
    // found really gives: 632.10 is answered with 6.5% and 632.07. The last case is the lower end
    // of the range, where the loan is simply divided by its payments: 100,000 / 360 = 277.78 at
    // 0%.
    const Solved solved[] = {
        {{"--payment", "632.07"}, "{\"rate\":\"6.5\",\"payment\":63207,\"level_payment\":63207}\n"},
        {{"--payment", "786.70"},
         "{\"rate\":\"8.75\",\"payment\":78670,\"level_payment\":78670}\n"},
        {{"--payment", "818.15", "--loan", "85000", "--years", "25", "--compounding",
          "semi-annual"},
         "{\"rate\":\"11\",\"payment\":81815,\"level_payment\":81815}\n"},
        // Between two thousandths the nearer payment wins.
        {{"--payment", "632.10"}, "{\"rate\":\"6.5\",\"payment\":63210,\"level_payment\":63207}\n"},
        {{"--payment", "277.78"}, "{\"rate\":\"0\",\"payment\":27778,\"level_payment\":27778}\n"},
    };
    for (const Solved& s : solved) {
        std::vector<std::string> args = {"--solve", "rate", "--format", "json"};
        args.insert(args.end(), s.args.begin(), s.args.end());
        const Outcome run = Quorbel(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, s.json);
    }
}

TEST(LoanTerms, BadTermsAreRefusedByName) {
    // The limits here sit next to accepted values: payments are numbered from 1, so a change at 0
    // comes too early, and a balloon in year 31 lies just past the 30-year term. A month in
    // --rate-change can be turned into a payment number only when --start is known.
    ExpectUsageErrors({
        {{"--schedule", "--frequency", "fortnightly"},
         "--frequency: 'fortnightly' is not one of monthly, semi-monthly, biweekly, weekly, "
         "accelerated-biweekly, accelerated-weekly"},
        {{"--schedule", "--compounding", "daily"},
         "--compounding: 'daily' is not one of payment, monthly, semi-annual, annual"},
        {{"--table", "--frequency", "weekly"},
         "--frequency goes with --schedule, --apr, --afford or --solve"},
        {{"--afford", "--payment", "900", "--interest-only", "3"},
         "--interest-only goes with --schedule or --apr"},
        {{"--schedule", "--start", "2027-02-30"},
         "--start: '2027-02-30' is not a month written YYYY-MM or a day YYYY-MM-DD"},
        {{"--schedule", "--rate-change", "0:5"}, "--rate-change: '0' is before the first payment"},
        {{"--schedule", "--start", "2027-03-15", "--rate-change", "2027-03-01:5"},
         "--rate-change: '2027-03-01' is before the first payment"},
        {{"--schedule", "--rate-change", "2027-05:5"},
         "--rate-change: '2027-05' names a month, which needs --start"},
        {{"--schedule", "--rate-change", "12:lots"}, "--rate-change: 'lots' is not a number"},
        {{"--schedule", "--keep-payment"}, "--keep-payment goes with --rate-change"},
        {{"--schedule", "--recast"}, "--recast goes with --lump"},
        {{"--schedule", "--interest-only", "360"},
         "--interest-only: '360' leaves no payment to repay the loan in a term of 360 payments"},
        {{"--schedule", "--balloon-years", "31"},
         "--balloon-years: '31' is after the term of 30 years"},
        {{"--schedule", "--fixed-years", "0"},
         "--fixed-years: '0' is not a whole number from 1 to 9999"},
        {{"--schedule", "--years", "20", "--initial-repayment", "2"},
         "--initial-repayment takes the place of --years"},
        {{"--schedule", "--initial-repayment", "0"},
         "--initial-repayment: '0' is not a percentage above 0 and up to 100"},
        {{"--solve", "payment", "--payment", "5"}, "--solve: 'payment' is not one of rate"},
        {{"--solve", "rate"}, "--solve needs --payment"},
        {{"--solve", "rate", "--schedule", "--payment", "5"},
         "--solve goes with none of --table, --schedule, --afford and --apr"},
    });
    // Terms that make no schedule: exit 1, the reason, and nothing printed.
    struct Unscheduled {
        std::vector<std::string> args;
        std::string message;
    };
    // January 2027 is payment 85 of a loan starting in January 2020: 7 × 12 + 1. The 99,000 paid
    // with payment 1 leaves under 1,000, which two more payments clear. In the weekly case the
    // first interest is 100,000 × 8.75% / 52 = 168.27. With the payment kept, 12% asks 1% a month
    // of the 99,281 or so still owed after a year, more than 786.70.
    const Unscheduled unscheduled[] = {
        {{"--schedule", "--rate-change", "2027-01:5", "--start", "2020-01", "--lump", "1:99000"},
         "There is no payment 85 (2027-01) for a rate change: the loan is paid off with payment "
         "3 (2020-03).\n"},
        {{"--schedule", "--payment", "700"},
         "A payment of $700.00 a month does not cover the first month's interest of $729.17, so "
         "the balance would never fall.\n"},
        {{"--schedule", "--frequency", "weekly", "--payment", "100"},
         "A payment of $100.00 does not cover the first payment's interest of $168.27, so the "
         "balance would never fall.\n"},
        {{"--schedule", "--rate-change", "13:12", "--keep-payment"},
         "At payment 13 the rate of 12% asks $992.81 of interest, more than the payment of "
         "$786.70 that is kept, so the balance would never fall.\n"},
        {{"--solve", "rate", "--payment", "100"},
         "No rate from 0% to 100% gives a payment of $100.00: the payments run from $277.78 to "
         "$8,333.33.\n"},
    };
    for (const Unscheduled& u : unscheduled) {
        const Outcome run = Quorbel(u.args);
        EXPECT_EQ(run.status, 1) << u.message;
        // The error text is compared whole, final line break included, so any extra line would
        // fail.
        EXPECT_EQ(run.err, u.message);
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(LoanTerms, OutputsNameTheTerms) {
    const Outcome csv =
        Quorbel({"--schedule", "--frequency", "biweekly", "--compounding", "semi-annual", "--start",
                 "2027-01-15", "--fixed-years", "5", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // Takes the lines before the first blank line, which hold the terms. In fixed-end, 130 is 5
    // years of 26 payments, followed by the balance and the interest paid until then: 130 × 357.30
    // = 46,449.00, less the 4,434.43 repaid, leaves 42,014.57.
    EXPECT_EQ(csv.out.substr(0, csv.out.find("\n\n")),
              "loan,100000.00\nrate,8.75\nyears,30\nfrequency,biweekly\ncompounding,semi-annual\n"
              "payment,357.30\nextra,0.00\nstart,2027-01-15\nfixed-end,130,95565.57,42014.57");
    EXPECT_NE(csv.out.find("\nperiod,date,payment,interest,principal,extra,balance\n1,2027-01-15,"),
              std::string::npos);
    const Outcome json =
        Quorbel({"--schedule", "--start", "2027-01-15", "--fixed-years", "5", "--format", "json"});
    // The same terms as the first line of JSON, with amounts in cents. Payment 60 falls 59 months
    // after January 2027, in December 2031. Its interest checks out as 60 × 786.70 = 47,202.00
    // less the 4,311.01 repaid, or 42,890.99.
    EXPECT_EQ(json.out.substr(0, json.out.find('\n')),
              "{\"payment\":78670,\"payoff\":\"2056-12-15\",\"fixed_end\":{\"period\":60,\"date\":"
              "\"2031-12-15\",\"balance\":9568899,\"interest\":4289099},");
    const Outcome text = Quorbel({"--schedule", "--frequency", "weekly", "--compounding", "annual",
                                  "--interest-only", "52", "--balloon-years", "10"});
    // The payment named is the one that repays the loan after the interest-only year, spread over
    // the 29 years left; interest alone would be about $161.44 a week. The balloon falls on
    // payment 520, which is 10 × 52.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "Loan $100,000.00 at 8.75% for 30 years, weekly payment $176.98, compounded "
              "annually, interest only for 52 payments, balloon with payment 520");
}

} // namespace
