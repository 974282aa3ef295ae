/*
 * Checks the annual percentage rate of dated cash flows, from the time between two dates to the
 * printed text. Flows come from a helper or from parsed text, UnitTime and YearTime split a span
 * into whole periods and odd days, and DatedApr finds the rate by the US or the EU method. Amounts
 * are whole cents and rates are fractions, so expectations given in percent need a factor of 100.
 */
#include "Apr.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quorbel;

namespace {

// One advance and `count` equal payments a unit period apart from `firstPayment`, the first
// one `first` instead when given.
std::vector<DatedFlow> Loan(Day funded, std::int64_t advance, Day firstPayment, int count,
                            std::int64_t payment, UnitPeriod unit, std::int64_t first = 0) {
    std::vector<DatedFlow> flows = {{funded, advance, true}};
    for (int k = 0; k < count; ++k) {
        Day date = firstPayment;
        if (unit == UnitPeriod::Week) {
            date = firstPayment.PlusDays(7 * k);
        } else if (unit == UnitPeriod::Semimonth) {
            // Two payments share a month: from 1 February, k = 0 to 3 gives 1 and 16 February,
            // then 1 and 16 March. The 15 is added without a carry, so the first day must leave
            // room for it in its month.
            date = PlusMonths(firstPayment, k / 2);
            date.day += k % 2 ? 15 : 0;
        } else {
            // Counting from the first payment, not from the one before, keeps a day cut short in
            // February from shifting later dates. With 4 quarters a year, k = 2 gives 2 * 12 / 4 =
            // 6 months.
            date = PlusMonths(firstPayment, k * 12 / UnitsPerYear(unit));
        }
        // Zero means no special first payment.
        flows.push_back({date, k == 0 && first ? first : payment, false});
    }
    return flows;
}

struct Example {
    const char* name;
    std::vector<DatedFlow> flows;
    UnitPeriod unit;
    double apr; // percent
    // Tolerance in percentage points, chosen by how many decimals the expected rate has.
    double within;
};

TEST(Apr, ActuarialExamples) {
    using enum UnitPeriod;
    const Day jan10{1978, 1, 10};
    // The single payment spans no whole year, so simple interest over the 255 days gives its rate:
    // 0.08 / (255 / 365) = 0.1145.
    const Example examples[] = {
        // The regulator's published examples.
        {"24 monthly payments", Loan(jan10, 500000, {1978, 2, 10}, 24, 23000, Month), Month, 9.69,
         0.005},
        {"a larger first payment", Loan(jan10, 500000, {1978, 2, 10}, 24, 23000, Month, 25000),
         Month, 10.08, 0.005},
        {"single payment after 255 days",
         {{jan10, 100000, true}, {{1978, 9, 22}, 108000, false}},
         Year,
         11.45,
         0.005},
        // Odd days before the first payment: 15 days of a 30-day month, 6 of a 15-day
        // semimonth, 3 of a week, worked out by hand on the general equation.
        {"15 odd days, monthly", Loan(jan10, 500000, {1978, 2, 25}, 24, 23000, Month), Month,
         9.2998, 0.0001},
        {"6 odd days, semimonthly", Loan(jan10, 100000, {1978, 2, 1}, 12, 8700, Semimonth),
         Semimonth, 15.1045, 0.0001},
        {"3 odd days, weekly", Loan(jan10, 100000, {1978, 1, 20}, 10, 11000, Week), Week, 85.2154,
         0.0001},
        {"quarterly", Loan(jan10, 1000000, {1978, 4, 10}, 4, 270000, Quarter), Quarter, 12.6045,
         0.0001},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        EXPECT_NEAR(DatedApr(e.flows, e.unit, AprMethod::Us) * 100, e.apr, e.within);
    }
}

TEST(Apr, UnitTimeCountsBackFromTheLaterDate) {
    using enum UnitPeriod;
    const Day jan10{1978, 1, 10};
    // Whole periods are counted back from the later date, which leaves the odd days at the start.
    // One month before 25 February is 25 January, 15 days after 10 January. One month before 9
    // February would pass 10 January, so all 30 days stay in the fraction, which can therefore
    // reach 1.
    struct Case {
        Day date;
        UnitPeriod unit;
        int periods;
        double fraction;
    } cases[] = {
        {{1978, 2, 10}, Month, 1, 0},
        {{1978, 2, 25}, Month, 1, 15.0 / 30},
        {{1978, 2, 9}, Month, 0, 30.0 / 30},
        {{1978, 2, 1}, Semimonth, 1, 6.0 / 15},
        {{1978, 2, 16}, Semimonth, 2, 6.0 / 15},
        {{1978, 1, 20}, Week, 1, 3.0 / 7},
        {{1978, 9, 22}, Year, 0, 255.0 / 365},
        {{1979, 4, 11}, Quarter, 5, 1.0 / 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IsoDate(c.date) + " " + UnitPeriodName(c.unit));
        const FlowTime time = UnitTime(jan10, c.date, c.unit);
        EXPECT_EQ(time.periods, c.periods);
        EXPECT_DOUBLE_EQ(time.fraction, c.fraction);
    }
    // A day the earlier month lacks is its last day: 31 March less one month is 28 February.
    EXPECT_EQ(PlusMonths(Day{1978, 3, 31}, -1), (Day{1978, 2, 28}));
    // Twelve months back from 25 January 1979 leaves 15 days, which count over 365 and not over
    // the 30 of a monthly unit.
    EXPECT_DOUBLE_EQ(YearTime(jan10, {1979, 1, 25}, Month), 1 + 15.0 / 365);
}

TEST(Apr, EffectiveRateOfWholeMonths) {
    // 1,000 repaid with 1,100 a year later is 10 % a year, 12 times the monthly rate by the
    // US method in months; repaid on 15 April 2025 it is 13 months and 14 days.
    const std::vector<DatedFlow> flows = {{{2024, 3, 1}, 100000, true},
                                          {{2025, 3, 1}, 110000, false}};
    EXPECT_NEAR(DatedApr(flows, UnitPeriod::Month, AprMethod::Eu), 0.10, 1e-12);
    EXPECT_NEAR(DatedApr(flows, UnitPeriod::Year, AprMethod::Us), 0.10, 1e-12);
    // The US rate multiplies the monthly rate by 12 without compounding, about 9.57 % here against
    // 10 % by the EU method.
    EXPECT_NEAR(DatedApr(flows, UnitPeriod::Month, AprMethod::Us),
                12 * (std::pow(1.1, 1.0 / 12) - 1), 1e-12);
    const std::vector<DatedFlow> later = {{{2024, 3, 1}, 100000, true},
                                          {{2025, 4, 15}, 110000, false}};
    // Thirteen months before 15 April 2025 is 15 March 2024, 14 days after the advance: about
    // 1.1217 years, hence about 8.87 %.
    EXPECT_NEAR(DatedApr(later, UnitPeriod::Month, AprMethod::Eu),
                std::pow(1.1, 1 / (13.0 / 12 + 14.0 / 365)) - 1, 1e-12);
}

TEST(Apr, FlowsWithNoRate) {
    const Day jan10{1978, 1, 10};
    // Each of these must throw instead of giving a negative or meaningless rate. In the third, a
    // payment comes before the advance.
    const std::vector<std::vector<DatedFlow>> refused = {
        {{jan10, 100000, true}, {{1978, 6, 10}, 90000, false}}, // never repaid
        {{jan10, 100000, true}},                                // no payment
        {{{1977, 12, 1}, 5000, false}, {jan10, 100000, true}, {{1978, 6, 10}, 110000, false}},
        {{jan10, 100000, true}, {jan10, 110000, false}}, // repaid the same day
    };
    for (const auto& flows : refused)
        EXPECT_THROW(DatedApr(flows, UnitPeriod::Month, AprMethod::Us), EAprError);
}

TEST(Apr, ParseFlows) {
    const std::vector<DatedFlow> flows =
        ParseFlows("date,amount,kind\r\n1978-01-10,5000,advance\r\n\n 1978-02-10 , 230.5 , "
                   "payment\n1978-03-10,0.07,payment");
    ASSERT_EQ(flows.size(), 3u);
    EXPECT_EQ(flows[1].date, (Day{1978, 2, 10}));
    EXPECT_EQ(flows[1].amount, 23050);
    EXPECT_FALSE(flows[1].advance);
    EXPECT_EQ(flows[2].amount, 7);
    // In order: a day that does not exist, no kind, a negative amount, a third decimal, an
    // exponent, an unknown kind, zero, a one-digit month and too many digits.
    for (const char* bad :
         {"1978-02-30,5,advance", "1978-01-10,5", "1978-01-10,-5,advance",
          "1978-01-10,5.001,advance", "1978-01-10,1e3,advance", "1978-01-10,5,loan",
          "1978-01-10,0,payment", "1978-1-10,5,payment", "1978-01-10,12345678901,advance"}) {
        SCOPED_TRACE(bad);
        try {
            ParseFlows(std::string("1978-01-09,1,advance\n") + bad);
            ADD_FAILURE() << "taken";
        } catch (const EAprError& e) {
            EXPECT_EQ(e.Message().rfind("Line 2 of the flows: ", 0), 0u) << e.Message();
        }
    }
}

TEST(Apr, Texts) {
    EXPECT_EQ(AprText(0.0417423545), "4.174");
    EXPECT_EQ(ExactAprText(0.0417423545), "4.1742354500");
    EXPECT_EQ(ParseUnitPeriod("semimonth"), UnitPeriod::Semimonth);
    EXPECT_FALSE(ParseUnitPeriod("Month"));
}

} // namespace
