/*
 * Checks the schedule calculation below the command line. A table's inputs and a cell go to
 * CellScheduleInputs, which gives the loan, rate and payment of that cell; MakeSchedule turns
 * these terms into monthly rows, totals and savings, and ByYear sums the rows. Money is held in
 * whole cents and the rate as a Real48, so most checks are exact equalities. Start month and
 * one-time payments are set on the terms between the two calls. Refusals are compared by message,
 * and arithmetic errors by exception type. The rest covers month arithmetic and the texts for
 * rates, dates, amounts and payoff times.
 */
#include "EuroSettings.h"
#include "Exceptions.h"
#include "Schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace quorbel;

namespace {

// Used for the calculation as well as for the amounts inside refusal messages, which is why the
// expected messages are in dollars.
const RegionalSettings kUs = RegionalSettings::UnitedStates();

// The two steps are choices from the table's lists of steps, not amounts. Rate step 3 is a quarter
// of a point between columns, and step 0 is a tenth.
TableInputs Table(Extended loan, Extended years, Extended rate, int loanStep = 3,
                  int rateStep = 3) {
    return {loan, years, rate, loanStep, rateStep};
}

// Takes the cell that holds the loan and the rate as entered, so no step changes them. The extra
// amount is given in dollars here but kept in cents: 100 becomes 10,000.
Schedule Entered(Extended loan, Extended years, Extended rate, Extended extra = 0) {
    return MakeSchedule(
        CellScheduleInputs(Table(loan, years, rate), kRateColumn, kLoanRow, extra, kUs), kUs);
}

// Returns the message so that it can be compared as text. Other exception types pass through and
// fail the test, and a call that does not throw gives a text that no expected message equals.
std::string Refusal(const std::function<void()>& make) {
    try {
        make();
    } catch (const EScheduleError& e) {
        return e.Message();
    }
    return "(no refusal)";
}

// The step comes last and has a default, so a case that needs the usual quarter point can leave it
// out.
struct Case {
    Extended loan, years, rate, extra;
    int column, row;
    int rateStep = 3;
};

// Every schedule adds up to the cent.
TEST(Schedule, InvariantsHoldForEveryCase) {
    // The cases reach for the edges: two opposite corners of the table, rates of zero and below, a
    // loan just under the limit, a $5 loan whose interest rounds to nothing, the longest term, and
    // an extra amount that clears the loan with the first payment.
    const Case cases[] = {
        {100000, 30, 8.75L, 0, 4, 6},
        {100000, 30, 8.75L, 100, 4, 6},
        {100000, 30, 8.75L, 0, 1, 1},
        {100000, 30, 8.75L, 0, 7, 11},
        {250000, 15, 6, 0, 4, 6},
        {250000, 15, 6, 2500, 4, 6},
        {1234.56L, 1, 12, 0, 4, 6},
        {100000, 30, 0, 0, 4, 6},
        {100000, 30, 0, 55.55L, 4, 6},
        {5, 1, 1, 0, 4, 6},
        {9999999999.0L, 30, 8.75L, 0, 4, 6},
        {500000, 100, 4.5L, 0, 4, 6},
        {100000, 30, 0.2L, 0, 1, 6, 0}, // a rate of -0.1%
        {100000, 30, 30, 0, 4, 6},
        {100000, 30, 8.75L, 1000000, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "loan " << static_cast<double>(c.loan) << ", "
                     << static_cast<double>(c.years) << " years, " << static_cast<double>(c.rate)
                     << "%, extra " << static_cast<double>(c.extra) << ", cell " << c.column << ","
                     << c.row);
        const LoanTerms in = CellScheduleInputs(Table(c.loan, c.years, c.rate, 3, c.rateStep),
                                                c.column, c.row, c.extra, kUs);
        const Schedule s = MakeSchedule(in, kUs);
        // The running balance is what is owed before the row under test. It starts at the loan and
        // moves on after the row's checks, because interest is charged on the balance before the
        // payment.
        Cents principal = 0, interest = 0, paid = 0, balance = in.loan;
        for (std::size_t i = 0; i < s.rows.size(); ++i) {
            const ScheduleRow& r = s.rows[i];
            EXPECT_EQ(r.month, static_cast<int>(i) + 1);
            EXPECT_EQ(r.payment, r.interest + r.principal);
            EXPECT_EQ(r.balance, balance - r.principal);
            // MonthlyInterest gives an optional, empty when the result is too large. None of these
            // cases may reach that.
            EXPECT_EQ(r.interest, *MonthlyInterest(balance, in.rate));
            // The last row is left out, since it pays whatever remains and may be smaller or
            // larger than the regular payment.
            if (i + 1 < s.rows.size()) {
                EXPECT_EQ(r.payment, in.payment + in.extra);
                EXPECT_EQ(r.extra, in.extra);
                EXPECT_GT(r.balance, 0);
            }
            balance = r.balance;
            principal += r.principal;
            interest += r.interest;
            paid += r.payment;
        }
        // Rounding differences end up in the last payment, so the principal adds up to the loan
        // with no cent left over.
        EXPECT_EQ(principal, in.loan);
        EXPECT_EQ(s.rows.back().balance, 0);
        EXPECT_EQ(s.totals.paid, paid);
        EXPECT_EQ(s.totals.interest, interest);
        EXPECT_EQ(s.totals.paid, in.loan + s.totals.interest);
        EXPECT_EQ(s.totals.payments, static_cast<int>(s.rows.size()));
        // Without extra payments the loan runs its full term and there is nothing to compare, so
        // the savings are absent. With an extra amount they are present even if it were too small
        // to save a whole month.
        if (c.extra == 0) {
            EXPECT_EQ(s.totals.payments, in.periods);
            EXPECT_FALSE(s.savings);
        } else {
            ASSERT_TRUE(s.savings);
            EXPECT_LE(s.totals.payments, in.periods);
        }

        // The years add up to the same totals and end on the months' balances.
        const std::vector<ScheduleYear> years = s.ByYear();
        // Adding 11 before dividing rounds up to whole years: 238 rows give 249 / 12 = 20, the
        // last year being partial.
        EXPECT_EQ(years.size(), (s.rows.size() + 11) / 12);
        Cents yearInterest = 0, yearPrincipal = 0, yearExtra = 0;
        for (const ScheduleYear& y : years) {
            yearInterest += y.interest;
            yearPrincipal += y.principal;
            yearExtra += y.extra;
            // Without a start date, year y ends with month 12y, at index 12y - 1. The minimum
            // handles a partial last year: for 238 rows, year 20 would end at month 240, so index
            // 237 is used.
            EXPECT_EQ(
                y.balance,
                s.rows[std::min<std::size_t>(12 * static_cast<std::size_t>(y.year), s.rows.size()) -
                       1]
                    .balance);
        }
        EXPECT_EQ(yearInterest, s.totals.interest);
        EXPECT_EQ(yearPrincipal, in.loan);
        EXPECT_EQ(yearExtra, s.totals.extra);
    }
}

TEST(Schedule, MonthlyInterestIsExactOnTheDecimalRate) {
    // The interest is balance x rate / 1200, rounded once. For 250 cents at 7.2% that is exactly
    // 1.5 and gives 2; a calculation on the slightly smaller binary rate would give 1. Negative
    // balances and rates must mirror the positive results.
    struct {
        Cents balance;
        Extended rate;
        Cents interest;
    } const cases[] = {
        {10000000, 8.75L, 72917},  // 72916.67
        {9994247, 8.75L, 72875},   // 72874.72
        {100, 6, 1},               // 0.5: halves away from zero
        {300, 6, 2},               // 1.5
        {100, -6, -1},             // -0.5
        {250, 7.2L, 2},            // 1.5: the binary 7.2 is a little less, the decimal is not
        {500, 3.6L, 2},            // the same
        {26032500, 13.2L, 286358}, // 2,863.575
        {-26032500, 13.2L, -286358},
        {1000, 0.6L, 1}, // 0.5
        {999, 0.6L, 0},  // 0.4995
        {1, 0.6L, 0},    // 0.0005
        {123456789, 0, 0},
        {1, 1e-30L, 0},
        {kScheduleLimit - 1, 1e-25L, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthlyInterest(c.balance, Real48::FromExtended(c.rate)), c.interest)
            << c.balance << " at " << static_cast<double>(c.rate);
    // These come to about 8.3e16 and 8.3e26 cents, and the second would not even fit a 64-bit
    // integer. The result is empty rather than a wrapped number, so callers have to check it
    // before use.
    EXPECT_FALSE(MonthlyInterest(100000000, Real48::FromExtended(1e12L)));
    EXPECT_FALSE(MonthlyInterest(1, Real48::FromExtended(1e30L)));
}

TEST(Schedule, DecimalRateIsTheShortestTextThatReadsBack) {
    // Large rates are written out in full, without an exponent, and whole rates without a decimal
    // point.
    struct {
        Extended rate;
        const char* text;
    } const cases[] = {
        {13.2L, "13.2"}, {8.75L, "8.75"},   {8, "8"},       {-0.1L, "-0.1"},
        {0, "0"},        {0.005L, "0.005"}, {1200, "1200"}, {1e12L, "1000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalRateText(Real48::FromExtended(c.rate)), c.text);
    // A third of a point keeps every digit it has, and reads back as the same rate.
    const Real48 third = Real48::FromExtended(8.75L + kRateSteps[4].ToExtended());
    const std::string text = DecimalRateText(third);
    // A rate of 9.08333... has no short decimal form, so the text must use nearly all the digits a
    // Real48 can tell apart.
    EXPECT_GE(text.size(), 12u);
    EXPECT_EQ(Real48::FromExtended(std::strtold(text.c_str(), nullptr)), third);
    // Drops the last digit and reads the result as a rate. It must be a different rate, or the
    // text was not the shortest one.
    EXPECT_NE(DecimalRateText(Real48::FromExtended(
                  std::strtold(text.substr(0, text.size() - 1).c_str(), nullptr))),
              text);
    // The decimal rate's exact half rounds up where the binary value rounds down.
    const Schedule s = Entered(260325, 30, 13.2L);
    // 26,032,500 x 13.2 / 1200 is exactly 286,357.5 cents. This repeats the direct check above
    // through a whole schedule.
    EXPECT_EQ(s.rows[0].interest, 286358);
}

TEST(Schedule, DefaultLoanWorkedByHand) {
    const Schedule s = Entered(100000, 30, 8.75L);
    EXPECT_EQ(s.inputs.loan, 10000000);
    EXPECT_EQ(s.inputs.payment, 78670); // the cell shows $786.70
    EXPECT_EQ(s.inputs.periods, 360);
    const ScheduleRow& first = s.rows[0];
    // 10,000,000 x 8.75 / 1200 = 72,916.67, rounded to 72,917; 78,670 - 72,917 = 5,753 goes to the
    // principal.
    EXPECT_EQ(first.interest, 72917);
    EXPECT_EQ(first.principal, 5753);
    EXPECT_EQ(first.balance, 9994247);
    // The second month is charged on the reduced balance: 9,994,247 x 8.75 / 1200 = 72,874.72, so
    // 72,875. That leaves 5,795 for the principal and a balance of 9,988,452.
    EXPECT_EQ(s.rows[1].interest, 72875);
    EXPECT_EQ(s.rows[1].balance, 9988452);
    // The last payment settles the balance and differs from the others by a few cents.
    EXPECT_LT(std::llabs(s.rows.back().payment - 78670), 100);
}

TEST(Schedule, ZeroRateLastPaymentTakesTheRemainder) {
    const Schedule s = Entered(100000, 30, 0);
    // 10,000,000 / 360 = 27,777.78, rounded up to 27,778. The 359 regular payments therefore pay a
    // little too much, and the last one is 80 cents smaller.
    EXPECT_EQ(s.inputs.payment, 27778);
    ASSERT_EQ(s.rows.size(), 360u);
    for (const ScheduleRow& r : s.rows)
        EXPECT_EQ(r.interest, 0);
    // Rows count from 0, so index 358 is month 359, the last one before the settling payment.
    EXPECT_EQ(s.rows[358].balance, 27698);
    EXPECT_EQ(s.rows.back().payment, 27698); // 100,000.00 - 359 x 277.78
    EXPECT_EQ(s.totals.interest, 0);
}

TEST(Schedule, ExtraPaymentsShortenTheLoanAndSaveInterest) {
    const Schedule plain = Entered(100000, 30, 8.75L);
    const Schedule extra = Entered(100000, 30, 8.75L, 100);
    EXPECT_EQ(extra.inputs.extra, 10000);
    EXPECT_EQ(extra.rows[0].payment, 88670);
    // The interest of the first month is the same as without the extra amount, so all of the extra
    // goes to the principal.
    EXPECT_EQ(extra.rows[0].principal, 88670 - 72917);
    ASSERT_TRUE(extra.savings);
    EXPECT_EQ(extra.savings->months, 360 - extra.totals.payments);
    // Savings are measured against the same loan without extra payments, which is why the plain
    // schedule is made as well.
    EXPECT_EQ(extra.savings->interest, plain.totals.interest - extra.totals.interest);
    EXPECT_GT(extra.savings->months, 60);
    // The last month pays what is left; its extra part is what goes beyond the payment.
    const ScheduleRow& last = extra.rows.back();
    EXPECT_LE(last.payment, 88670);
    // A last payment of 50,000 has no extra part, and one of 80,000 has 1,330. The upper bound is
    // the agreed extra amount.
    EXPECT_EQ(last.extra, std::clamp<Cents>(last.payment - 78670, 0, 10000));

    // An extra amount larger than the loan pays it off at once.
    const Schedule once = Entered(100000, 30, 8.75L, 200000);
    ASSERT_EQ(once.rows.size(), 1u);
    // Even a loan paid off at once owes the first month's interest, so the payment is 10,072,917.
    // The part beyond 78,670 counts as extra, although more was offered.
    EXPECT_EQ(once.rows[0].payment, 10000000 + 72917);
    EXPECT_EQ(once.rows[0].extra, 10000000 + 72917 - 78670);
}

// Adds one-time payments to the default loan after its terms have been worked out, so a refusal of
// them comes from MakeSchedule. They are given as payment number and cents, while the extra amount
// is in dollars.
Schedule WithLumps(std::vector<Lump> lumps, Extended extra = 0) {
    LoanTerms in = CellScheduleInputs(Table(100000, 30, 8.75L), kRateColumn, kLoanRow, extra, kUs);
    in.lumps = std::move(lumps);
    return MakeSchedule(in, kUs);
}

TEST(Schedule, OneTimePaymentsArePaidWithTheirMonth) {
    const Schedule plain = Entered(100000, 30, 8.75L);
    // Two in one month add up; each is part of that month's extra.
    const Schedule s = WithLumps({{12, 500000}, {12, 100000}, {24, 200000}}, 50);
    // Payment 12 is at index 11. The regular 78,670, the monthly 5,000 and both one-time amounts
    // of 500,000 and 100,000 make 683,670.
    EXPECT_EQ(s.rows[11].payment, 78670 + 5000 + 600000);
    EXPECT_EQ(s.rows[11].extra, 5000 + 600000);
    EXPECT_EQ(s.rows[11].principal, s.rows[11].payment - s.rows[11].interest);
    // The month after goes back to the monthly extra alone.
    EXPECT_EQ(s.rows[12].extra, 5000);
    EXPECT_EQ(s.rows[23].extra, 5000 + 200000);
    Cents extra = 0;
    for (const ScheduleRow& r : s.rows)
        extra += r.extra;
    EXPECT_EQ(s.totals.extra, extra);
    EXPECT_EQ(s.totals.paid, 10000000 + s.totals.interest);
    ASSERT_TRUE(s.savings);
    // The baseline has neither monthly nor one-time extras, so the savings count the effect of
    // both together.
    EXPECT_EQ(s.savings->interest, plain.totals.interest - s.totals.interest);
    EXPECT_EQ(s.savings->months, 360 - s.totals.payments);

    // Without an extra amount the lump sums alone save.
    const Schedule lump = WithLumps({{1, 1000000}});
    ASSERT_TRUE(lump.savings);
    EXPECT_GT(lump.savings->months, 0);
    // The regular payment and the one-time amount bring 1,078,670. Less 72,917 of interest,
    // 1,005,753 goes to the principal and leaves 8,994,247.
    EXPECT_EQ(lump.rows[0].balance, 10000000 - (78670 + 1000000 - 72917));

    // One that pays more than is left ends the schedule; its extra is what was needed.
    const Schedule off = WithLumps({{2, 20000000}});
    ASSERT_EQ(off.rows.size(), 2u);
    EXPECT_EQ(off.rows[1].balance, 0);
    EXPECT_EQ(off.rows[1].extra, off.rows[1].payment - 78670);

    for (const Cents nothing : {Cents{-1}, Cents{0}})
        EXPECT_EQ(Refusal([nothing] {
                      WithLumps({{5, nothing}});
                  }),
                  "A one-time payment must be more than $0.00.");
    // The plain loan has 360 payments, so 361 is the first number that is out of range.
    EXPECT_EQ(Refusal([] {
                  WithLumps({{361, 100}});
              }),
              "There is no payment 361 for a one-time payment: the loan is paid off with payment "
              "360.");
    // Payment numbers start at 1. With no start month set, the message names no date, unlike the
    // one for a month before the start.
    EXPECT_EQ(Refusal([] {
                  WithLumps({{0, 100}});
              }),
              "There is no one-time payment before the first payment.");
    // Past the payoff an earlier lump sum brings forward.
    EXPECT_EQ(Refusal([] {
                  WithLumps({{2, 20000000}, {3, 100}});
              }),
              "There is no payment 3 for a one-time payment: the loan is paid off with payment 2.");
}

TEST(Schedule, DatesFollowTheStartAcrossYearEnds) {
    LoanTerms in = CellScheduleInputs(Table(100000, 30, 8.75L), kRateColumn, kLoanRow, 0, kUs);
    in.start = YearMonth{2026, 11};
    in.lumps = {{3, 100000}};
    const Schedule s = MakeSchedule(in, kUs);
    // DateOf counts payments from 1, so payment 1 falls in the start month itself and payment n
    // falls n - 1 months later.
    EXPECT_EQ(s.DateOf(1), (YearMonth{2026, 11}));
    EXPECT_EQ(s.DateOf(3), (YearMonth{2027, 1}));
    EXPECT_EQ(s.DateOf(360), (YearMonth{2056, 10}));
    EXPECT_EQ(s.Payoff(), s.DateOf(s.totals.payments));
    // Without a start month there is no payoff date, and the result is empty.
    EXPECT_FALSE(Entered(100000, 30, 8.75L).Payoff());

    // Calendar years: the first and the last partial, the totals the same.
    const std::vector<ScheduleYear> years = s.ByYear();
    ASSERT_GE(years.size(), 3u);
    EXPECT_EQ(years[0].year, 2026);
    // Payments 1 and 2 fall in November and December 2026, so the first year is the sum of two
    // rows.
    EXPECT_EQ(years[0].interest, s.rows[0].interest + s.rows[1].interest);
    EXPECT_EQ(years[0].balance, s.rows[1].balance);
    EXPECT_EQ(years[1].year, 2027);
    EXPECT_EQ(years[1].extra, 100000);
    // 2027 holds payments 3 to 14, and payment 14 is at index 13. The one-time amount at payment 3
    // therefore belongs to this year as well.
    EXPECT_EQ(years[1].balance, s.rows[13].balance);
    EXPECT_EQ(years.back().year, s.Payoff()->year);
    Cents interest = 0, principal = 0;
    for (const ScheduleYear& y : years) {
        interest += y.interest;
        principal += y.principal;
    }
    EXPECT_EQ(interest, s.totals.interest);
    EXPECT_EQ(principal, 10000000);
    // A January start makes whole calendar years.
    in.start = YearMonth{2028, 1};
    in.lumps.clear();
    // 360 payments from January fill exactly 30 years. The one-time payment is cleared first, as
    // it would shorten the loan.
    EXPECT_EQ(MakeSchedule(in, kUs).ByYear().size(), 30u);
}

TEST(YearMonth, ArithmeticTextAndRegionalForm) {
    // Each sum is checked in both directions, adding months and counting them back. The pairs
    // cross from December to January, reach December from below zero, and go back by a month.
    struct {
        YearMonth from;
        int months;
        YearMonth to;
    } const sums[] = {
        {{2026, 11}, 2, {2027, 1}}, {{2027, 12}, 1, {2028, 1}},  {{2028, 1}, 1, {2028, 2}},
        {{2028, 2}, 12, {2029, 2}}, {{2026, 3}, 359, {2056, 2}}, {{2027, 1}, -1, {2026, 12}},
    };
    for (const auto& c : sums) {
        EXPECT_EQ(c.from.Plus(c.months), c.to);
        EXPECT_EQ(c.to.MonthsSince(c.from), c.months);
    }
    EXPECT_EQ(ParseYearMonth("2027-03"), (YearMonth{2027, 3}));
    // The form is strict: four digits, a hyphen, two digits and nothing after them. "+027-03" has
    // the right length but a sign for a digit, and "0000-01" is refused for its year zero.
    for (const char* bad :
         {"2027-13", "2027-00", "2027-3", "27-03", "2027/03", "+027-03", "0000-01", "2027-03x", ""})
        EXPECT_FALSE(ParseYearMonth(bad)) << bad;
    EXPECT_EQ(IsoYearMonth({2027, 3}), "2027-03");

    // The regional date pattern is cut down to month and year. The day goes together with its
    // separator, the month keeps its width or name, and a two-digit year is widened to four. A
    // pattern with neither month nor year, such as "d", falls back to "3/2027".
    struct {
        const char* shortDate;
        const char* text;
    } const forms[] = {
        {"M/d/yyyy", "3/2027"},    {"M/d/yy", "3/2027"},      {"dd.MM.yy", "03.2027"},
        {"yyyy-MM-dd", "2027-03"}, {"dd/MM/yyyy", "03/2027"}, {"d MMM yyyy", "Mar 2027"},
        {"d", "3/2027"},
    };
    for (const auto& f : forms) {
        RegionalSettings regional;
        regional.shortDateFormat = f.shortDate;
        EXPECT_EQ(FormatYearMonth({2027, 3}, regional), f.text) << f.shortDate;
    }
    // The names are those of the regional settings.
    RegionalSettings german;
    // The name lists count from 0, so March is at index 2 although the month is 3.
    german.monthNames[2] = "März";
    german.shortMonthNames[2] = "Mär";
    german.shortDateFormat = "d. MMMM yyyy";
    EXPECT_EQ(FormatYearMonth({2027, 3}, german), "März 2027");
    german.shortDateFormat = "d. MMM yy";
    EXPECT_EQ(FormatYearMonth({2027, 3}, german), "Mär 2027");
}

TEST(Schedule, TinyAndHugeLoans) {
    // $5 at 1% for a year: each month's interest rounds to nothing.
    const Schedule tiny = Entered(5, 1, 1);
    // 500 cents at 1% bear 0.42 cents of interest in the first month, which rounds to 0. Eleven
    // payments of 42 make 462, and the last pays 38.
    EXPECT_EQ(tiny.inputs.payment, 42);
    EXPECT_EQ(tiny.totals.interest, 0);
    EXPECT_EQ(tiny.rows.back().payment, 500 - 11 * 42);

    const Schedule huge = Entered(9999999999.0L, 30, 8.75L);
    // 999,999,999,900 cents is just below the limit of 1,000,000,000,000.
    EXPECT_EQ(huge.inputs.loan, 999999999900);
    EXPECT_EQ(FormatCents(huge.inputs.payment, kUs), "$78,670,040.55");
    EXPECT_EQ(huge.rows.size(), 360u);
    // The total paid is about $28 billion, well over the limit for a single amount, so that limit
    // must not be applied to totals.
    EXPECT_EQ(FormatCents(huge.totals.paid, kUs).substr(0, 2), "$2");
}

TEST(Schedule, RefusalsAreClearMessages) {
    // For $1.00 at 8.75% the payment and the first interest both round to 1 cent, so nothing would
    // be left for the principal. At a zero rate 100 / 360 rounds to 0, which gives the other
    // message. The loan of 0.004 is refused after rounding, as $0.00.
    struct {
        TableInputs table;
        // The last case passes each limit separately, but 999,999,999,900 + 78,670 is
        // 1,000,000,078,570 cents, so the sum is refused.
        Extended extra;
        const char* message;
    } const cases[] = {
        {Table(0, 30, 8.75L), 0,
         "There is no schedule for a loan of $0.00: the loan must be more than $0.00."},
        {Table(-100, 30, 8.75L), 0,
         "There is no schedule for a loan of ($100.00): the loan must be more than $0.00."},
        {Table(0.004L, 30, 8.75L), 0,
         "There is no schedule for a loan of $0.00: the loan must be more than $0.00."},
        {Table(100000, 0, 8.75L), 0,
         "There is no schedule for a term of 0 years: the term must be a whole number of years "
         "from 1 to 100."},
        {Table(100000, -5, 8.75L), 0,
         "There is no schedule for a term of -5 years: the term must be a whole number of years "
         "from 1 to 100."},
        {Table(100000, 101, 8.75L), 0,
         "There is no schedule for a term of 101 years: the term must be a whole number of years "
         "from 1 to 100."},
        {Table(100000, 30.5L, 8.75L), 0,
         "There is no schedule for a term of 30.5 years: the term must be a whole number of years "
         "from 1 to 100."},
        // 1,073,741,854 x 12 wraps round to 360 months in the table's arithmetic.
        {Table(100000, 1073741854, 8.75L), 0,
         "There is no schedule for a term of 1073741854 years: the term must be a whole number of "
         "years from 1 to 100."},
        {Table(1, 30, 8.75L), 0,
         "A payment of $0.01 a month does not cover the first month's interest of $0.01, so the "
         "balance would never fall."},
        {Table(1, 30, 0), 0,
         "A loan of $1.00 is too small for a schedule: its monthly payment rounds to $0.00."},
        {Table(0.01L, 30, 8.75L), 0,
         "A loan of $0.01 is too small for a schedule: its monthly payment rounds to $0.00."},
        {Table(100000, 30, 1e6L), 0,
         "A payment of $83,333,333.33 a month does not cover the first month's interest of "
         "$83,333,333.33, so the balance would never fall."},
        {Table(100000, 30, 1e9L), 0,
         "The amount $83,333,333,333.25 is too large for a schedule: it must be less than "
         "$10,000,000,000.00."},
        {Table(1e10L, 30, 8.75L), 0,
         "The amount $10,000,000,000.00 is too large for a schedule: it must be less than "
         "$10,000,000,000.00."},
        {Table(100000, 30, 8.75L), -1, "The extra amount cannot be less than $0.00."},
        {Table(100000, 30, 8.75L), 9999999999.0L,
         "The payment with the extra amount is too large for a schedule: it must be less than "
         "$10,000,000,000.00."},
    };
    // Both calls are inside the guarded function, since a refusal may come from working out the
    // terms or from making the schedule.
    for (const auto& c : cases)
        EXPECT_EQ(Refusal([&] {
                      MakeSchedule(CellScheduleInputs(c.table, kRateColumn, kLoanRow, c.extra, kUs),
                                   kUs);
                  }),
                  c.message)
            << static_cast<double>(c.table.loan) << " " << static_cast<double>(c.table.term) << " "
            << static_cast<double>(c.table.interest);
}

TEST(Schedule, TheTablesMathErrorsReachTheCaller) {
    // The lowest rate of 0.3% in steps of .10 is just above zero and its payments fail.
    const TableInputs table = Table(100000, 30, 0.3L, 3, 0);
    // The chosen cell alone is worked out. Column 1 fails with a division by zero, while the
    // column of the entered rate in the same table goes through.
    EXPECT_THROW(CellScheduleInputs(table, 1, kLoanRow, 0, kUs), EZeroDivide);
    EXPECT_NO_THROW(CellScheduleInputs(table, kRateColumn, kLoanRow, 0, kUs));
    // The base class is enough here, as EXPECT_THROW also accepts an exception derived from the
    // named type.
    EXPECT_THROW(CellScheduleInputs(Table(100000, 30, -1200), kRateColumn, kLoanRow, 0, kUs),
                 EMathError);
}

TEST(Schedule, CellsTakeTheirRowsLoanAndColumnsRate) {
    const LoanTerms in = CellScheduleInputs(Table(100000, 30, 8.75L), 1, 1, 0, kUs);
    EXPECT_EQ(in.loan, 9500000);
    // Column 1 lies three quarter points to the left of the entered rate: 8.75 - 3 x 0.25 = 8.0.
    EXPECT_EQ(in.rate.ToExtended(), 8.0L);
    EXPECT_EQ(in.payment, 69708); // the cell shows $697.08
    // Every cell's loan and payment are what the table shows, in any regional settings.
    for (const RegionalSettings& regional : {kUs, EuroSettings()}) {
        const TableInputs table = Table(123456.78L, 25, 7.125L, 5, 2);
        // The grid is built with the same inputs and settings as the single cells, so a difference
        // in rounding between the two ways shows up as different text.
        const PaymentGrid grid = BuildPaymentGrid(table, regional);
        // Both loops start at 1. Column 0 holds the loan of each row, which is compared separately
        // below, and the table's texts begin with a space.
        for (int column = 1; column < kGridColumns; ++column)
            for (int row = 1; row < kGridRows; ++row) {
                const LoanTerms cell = CellScheduleInputs(table, column, row, 0, regional);
                EXPECT_EQ(
                    " " + FormatCents(cell.payment, regional),
                    grid.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
                EXPECT_EQ(" " + FormatCents(cell.loan, regional),
                          grid.cells[static_cast<std::size_t>(row)][0]);
            }
    }
    // A third of a point: the column's rate is the table's exact binary value.
    const LoanTerms third = CellScheduleInputs(Table(100000, 30, 8.75L, 3, 4), 5, 6, 0, kUs);
    // Equality on the Real48 itself: a third of a point may not be rounded to a decimal rate on
    // the way.
    EXPECT_EQ(third.rate, Real48::FromExtended(8.75L + kRateSteps[4].ToExtended()));
}

TEST(Schedule, AmountTexts) {
    EXPECT_EQ(FormatCents(123456789012, kUs), "$1,234,567,890.12");
    // Regional amounts show a negative in parentheses, while the plain form uses a minus sign.
    EXPECT_EQ(FormatCents(-5, kUs), "($0.05)");
    EXPECT_EQ(FormatCents(123456, EuroSettings()), "1.234,56 \xE2\x82\xAC");
    EXPECT_EQ(PlainCents(123456), "1234.56");
    // The whole part of -5 cents is zero and has no sign of its own, so the minus has to be
    // written separately.
    EXPECT_EQ(PlainCents(-5), "-0.05");
    EXPECT_EQ(PlainCents(700), "7.00");
    // A part that is zero is left out, and 1 takes the singular: 13 months are one year and one
    // month.
    EXPECT_EQ(PayoffTime(360), "30 years");
    EXPECT_EQ(PayoffTime(13), "1 year 1 month");
    EXPECT_EQ(PayoffTime(5), "5 months");
    EXPECT_EQ(PayoffTime(26), "2 years 2 months");
}

} // namespace
