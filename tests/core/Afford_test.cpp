/*
 * Checks how large a loan a budget or a lender's income rule buys, from the search itself up to
 * the printed answers. The tests begin with LargestLoan, go on to the term-by-rate table that
 * Afford fills, and end with command lines parsed and run through CommandAfford and RunAfford.
 * Loans are held against TablePayment, so an answer has to agree with the payment table and not
 * just with a stored figure. Amounts in Cents are hundredths, while options are typed in dollars,
 * so 78670 and "786.70" are the same payment. The tests share constants and helpers, and no
 * changing state passes between them.
 */
#include "AffordCommand.h"
#include "EuroSettings.h"
#include "Payment.h"
#include "UsageErrors.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using namespace quorbel;

namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();

// The payment the entered cell of the table shows for a loan, read from a built table.
Cents EnteredCellPayment(Cents loan, Extended years, Extended rate, int rateStep = 3) {
    // The grid takes the loan in dollars, so the cents are divided by 100 in Extended, which keeps
    // the cents as a fraction. Integer division would drop them, and a loan one cent larger could
    // then show the same payment.
    const PaymentGrid grid =
        BuildPaymentGrid({static_cast<Extended>(loan) / 100, years, rate, 3, rateStep}, kUs);
    // kLoanRow and kRateColumn count from 1 and the payments array from 0, hence the two
    // subtractions. DisplayedCents turns the cell's value into the cents a reader sees, which is
    // the figure to compare with a budget.
    return DisplayedCents(grid.payments[kLoanRow - 1][kRateColumn - 1].ToExtended(), kUs);
}

// For random budgets, terms and rates the loan's payment is within the budget and one cent
// more is over it, in the table's own arithmetic.
TEST(Afford, LargestLoanIsExactAgainstTheTable) {
    // The fixed seed repeats the same sequence of random numbers on each run, so a failing case
    // can be reproduced.
    std::mt19937_64 random(20261218);
    // In cents: from $0.01 to $50,000.00. The lowest budgets matter because rounding a payment to
    // a cent weighs most there.
    std::uniform_int_distribution<Cents> budgets(1, 5'000'000);
    std::uniform_int_distribution<int> years(1, 40);
    std::uniform_int_distribution<int> rates(0, 2000); // 0% to 20% in steps of 0.01
    for (int i = 0; i < 200; ++i) {
        const Cents budget = budgets(random);
        const int term = years(random);
        const Extended rate = static_cast<Extended>(rates(random)) / 100;
        // LargestLoan and TablePayment get the same Real48 value, so a difference between them
        // cannot come from how the rate was stored. EnteredCellPayment below gets the Extended
        // rate.
        const Real48 stored = Real48::FromExtended(rate);
        SCOPED_TRACE(testing::Message() << budget << " cents, " << term << " years, "
                                        << static_cast<double>(rate) << "%");
        // value() throws when there is no loan, so a budget refused by mistake fails the test
        // here. The term is in months, 12 to 480.
        const Cents loan = LargestLoan(budget, term * 12, stored, kUs).value();
        ASSERT_GT(loan, 0);
        // This and the next check pin the answer from both sides: the loan fits the budget and one
        // cent more does not. A search that stops early fails the second, one that goes too far
        // fails the first.
        EXPECT_LE(TablePayment(loan, term * 12, stored, kUs).value(), budget);
        EXPECT_GT(TablePayment(loan + 1, term * 12, stored, kUs).value(), budget);
        // Building a whole table is a second route to the same payment. It is taken for 10 of the
        // 200 cases, i = 0, 20 and so on to 180.
        if (i % 20 == 0) {
            EXPECT_LE(EnteredCellPayment(loan, term, rate), budget);
            EXPECT_GT(EnteredCellPayment(loan + 1, term, rate), budget);
        }
    }
}

