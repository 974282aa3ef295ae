/*
 * Checks what a home costs per month beyond the loan payment: escrow, dues and mortgage insurance,
 * and when that insurance ends. A schedule made from fixed terms is combined with an
 * OwnershipCosts, first to count the insured payments and then to render the combined cost as
 * JSON, CSV and text. Amounts are in cents.
 */
#include "Costs.h"
#include "ScheduleCommand.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace quorbel;

namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();

Schedule Loan(Cents extra = 0, std::vector<Lump> lumps = {}) {
    LoanTerms in;
    in.loan = 162000'00;
    in.rate = Real48::FromExtended(3.875L);
    in.periods = 360;
    in.payment = 761'78;
    in.extra = extra;
    in.lumps = std::move(lumps);
    return MakeSchedule(in, kUs);
}

// At the default price of 180,000 the insurance ends once the scheduled balance is down to
// 140,400. Without a price the caller must set the months instead.
OwnershipCosts Insured(std::optional<Cents> price = 180000'00) {
    OwnershipCosts costs;
    costs.mi = 82'35;
    costs.price = price;
    return costs;
}

// Mortgage insurance ends with the first payment whose balance on the original schedule is at
// or below 78 % of the home's value, whatever extra is paid, unless the loan is paid off first.
TEST(Costs, MortgageInsuranceEndsAt78PercentOfTheScheduledBalance) {
    EXPECT_EQ(MortgageInsurancePayments(Loan(), Insured(), kUs), 80);
    EXPECT_EQ(MortgageInsurancePayments(Loan(500'00), Insured(), kUs), 80);
    EXPECT_EQ(MortgageInsurancePayments(Loan(0, {{3, 20000'00}}), Insured(), kUs), 80);
    // The lump leaves about 522 after payment 2, so payment 3 clears the loan and the insurance
    // stops with it.
    EXPECT_EQ(MortgageInsurancePayments(Loan(0, {{2, 161000'00}}), Insured(), kUs), 3);
    // Exactly 78 % ends it: a value whose 78 % is the balance after payment 79.
    const Schedule plain = Loan();
    const Cents balance79 = plain.rows[78].balance;
    // Integer division rounds the value down. With no remainder, 78 % of it equals the balance and
    // payment 79 ends the insurance; otherwise the limit lies just below that balance and it takes
    // payment 80.
    EXPECT_EQ(MortgageInsurancePayments(plain, Insured(balance79 * 100 / 78), kUs),
              balance79 * 100 % 78 == 0 ? 79 : 80);
    EXPECT_EQ(MortgageInsurancePayments(plain, Insured(207692'31), kUs), 0); // 78 % at the start
    OwnershipCosts months = Insured(std::nullopt);
    months.miMonths = 120;
    EXPECT_EQ(MortgageInsurancePayments(plain, months, kUs), 120);
    EXPECT_THROW(MortgageInsurancePayments(plain, Insured(std::nullopt), kUs), EScheduleError);
}

TEST(Costs, RowsAndSummaryOfTheMonthlyCost) {
    OwnershipCosts costs = Insured();
    costs.tax = 1263'60;
    costs.insurance = 1209'96;
    costs.hoa = 25'00;
    LoanTerms in = Loan().inputs;
    in.start = YearMonth{2013, 6};
    const Schedule schedule = MakeSchedule(in, kUs);
    const CostSchedule cost = MakeCostSchedule(schedule, costs, kUs);
    // (1,263.60 + 1,209.96) / 12 = 206.13, without the dues.
    EXPECT_EQ(cost.escrow, 206'13);

    const std::string json = RenderScheduleJson(schedule, false, &cost);
    // In the rows the escrow includes the 25.00 of dues: 761.78 + 231.13 + 82.35 = 1,075.26.
    EXPECT_NE(json.find("\"balance\":16176135,\"escrow\":23113,\"mi\":8235,\"total\":107526}"),
              std::string::npos)
        << json.substr(0, 300);
    // Payment 81 is the first without insurance, 80 months after June 2013.
    EXPECT_NE(json.find("{\"month\":81,\"date\":\"2020-02\","), std::string::npos);
    EXPECT_NE(json.find("\"escrow\":23113,\"mi\":0,\"total\":99291}"), std::string::npos);
    EXPECT_NE(json.find("\"costs\":{\"escrow\":20613,\"hoa\":2500,\"mi\":8235,\"mi_payments\":80,"
                        "\"mi_ends\":\"2020-01\",\"phases\":[{\"first\":1,\"last\":80,\"mi\":true,"
                        "\"total\":107526},{\"first\":81,\"last\":360,\"mi\":false,\"total\":"
                        "99291}]}}"),
              std::string::npos);

    // A calendar year adds up its months: 7 months of 2013, each with insurance.
    const std::string byYear = RenderScheduleCsv(schedule, true, &cost);
    EXPECT_NE(byYear.find("year,interest,principal,extra,balance,escrow,mi,total\n2013,"),
              std::string::npos);
    // Seven months of each: 7 * 231.13 = 1,617.91, 7 * 82.35 = 576.45 and 7 * 1,075.26 = 7,526.82.
    EXPECT_NE(byYear.find(",1617.91,576.45,7526.82\n2014,"), std::string::npos) << byYear;

    const std::string text = RenderScheduleText(schedule, false, kUs, &cost);
    EXPECT_NE(text.find("Escrow for tax and insurance: $206.13 a month\nHOA dues: $25.00 a month\n"
                        "Monthly cost with mortgage insurance, payments 1 to 80: $1,075.26\n"
                        "Monthly cost after it, payments 81 to 360: $992.91\n"
                        "Mortgage insurance ends after payment 80, in 1/2020\n"),
              std::string::npos)
        << text.substr(text.size() - 400);
}

} // namespace
