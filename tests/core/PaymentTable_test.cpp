/*
 * Checks the payment table from its inputs to its texts. Build runs BuildPaymentTable into a
 * recording Grid, and the tests look at the cells, their order and the last values kept. Others
 * take the table as a value from MakePaymentTable and hold its payments, errors and texts against
 * that grid or against CalcPayment. Column 0 holds the loans and row 0 the rates; the inputs
 * themselves stand in column 4 and row 6, and the other headings step away from there.
 */
#include "EuroSettings.h"
#include "Exceptions.h"
#include "NumberFormat.h"
#include "Payment.h"
#include "PaymentTable.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace quorbel;

namespace {

// Records the cells in the order they arrive.
struct Grid : GridSink {
    // Keyed by column, then row. A cell written twice keeps its last text here, while order shows
    // both writes.
    std::map<std::pair<int, int>, std::string> cells;
    std::vector<std::pair<int, int>> order;
    void SetCell(int column, int row, const std::string& text) override {
        cells[{column, row}] = text;
        order.emplace_back(column, row);
    }
    // Throws std::out_of_range for a cell that was never written, so such a cell cannot pass for
    // an empty one.
    const std::string& at(int column, int row) const { return cells.at({column, row}); }
};

// Builds the table in its constructor, so an exception leaves no object to look at. Tests of
// failures therefore keep a Grid and LastValues of their own, which outlive the throw.
struct Build {
    Grid grid;
    LastValues last{};
    explicit Build(TableInputs in, const RegionalSettings& r = RegionalSettings::UnitedStates()) {
        BuildPaymentTable(in, r, last, grid);
    }
};

// The steps are indexes, not amounts: loan step 3 is $1,000 and 8 is $5,000; rate step 0 is 0.1, 3
// is 0.25 and 4 is one third.
TableInputs Inputs(Extended loan, Extended term, Extended rate, int loanStep = 3,
                   int rateStep = 3) {
    return {loan, term, rate, loanStep, rateStep};
}

std::vector<std::string> RateHeadings(const Grid& g) {
    std::vector<std::string> h;
    for (int c = 1; c < kGridColumns; ++c)
        h.push_back(g.at(c, 0));
    return h;
}

TEST(PaymentTable, Defaults) {
    Build b(Inputs(100000, 30, 8.75L));
    EXPECT_EQ(RateHeadings(b.grid),
              (std::vector<std::string>{"  8%", "  8.25%", "  8.5%", "  8.75%", "  9%", "  9.25%",
                                        "  9.5%"}));
    const char* loans[] = {" $95,000.00",  " $96,000.00",  " $97,000.00",  " $98,000.00",
                           " $99,000.00",  " $100,000.00", " $101,000.00", " $102,000.00",
                           " $103,000.00", " $104,000.00", " $105,000.00"};
    for (int row = 1; row < kGridRows; ++row)
        EXPECT_EQ(b.grid.at(0, row), loans[row - 1]);
    // The middle cell pays back the loan as entered, at the rate as entered. The next two are
    // opposite corners: $95,000 at 8% and $105,000 at 9.5%.
    EXPECT_EQ(b.grid.at(4, 6), " $786.70");
    EXPECT_EQ(b.grid.at(1, 1), " $697.08");
    EXPECT_EQ(b.grid.at(7, 11), " $882.90");
    // 8 columns by 12 rows make 96 cells, less the corner.
    EXPECT_EQ(b.grid.cells.size(), 95u); // every cell but the corner
    EXPECT_FALSE(b.grid.cells.contains({0, 0}));
    EXPECT_EQ(b.last.loan, Real48::FromExtended(100000));
    EXPECT_EQ(b.last.interest, Real48::FromExtended(8.75L));
    EXPECT_EQ(b.last.term, Real48::FromExtended(30));
}

// The order is part of what a sink may rely on: 7 rate headings, 11 loan headings, then 77
// payments, each column from top to bottom before the next.
TEST(PaymentTable, WritesHeadingsThenPaymentsColumnByColumn) {
    Build b(Inputs(100000, 30, 8.75L));
    std::vector<std::pair<int, int>> expected;
    for (int c = 1; c < 8; ++c)
        expected.emplace_back(c, 0);
    for (int r = 1; r < 12; ++r)
        expected.emplace_back(0, r);
    for (int c = 1; c < 8; ++c)
        for (int r = 1; r < 12; ++r)
            expected.emplace_back(c, r);
    EXPECT_EQ(b.grid.order, expected);
}

// Two steps below 8.75 is 8.08333..., shown with four decimals; whole steps such as 7.75 show no
// trailing zeros.
TEST(PaymentTable, OneThirdRateStep) {
    Build b(Inputs(100000, 30, 8.75L, 3, 4));
    EXPECT_EQ(RateHeadings(b.grid),
              (std::vector<std::string>{"  7.75%", "  8.0833%", "  8.4167%", "  8.75%", "  9.0833%",
                                        "  9.4167%", "  9.75%"}));
}

TEST(PaymentTable, ExactlyZeroRateColumnDivides) {
    // Both rates reach zero without a remainder: 0.75 - 3 x 0.25 in column 1, and 0.2 - 2 x 0.1 in
    // column 2. The second works because 0.2 is stored as exactly twice the stored 0.1.
    for (const auto& [rate, step] : {std::pair{0.75L, 3}, std::pair{0.2L, 0}}) {
        Build b(Inputs(120000, 30, rate, 3, step));
        const int zeroColumn = step == 3 ? 1 : 2;
        EXPECT_EQ(b.grid.at(zeroColumn, 0), "  0%");
        // Without interest the loan is simply spread over the months: 120000 / 360 = 333.33.
        EXPECT_EQ(b.grid.at(zeroColumn, 6), " $333.33");
    }
}

// Three times the stored 0.1 is not quite the stored 0.3, so column 1 gets a tiny rate instead of
// zero. It is not treated as zero, and the payment formula raises the error.
TEST(PaymentTable, NearlyZeroRateFailsAtTheFirstPaymentCell) {
    Grid grid;
    LastValues last{};
    EXPECT_THROW(BuildPaymentTable(Inputs(100000, 30, 0.3L, 3, 0), RegionalSettings::UnitedStates(),
                                   last, grid),
                 EZeroDivide);
    EXPECT_EQ(grid.at(1, 0), "  1.1369E-13%");
    // 7 rates and 11 loans were written before the first payment failed.
    EXPECT_EQ(grid.cells.size(), 18u); // the headings only
    // The last values are already replaced when a payment fails, unlike with a term that is
    // refused.
    EXPECT_EQ(last.interest, Real48::FromExtended(0.3L));
}

// The value keeps each payment's outcome: the failing column's error in every one of its
// cells, the payments of the others beside it, the same numbers the grid shows.
TEST(PaymentTable, ValueKeepsEachPaymentsOutcome) {
    const RegionalSettings us = RegionalSettings::UnitedStates();
    const PaymentTable table = MakePaymentTable(Inputs(100000, 30, 0.3L, 3, 0), us);
    // Making the table does not throw: the error waits in each cell of column 1 and is raised only
    // when such a payment is asked for, or by RaiseFirstFailure.
    for (int row = 1; row < kGridRows; ++row) {
        EXPECT_TRUE(table.At(1, row).error) << row;
        EXPECT_THROW(table.Payment(1, row), EZeroDivide);
        for (int column = 2; column < kGridColumns; ++column)
            EXPECT_FALSE(table.At(column, row).error) << column << "," << row;
    }
    EXPECT_THROW(table.RaiseFirstFailure(), EZeroDivide);
    EXPECT_EQ(table.Rate(kRateColumn), Real48::FromExtended(0.3L));
    EXPECT_EQ(table.axes.months, 360);

    const PaymentTable whole = MakePaymentTable(Inputs(100000, 30, 8.75L), us);
    EXPECT_NO_THROW(whole.RaiseFirstFailure());
    Build b(Inputs(100000, 30, 8.75L));
    for (int column = 1; column < kGridColumns; ++column)
        for (int row = 1; row < kGridRows; ++row) {
            // The grid's texts begin with a blank, which AppendCurrency does not add.
            std::string shown = " ";
            AppendCurrency(shown, whole.Payment(column, row).ToExtended(), kMoneyPrecision,
                           kMoneyDecimals, us);
            EXPECT_EQ(shown, b.grid.at(column, row)) << column << "," << row;
        }
    // The grid's strings of the whole table: the corner as at start, or left empty.
    EXPECT_EQ(PaymentTableCells(whole, us)[0][0], kCornerLabel);
    EXPECT_EQ(PaymentTableCells(whole, us, false)[0][0], "");
    // These strings are indexed by row first, the reverse of the column, row order of At and
    // Payment.
    EXPECT_EQ(PaymentTableCells(whole, us)[kLoanRow][kRateColumn], " $786.70");
}

// One cell's text is the grid's string of it; the corner and a payment that could not be
// worked out have none, and the cells beside them keep theirs.
TEST(PaymentTable, OneCellsTextIsTheGridsString) {
    const RegionalSettings euro = EuroSettings();
    const PaymentTable whole = MakePaymentTable(Inputs(100000, 30, 8.75L), euro);
    const GridCells cells = PaymentTableCells(whole, euro, false);
    // Starts at 0 in both directions, so headings and the empty corner are compared along with the
    // payments.
    for (int column = 0; column < kGridColumns; ++column)
        for (int row = 0; row < kGridRows; ++row)
            EXPECT_EQ(PaymentTableText(whole, column, row, euro),
                      cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
                << column << "," << row;

    const RegionalSettings us = RegionalSettings::UnitedStates();
    const PaymentTable failing = MakePaymentTable(Inputs(100000, 30, 0.3L, 3, 0), us);
    EXPECT_EQ(PaymentTableText(failing, 1, 0, us), "  1.1369E-13%"); // 0.3 - 3 x 0.1
    // Asking for the text of a failed payment gives an empty string, where Payment would throw.
    EXPECT_EQ(PaymentTableText(failing, 1, kLoanRow, us), "");
    std::string beside = " ";
    AppendCurrency(beside, failing.Payment(2, kLoanRow).ToExtended(), kMoneyPrecision,
                   kMoneyDecimals, us);
    EXPECT_EQ(PaymentTableText(failing, 2, kLoanRow, us), beside);
}

TEST(PaymentTable, NegativeLoans) {
    // Five steps of $5,000 below $100 is -$24,900. Negative loans are worked out like others, and
    // both the loan and its payment appear in parentheses.
    Build b(Inputs(100, 30, 8.75L, 8, 3));
    EXPECT_EQ(b.grid.at(0, 1), " ($24,900.00)");
    EXPECT_EQ(b.grid.at(4, 1).substr(0, 3), " ($");
    EXPECT_EQ(b.grid.at(0, 11), " $25,100.00");
}

TEST(PaymentTable, ZeroAndNegativeTerms) {
    Build zero(Inputs(100000, 0, 8.75L));
    // No months at all gives zero payments and not a division error.
    for (int c = 1; c < 8; ++c)
        for (int r = 1; r < 12; ++r)
            EXPECT_EQ(zero.grid.at(c, r), " $0.00");
    Build negative(Inputs(100000, -30, 8.75L));
    // A negative term goes through the formula as -360 months and comes out as a negative payment.
    EXPECT_EQ(negative.grid.at(4, 6), " ($57.53)");
}

TEST(PaymentTable, TermThatIsNotAWholeNumberFailsBeforeAnything) {
    // The three fail for different reasons: 30.5 has a fraction, 3e9 is whole but does not fit 32
    // bits, and 1e20 does not fit even 64.
    for (const Extended term : {30.5L, 3e9L, 1e20L}) {
        Grid grid;
        // Values unlike the inputs, so that an early write to last would be noticed.
        LastValues last{Real48::FromExtended(1), Real48::FromExtended(2), Real48::FromExtended(3)};
        try {
            BuildPaymentTable(Inputs(100000, term, 8.75L), RegionalSettings::UnitedStates(), last,
                              grid);
            ADD_FAILURE() << "accepted " << static_cast<double>(term);
        } catch (const EConvertError& e) {
            if (term == 30.5L) {
                EXPECT_EQ(e.Message(), "'30.5' is not a valid integer value");
            }
        }
        EXPECT_TRUE(grid.cells.empty());
        EXPECT_EQ(last.loan, Real48::FromExtended(1));
    }
}

TEST(PaymentTable, MonthCountWrapsLikeThirtyTwoBitArithmetic) {
    const RegionalSettings us = RegionalSettings::UnitedStates();
    EXPECT_EQ(TermMonths(30, us), 360);
    // 178956970 x 12 = 2147483640 still fits. One year more makes 2147483652, which wraps by
    // 4294967296 to -2147483644; the negative term wraps the other way.
    EXPECT_EQ(TermMonths(178956970, us), 2147483640);
    EXPECT_EQ(TermMonths(178956971, us), -2147483644);
    EXPECT_EQ(TermMonths(-178956971, us), 2147483644);
}

TEST(PaymentTable, OverflowingInputsRaiseMathErrors) {
    Grid grid;
    LastValues last{};
    // 1e39 is beyond the largest Real48, about 1.7e38, so the error comes before any heading is
    // written.
    EXPECT_THROW(
        BuildPaymentTable(Inputs(1e39L, 30, 8.75L), RegionalSettings::UnitedStates(), last, grid),
        EOverflow);
    EXPECT_TRUE(grid.cells.empty());
}

// The table works out each column's discount factor once; every cell must still be what
// the payment formula gives for its loan and rate.
TEST(PaymentTable, EveryPaymentIsTheFormulasResult) {
    // Takes the payments as Real48 through SetPayment, since texts rounded to the cent would hide
    // small differences.
    struct Payments : GridSink {
        std::map<std::pair<int, int>, Real48> paid;
        void SetCell(int, int, const std::string&) override {}
        void SetPayment(int column, int row, Real48 p) override { paid[{column, row}] = p; }
    };
    const auto R = [](Extended x) {
        return Real48::FromExtended(x);
    };
    // The cases include a negative term and two tables with a column at exactly zero, 0.75 with
    // step 3 and 0.2 with step 0.
    for (const TableInputs& in :
         {Inputs(100000, 30, 8.75L), Inputs(250000, 15, 6, 8, 4), Inputs(100, -30, 0.75L, 8, 3),
          Inputs(1e9L, 40, 19.9L, 0, 8), Inputs(12345.67L, 1, 0.2L, 5, 0)}) {
        Payments table;
        LastValues last{};
        BuildPaymentTable(in, RegionalSettings::UnitedStates(), last, table);
        const Real48 loan = R(in.loan), rate = R(in.interest);
        for (int c = 1; c < kGridColumns; ++c) {
            // Repeats the table's rounding: the middle column uses the rate untouched, the others
            // are added up in Extended and rounded once to Real48. Rounding at other points could
            // change the last bit and fail the exact comparison. The loans below follow the same
            // pattern.
            const Real48 r =
                c == 4 ? rate
                       : R(rate.ToExtended() +
                           (c - 4) *
                               kRateSteps[static_cast<std::size_t>(in.rateStepIndex)].ToExtended());
            const Real48 monthly = R(r.ToExtended() * MonthlyRateFactor());
            for (int row = 1; row < kGridRows; ++row) {
                const Real48 l =
                    row == 6 ? loan
                             : R(loan.ToExtended() +
                                 (row - 6) *
                                     static_cast<Extended>(
                                         kLoanSteps[static_cast<std::size_t>(in.loanStepIndex)]));
                const Real48 expected =
                    CalcPayment(static_cast<std::int32_t>(in.term) * 12, l, monthly);
                EXPECT_EQ(table.paid.at({c, row}), expected) << c << "," << row;
            }
        }
    }
}

TEST(PaymentTable, FollowsTheRegionalSettings) {
    // Separators, the currency sign and its place all come from the settings passed in; the
    // amounts equal those of the Defaults test.
    Build b(Inputs(100000, 30, 8.75L), EuroSettings());
    EXPECT_EQ(b.grid.at(4, 6), " 786,70 €");
    EXPECT_EQ(b.grid.at(4, 0), "  8,75%");
    EXPECT_EQ(b.grid.at(0, 6), " 100.000,00 €");
}

} // namespace
