/*
 * Checks how loan files are loaded, compared with each other and reported by the command line.
 * Each test writes its loans as files into a temporary folder, then either calls LoadComparedLoan
 * and CompareLoans directly or runs the whole --compare command and searches its output.
 * FindBreakEven is also fed hand-built cost streams, so that its result can be checked apart from
 * the files. Amounts are in cents.
 */
#include "CompareCommand.h"
#include "ScheduleCommand.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace quorbel;

namespace {

class CompareTest : public TempFolderTest {
protected:
    // Writes a loan file next to Path() and returns its path. The terms and the rest go in as raw
    // JSON, so `more` must start with its own comma. A second call with the same name overwrites
    // the first file.
    std::string Loan(const std::string& name, const std::string& terms,
                     const std::string& more = "") const {
        const std::string path = (Path().parent_path() / (name + ".quorbel")).string();
        std::ofstream(path) << R"({"format":"quorbel-loan","version":1,"name":")" << name
                            << R"(","terms":{)" << terms << "}" << more << "}";
        return path;
    }
    std::pair<int, std::string> Run(std::vector<std::string> args) const {
        std::ostringstream out, err;
        // The callback stands in for the part that would open a window. No status becomes -1,
        // which no check takes for success, and both streams are joined so that a failed check can
        // show the error text.
        const std::optional<int> status = RunCommandLine(
            args, RegionalSettings::UnitedStates(), out, err, [](const CommandLine&) { return 0; });
        return {status.value_or(-1), out.str() + err.str()};
    }
    const RegionalSettings us = RegionalSettings::UnitedStates();
};

// 400,000 over 30 years: 7.0 % without points against 6.5 % with 1.5 points (6,000).
TEST_F(CompareTest, PointsAreRepaidByTheMonthlySaving) {
    const ComparedLoan noPoints =
        LoadComparedLoan(Loan("seven", R"("loan":"400000","years":30,"rate":"7.0")"), us);
    const ComparedLoan points =
        LoadComparedLoan(Loan("six-five", R"("loan":"400000","years":30,"rate":"6.5")"), us);
    EXPECT_EQ(noPoints.schedule.inputs.payment, 266121);
    EXPECT_EQ(points.schedule.inputs.payment, 252827);

    // Lists what a loan costs, month by month, after the closing costs paid at the start.
    const auto stream = [](const ComparedLoan& loan, Cents closing) {
        CostStream costs{closing, loan.monthlyCost, {}};
        for (const ScheduleRow& row : loan.schedule.rows)
            costs.payments.push_back(row.payment);
        return costs;
    };
    const BreakEven found = FindBreakEven(0, stream(noPoints, 0), 1, stream(points, 600000));
    EXPECT_EQ(found.cheaper, 1);
    EXPECT_EQ(found.saving, 13294);
    ASSERT_TRUE(found.months);
    // The fraction is the closing costs over the monthly saving, 600000 / 13294 = 45.13, while the
    // month is the first whole payment by which they are recovered.
    EXPECT_NEAR(*found.months, 45.13, 0.005);
    // 45 payments save 5,982.30, the 46th makes it 6,115.24.
    EXPECT_EQ(found.month, 46);

    // The same through the files, whose points are the closing costs; tax and insurance are
    // a monthly cost of both alike, which changes no saving.
    const std::string costs = R"(,"tax":"3600","insurance":"1200")";
    const std::string seven = Loan("seven", R"("loan":"400000","years":30,"rate":"7.0")" + costs);
    const std::string sixFive =
        Loan("six-five", R"("loan":"400000","years":30,"rate":"6.5","points":"1.5")" + costs);
    const Comparison comparison = CompareLoans({seven, sixFive}, us);
    EXPECT_EQ(comparison.loans[1].closingCosts, 600000);
    // Tax and insurance are yearly: (3,600 + 1,200) / 12 = 400 a month.
    EXPECT_EQ(comparison.loans[0].monthlyCost, 266121 + 40000);
    const BreakEven& pair = comparison.breakEven.at(0);
    EXPECT_EQ(pair.cheaper, 1);
    EXPECT_EQ(pair.month, 46);
    EXPECT_EQ(pair.saving, 13294);
    ASSERT_TRUE(pair.months);
    EXPECT_NEAR(*pair.months, 45.13, 0.005);
    const auto [json, jsonOut] = Run({"--compare", seven, sixFive, "--format", "json"});
    EXPECT_NE(jsonOut.find(R"({"a":0,"b":1,"cheaper":1,"month":46,"saving":13294,"months":45.13})"),
              std::string::npos)
        << jsonOut;
    // The points are in the APR, as --apr has it.
    EXPECT_NE(jsonOut.find(R"("apr":"6.646")"), std::string::npos) << jsonOut;

    // Without closing costs the lower rate costs less from the first payment; the same loan
    // twice costs the same.
    EXPECT_EQ(FindBreakEven(0, stream(noPoints, 0), 1, stream(points, 0)).month, 1);
    // With equal costs neither loan is named as cheaper.
    EXPECT_FALSE(FindBreakEven(0, stream(points, 0), 1, stream(points, 0)).cheaper);
    // A loan paid off sooner pays nothing more: a shorter term wins in the end.
    const BreakEven shorter = FindBreakEven(0, stream(noPoints, 0), 1, {0, 300000, {300000, 1}});
    EXPECT_EQ(shorter.cheaper, 1);
    EXPECT_EQ(shorter.saving, 0);
}