TEST(Afford, TheTableCoversFiveTermsAndTheSevenRates) {
    // The loan field of the input is 0 because the loan is what is being worked out; the budget
    // comes in as the first argument.
    const Affordability a = Afford(78670, {0, 30, 8.75L, 3, 4}, kUs);
    EXPECT_EQ(a.budget, 78670);
    EXPECT_EQ(a.years, 30);
    EXPECT_EQ(a.loan, 10000058);
    // The same term, rate and step with a loan of 100,000 must give the same rates, so the columns
    // do not depend on the loan entered.
    const TableAxes axes = MakeTableAxes({100000, 30, 8.75L, 3, 4}, kUs);
    EXPECT_EQ(a.rates, axes.rates);
    for (std::size_t t = 0; t < kAffordTerms.size(); ++t)
        for (std::size_t r = 0; r < 7; ++r) {
            const Cents loan = a.loans[t][r].value();
            const std::int32_t months = kAffordTerms[t] * 12;
            // The rates come from the result itself, so a cell is tested at the exact stored rate
            // of its column and not at a decimal retyped here.
            EXPECT_LE(*TablePayment(loan, months, a.rates[r], kUs), 78670);
            EXPECT_GT(*TablePayment(loan + 1, months, a.rates[r], kUs), 78670);
        }
    // Row 4 is the 30-year term and column 3 the entered rate, the middle one of seven, so this
    // cell must repeat the main answer.
    EXPECT_EQ(a.loans[4][3], a.loan);
    // Where the budget buys more than the largest loan, the cell is empty, not that loan.
    const Affordability large = Afford(3'000'000'000, {0, 30, 2.5L, 3, 8}, kUs);
    // The budget is $30,000,000.00 a month. Over 30 years the payments add up to 10.8 billion, so
    // at a low enough rate the loan passes the limit of $9,999,999,999.99. Over ten years they add
    // up to 3.6 billion, so that row keeps its loan even at the highest rate.
    EXPECT_FALSE(large.loans[4][0]);
    EXPECT_TRUE(large.loans[0][6]);
    // The column the table cannot work out is empty; the others have their loans.
    const Affordability zero = Afford(500, {0, 30, 0.3L, 3, 0}, kUs);
    EXPECT_FALSE(zero.loans[0][0]);
    EXPECT_TRUE(zero.loans[0][3]);
}

TEST(Afford, CommandLineAnswersInEveryFormat) {
    // Runs one command line as the program would, from parsing to output, with both streams
    // captured. The settings are passed in, so the dollar signs and separators expected below do
    // not depend on the machine's locale.
    const auto run = [](const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int status = RunAfford(ParseCommandLine(args), kUs, out, err);
        return std::tuple{status, out.str(), err.str()};
    };
    auto [status, out, err] = run({"--afford", "--payment", "786.70", "--format", "json"});
    EXPECT_EQ(status, 0);
    // With no term or rate given, 30 years and 8.75% are used. Loans are in cents, with a row per
    // term and a column per rate: they shrink to the right as the rate rises and grow downwards
    // with the term.
    EXPECT_EQ(out,
              "{\"payment\":78670,\"years\":30,\"rate\":\"8.75\",\"loan\":10000058,\n"
              "\"table\":{\"rates\":[\"8\",\"8.25\",\"8.5\",\"8.75\",\"9\",\"9.25\",\"9.5\"],\n"
              "\"terms\":[10,15,20,25,30],\n"
              "\"loans\":[\n"
              "  [6484139,6414090,6345127,6277231,6210382,6144562,6079751],\n"
              "  [8232127,8109187,7988965,7871389,7756392,7643906,7533867],\n"
              "  [9405395,9232915,9065267,8902291,8743829,8589731,8439852],\n"
              "  [10192905,9977866,9769976,9568948,9374504,9186381,9004326],\n"
              "  [10721490,10471715,10231385,10000058,9777316,9562762,9356021]\n"
              "]}}\n");
    // The names bound above refer to the parts of one tuple, so std::tie overwrites all three and
    // nothing of the previous run remains.
    std::tie(status, out, err) =
        run({"--afford", "--payment", "1500", "--years", "15", "--rate", "6", "--format", "csv"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.substr(0, out.find("\n\n")), "payment,1500.00\nyears,15\nrate,6\nloan,177755.86");
    // A blank line separates the summary from the table, and the entered rate of 6 stands in the
    // middle of its header.
    EXPECT_NE(out.find("\n\nyears,5.25,5.5,5.75,6,6.25,6.5,6.75\n10,"), std::string::npos);
    // A typed half cent rounds up on its decimal digits, not down on its binary value.
    for (const auto& [typed, cents] : {std::pair{"0.015", "0.02"},
                                       {"2.675", "2.68"},
                                       {"786.695", "786.70"},
                                       {"1.0049999", "1.00"}}) {
        // The last pair guards against rounding twice: 1.0049999 taken first to 1.005 would then
        // become 1.01 instead of 1.00.
        std::tie(status, out, err) = run({"--afford", "--payment", typed, "--format", "csv"});
        EXPECT_EQ(out.substr(0, out.find('\n')), std::string("payment,") + cents) << typed;
    }
    std::tie(status, out, err) = run({"--afford", "--payment", "786.70"});
    EXPECT_EQ(out.substr(0, out.find('\n')),
              "A monthly payment of $786.70 for 30 years at 8.75% buys a loan of up to "
              "$100,000.58");

    // The amounts sit on the edges. 0.004 rounds to no cents at all. At 2000% a year, one month's
    // interest on a single cent is already 1.67 cents, more than the budget of 0.01. At -1200% the
    // monthly rate is -1200 / 12 = -100%, so the growth factor is 0 and the formula divides by it.
    // 9999999999.995 rounds up onto the limit, which is itself refused.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } refusals[] = {
        {{"--afford", "--payment", "0.004"},
         "A payment of $0.00 buys no loan: the payment must be at least $0.01.\n"},
        {{"--afford", "--payment", "-5"},
         "A payment of ($5.00) buys no loan: the payment must be at least $0.01.\n"},
        {{"--afford", "--payment", "10", "--years", "0"},
         "There is no loan for a term of 0 years: the term must be a whole number of years from 1 "
         "to 100.\n"},
        {{"--afford", "--payment", "0.01", "--rate", "2000"},
         "A payment of $0.01 a month buys no loan at 2000% for 30 years.\n"},
        // A budget that buys more than the largest loan says so, not the limit as its answer.
        {{"--afford", "--payment", "100000000"},
         "A payment of $100,000,000.00 a month buys more at 8.75% for 30 years than the largest "
         "loan this program handles, $9,999,999,999.99.\n"},
        {{"--afford", "--payment", "1000", "--rate", "-50"},
         "A payment of $1,000.00 a month buys more at -50% for 30 years than the largest loan "
         "this program handles, $9,999,999,999.99.\n"},
        {{"--afford", "--payment", "9999999999.995"},
         "The amount $10,000,000,000.00 is too large for a schedule: it must be less than "
         "$10,000,000,000.00.\n"},
        {{"--afford", "--payment", "1e30"},
         "The amount 1e30 is too large for a schedule: it must be less than "
         "$10,000,000,000.00.\n"},
        {{"--afford", "--payment", "100", "--rate", "-1200"},
         std::string(kCannotDetermine) + "\nFloating point division by zero\n"},
    };
    for (const auto& c : refusals) {
        std::tie(status, out, err) = run(c.args);
        // A refusal gives status 1 and leaves the output empty, so a script reading the output
        // cannot take a message for an answer.
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(err, c.err);
    }
    ExpectUsageErrors({
        {{"--afford"}, "--afford needs --payment or --income"},
        {{"--table", "--payment", "5"},
         "--payment goes with --afford, --schedule, --apr or --solve"},
        {{"--afford", "--payment", "five"}, "--payment: 'five' is not a number"},
        {{"--afford", "--schedule", "--payment", "5"}, kOneModeOnly},
    });
}

// A lender's rule gives the budget: the lower of its housing and all-debts shares, less the
// costs paid beside the loan's payment; then the largest loan for it, as for --payment.
TEST(Afford, LenderRules) {
    // allowed is what the rule leaves after debts, payment what remains after the housing costs.
    // Tax and insurance are yearly and are divided by 12 (2,400 gives 200), while dues and
    // mortgage insurance are monthly. With debts of 700 the second share decides: 36% of 6,000 is
    // 2,160, less 700 is 1,460, below the 1,680 of the first.
    const struct {
        std::vector<std::string> args;
        Cents allowed, payment;
    } cases[] = {
        {{"--income", "3000", "--rule", "35"}, 1050'00, 1050'00},
        {{"--income", "3000", "--rule", "35", "--debts", "300"}, 750'00, 750'00},
        {{"--income", "6000"}, 1680'00, 1680'00},                   // 28 % of income
        {{"--income", "6000", "--debts", "700"}, 1460'00, 1460'00}, // 36 % less the debts
        {{"--income", "6000", "--tax", "2400", "--insurance", "1200", "--hoa", "50", "--mi", "80"},
         1680'00,
         1680'00 - 200'00 - 100'00 - 50'00 - 80'00},
        {{"--income", "5000", "--rule", "40.5"}, 2025'00, 2025'00},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--afford"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(args.back());
        const Affordability a = CommandAfford(ParseCommandLine(args), kUs);
        // The rule is present just when an income was given; the assertion stops the test before
        // the next line reads through an empty one.
        ASSERT_TRUE(a.rule);
        EXPECT_EQ(a.rule->allowed, c.allowed);
        EXPECT_EQ(a.budget, c.payment);
        // 360 is the default 30 years in months.
        EXPECT_EQ(a.loan, LargestLoan(c.payment, 360, a.rate, kUs));
    }

    // The rule's budget and the costs are a month's; paid more often, each payment gets the
    // same money over the year (the budget rounded down, the costs up), at the rate compounded
    // as asked.
    const struct {
        // Under a rule the monthly costs come off before the conversion, so there is a single
        // rounding: 1,250 x 12 / 26 = 576.923 gives 576.92. Converting the two parts apart would
        // give 775.38 - 198.47 = 576.91. A typed --payment is already per period, so there the
        // costs alone are converted.
        std::vector<std::string> args;
        Frequency frequency;
        Compounding compounding;
        Cents payment;
    } often[] = {
        {{"--income", "3000", "--rule", "35", "--frequency", "weekly"},
         Frequency::Weekly,
         Compounding::Payment,
         242'30}, // 1,050 x 12 / 52 = 242.307...
        {{"--income", "3000", "--rule", "35", "--frequency", "accelerated-biweekly",
          "--compounding", "semi-annual"},
         Frequency::AcceleratedBiweekly,
         Compounding::SemiAnnual,
         484'61},
        {{"--income", "3000", "--rule", "35", "--frequency", "semi-monthly"},
         Frequency::SemiMonthly,
         Compounding::Payment,
         525'00},
        {{"--income", "6000", "--tax", "2400", "--insurance", "1200", "--hoa", "50", "--mi", "80",
          "--frequency", "biweekly"},
         Frequency::Biweekly,
         Compounding::Payment,
         576'92}, // (1,680 - 430) x 12 / 26
        {{"--payment", "300", "--tax", "2400", "--insurance", "1200", "--hoa", "50", "--mi", "80",
          "--frequency", "weekly", "--compounding", "annual"},
         Frequency::Weekly,
         Compounding::Annual,
         300'00 - 99'24}, // 430 x 12 / 52 = 99.230... rounded up
    };
    for (const auto& c : often) {
        std::vector<std::string> args = {"--afford"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        const Affordability a = CommandAfford(ParseCommandLine(args), kUs);
        EXPECT_EQ(a.frequency, c.frequency);
        EXPECT_EQ(a.compounding, c.compounding);
        EXPECT_EQ(a.budget, c.payment);
        // The term is counted in payments of the chosen frequency, 30 x 52 = 1,560 for weekly, and
        // TermPayments carries the compounding into the search.
        EXPECT_EQ(a.loan, LargestLoan(c.payment, TermPayments(a.rate, c.frequency, c.compounding,
                                                              30 * PaymentsPerYear(c.frequency))));
    }
    const Affordability a =
        CommandAfford(ParseCommandLine({"--afford", "--income", "3000", "--rule", "35"}), kUs);
    // The first line holds the summary with the rule's own fields. Without costs, payment and
    // budget are equal, both 105000.
    const std::string json = RenderAffordJson(a);
    EXPECT_EQ(
        json.substr(0, json.find('\n')),
        "{\"payment\":105000,\"years\":30,\"rate\":\"8.75\",\"loan\":" + std::to_string(a.loan) +
            ",\"rule\":\"35\",\"income\":300000,\"debts\":0,\"budget\":105000,");
    EXPECT_EQ(RenderAffordText(a, kUs).substr(0, RenderAffordText(a, kUs).find('\n')),
              "Under the rule 35 an income of $3,000.00 a month allows $1,050.00 for housing");

    std::ostringstream out, err;
    // 36% of 1,000 is 360, less 400 of debts is -40, which is lower than the 280 of the housing
    // share and is printed in parentheses.
    EXPECT_EQ(RunAfford(ParseCommandLine({"--afford", "--income", "1000", "--debts", "400"}), kUs,
                        out, err),
              1);
    EXPECT_EQ(err.str(), "Under the rule 28/36 an income of $1,000.00 a month leaves ($40.00) for "
                         "the loan's payment, which buys nothing.\n");
    // The value "28/" shows that a valid number at the start is not enough; the whole text has to
    // be a rule.
    ExpectUsageErrors({
        {{"--afford", "--income", "3000", "--rule", "0"},
         "--rule: '0' is not 28/36 or a percent of income above 0 up to 100"},
        {{"--afford", "--income", "3000", "--rule", "28/"},
         "--rule: '28/' is not 28/36 or a percent of income above 0 up to 100"},
        {{"--afford", "--payment", "900", "--income", "3000"},
         "use --payment or --income, not both"},
        {{"--afford", "--payment", "900", "--rule", "35"}, "--rule goes with --income"},
        {{"--schedule", "--income", "3000"}, "--income goes with --afford"},
    });
}

} // namespace