TEST_F(CompareTest, CommandLineGivesEveryFormat) {
    const std::string a = Loan("A", R"("loan":"400000","years":30,"rate":"7.0","start":"2027-01")");
    const std::string b = Loan("B", R"("loan":"400000","years":30,"rate":"6.5","start":"2027-01")");
    const auto [json, jsonOut] = Run({"--compare", a, b, "--format", "json"});
    ASSERT_EQ(json, 0) << jsonOut;
    EXPECT_NE(jsonOut.find(R"({"name":"A","payment":266121,)"), std::string::npos) << jsonOut;
    EXPECT_NE(jsonOut.find(R"("payoff":"2056-12")"), std::string::npos);
    // Without closing costs there is nothing to recover, so the fractional months are null while
    // the whole month is 1.
    EXPECT_NE(jsonOut.find(R"({"a":0,"b":1,"cheaper":1,"month":1,"saving":13294,"months":null})"),
              std::string::npos)
        << jsonOut;

    const auto [csv, csvOut] = Run({"--compare", a, b, "--format", "csv"});
    ASSERT_EQ(csv, 0);
    // Only the table before the first empty line is compared. The total paid is 0.31 more than 360
    // times 2,661.21, because the schedule's rounding is settled outside the regular payment.
    EXPECT_EQ(csvOut.substr(0, csvOut.find("\n\n")),
              "figure,A,B\npayment,2661.21,2528.27\nmonthly_cost,2661.21,2528.27\n"
              "apr,7.000,6.500\nclosing_costs,0.00,0.00\ntotal_interest,558035.91,510179.81\n"
              "total_paid,958035.91,910179.81\npayments,360,360\n"
              "balance_5y,376526.41,374444.08\nbalance_10y,343249.59,339104.93");

    const auto [text, textOut] = Run({"--compare", a, b});
    ASSERT_EQ(text, 0);
    EXPECT_NE(textOut.find("Monthly payment                  $2,661.21             $2,528.27 *"),
              std::string::npos)
        << textOut;
    EXPECT_NE(textOut.find("A / B: B costs less from payment 1 on. It saves $132.94 a month."),
              std::string::npos)
        << textOut;

    // One file that cannot be read fails the whole comparison, and the message names both the file
    // and the term at fault.
    const auto [bad, badOut] = Run({"--compare", a, Loan("C", R"("rate":"x")")});
    EXPECT_EQ(bad, 1);
    EXPECT_NE(badOut.find("C.quorbel cannot be opened: --rate: 'x' is not a number"),
              std::string::npos);
}

TEST_F(CompareTest, ARefinanceBorrowsTheOldLoansBalance) {
    Loan("old", R"("loan":"400000","years":30,"rate":"7.0","start":"2027-01")");
    // The refinance gives no loan amount, which comes from the old loan's balance. The old file is
    // named without a folder and lies beside this one.
    const std::string refinance = Loan("new", R"("years":25,"rate":"5.5")",
                                       R"(,"refinance":{"from":"old.quorbel","at":"2032-01"})");
    const ComparedLoan loan = LoadComparedLoan(refinance, us);
    // After the 60 payments of 2027 to 2031, as the old loan's own schedule has it.
    CommandLine old = ParseCommandLine(
        {"--schedule", "--loan", "400000", "--years", "30", "--rate", "7.0", "--start", "2027-01"});
    const Schedule oldSchedule = CommandSchedule(old, us);
    // Row 59 is payment 60, the last one before January 2032. Of the 360 old payments 300 are
    // left, and those are what the new loan is weighed against.
    EXPECT_EQ(loan.refinancedBalance, oldSchedule.rows[59].balance);
    EXPECT_EQ(loan.refinancedBalance, 37652641);
    EXPECT_EQ(loan.schedule.inputs.loan, loan.refinancedBalance);
    EXPECT_EQ(loan.schedule.inputs.start, (YearMonth{2032, 1}));
    EXPECT_EQ(loan.oldPayments.size(), 300u);

    const CommandLine fresh = ParseCommandLine({"--schedule", "--loan", "376526.41", "--years",
                                                "25", "--rate", "5.5", "--start", "2032-01"});
    EXPECT_EQ(loan.schedule.inputs.payment, CommandSchedule(fresh, us).inputs.payment);

    // The same file given twice still yields one refinance result for each loan.
    const Comparison comparison = CompareLoans({refinance, refinance}, us);
    ASSERT_EQ(comparison.refinances.size(), 2u);
    EXPECT_EQ(comparison.refinances[0].month, 1); // no closing costs: cheaper at once
    EXPECT_EQ(comparison.refinances[0].saving,
              oldSchedule.inputs.payment - loan.schedule.inputs.payment);

    // Without a start date, the old loan's balance in a given month cannot be found.
    const std::string undated = Loan("undated", R"("loan":"1000","years":1,"rate":"5")");
    const std::string badRefinance =
        Loan("bad", R"("rate":"5")", R"(,"refinance":{"from":"undated.quorbel","at":"2032-01"})");
    EXPECT_THROW(LoadComparedLoan(badRefinance, us), ELoanFileError);
    (void)undated;
    // The old loan's last payment falls in December 2056, so nothing is left to refinance in 2060.
    const std::string late =
        Loan("late", R"("rate":"5")", R"(,"refinance":{"from":"old.quorbel","at":"2060-01"})");
    EXPECT_THROW(LoadComparedLoan(late, us), ELoanFileError);
}

} // namespace
