#pragma once
#include "DecimalRate.h"
#include "Exceptions.h"
#include "Extended.h"
#include "LoanTerms.h"
#include "PaymentTable.h"
#include "Real48.h"
#include "Regional.h"
#include "YearMonth.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorbel {

// Amounts a schedule works with stay below 10,000,000,000.00, where the table itself stops
// showing currency; totals of up to 5200 payments then fit easily.
inline constexpr Cents kScheduleLimit = 1'000'000'000'000;
inline constexpr int kMaxScheduleYears = 100;

// Inputs that do not make a schedule; the message says why.
class EScheduleError : public Exception {
public:
    using Exception::Exception;
};

// One payment. Its payment is all that is paid then, interest plus principal; the extra is
// the part of it beyond the level payment.
struct ScheduleRow {
    int month = 0; // the payment's number from 1
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents balance = 0; // after the payment
    Real48 rate;       // the annual rate of its interest
};

struct ScheduleYear {
    int year = 0; // the loan year from 1, or with a start the calendar year
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents balance = 0; // at the end of the year
};

struct ScheduleTotals {
    int payments = 0;
    Cents paid = 0;
    Cents interest = 0;
    Cents extra = 0;
};

// What the extra payments save against paying the level payment alone.
struct ScheduleSavings {
    int months = 0; // payments
    Cents interest = 0;
};

// Where a fixed-rate period ends: the balance then owed and the interest paid until then.
struct FixedEnd {
    int period = 0;
    Cents balance = 0;
    Cents interest = 0;
};

struct Schedule {
    LoanTerms inputs;
    std::vector<ScheduleRow> rows;
    ScheduleTotals totals;
    // With extra payments, when the level payment alone also makes a schedule.
    std::optional<ScheduleSavings> savings;
    std::optional<FixedEnd> fixedEnd;

    // The years; with a start, calendar years (the first and last may be partial).
    std::vector<ScheduleYear> ByYear() const;
    // The calendar month of payment `month` (from 1), when the schedule has a start.
    std::optional<YearMonth> DateOf(int month) const;
    // Its day, when the schedule's dates have days: a start with its day, or payments that
    // are not monthly (from the first of the start's month when it has no day).
    std::optional<Date> DayOf(int month) const;
    bool HasDays() const;
    // The month of the last payment, when the schedule has a start.
    std::optional<YearMonth> Payoff() const;
    // Whether any payment's rate differs from the first.
    bool RateChanges() const;
};

std::optional<Cents> MonthlyInterest(Cents balance, Real48 rate);

// The day of payment `number` (from 1) of dated terms: monthly on the start's day (the
// month's last where it has no such day; the first when the start gives no day),
// semi-monthly on that day and 15 days later, bi-weekly every 14 days, weekly every 7.
std::optional<Date> PaymentDay(const LoanTerms& terms, int number);
// The number of the first payment of dated terms on or after `day`: 0 when it is before the
// first payment, one past the term's last when after it.
int PaymentOnOrAfter(const LoanTerms& terms, Date day);

// Each period's interest is paid first and the rest of payment + extra + that payment's
// lump sums repays the loan. The last payment is the balance plus its interest: at the end
// of the term, with a balloon, or as soon as that is not more than all that payment pays.
// Interest-only payments, rate changes and a recast set the payment again as the terms ask.
// Raises EScheduleError for terms that do not make one (a lump sum or rate change below
// zero or after the payoff among them); `regional` formats the amounts in its messages.
Schedule MakeSchedule(const LoanTerms& inputs, const RegionalSettings& regional);

// The level payment of the terms' convention on their loan: the payment after any
// interest-only payments, an accelerated share of the monthly payment, or the initial
// repayment's; raises EScheduleError when it reaches kScheduleLimit and EMathError where the
// table's arithmetic fails.
Cents TermsPayment(const LoanTerms& terms, const RegionalSettings& regional);

// The annual rate, in thousandths of a percent from 0 to 100%, whose level payment for these
// terms (their rate aside) is nearest to `payment`; of two as near, the lower. Raises
// EScheduleError when the payment is below the payment at 0% or above the one at 100%.
Real48 SolveRate(LoanTerms terms, Cents payment, const RegionalSettings& regional);

// The terms of a table cell (column 1..7, row 1..11) for the table these inputs build: the
// loan and payment as the cell's row heading and the cell show them. Raises EMathError where
// the table's arithmetic fails and EScheduleError otherwise.
LoanTerms CellScheduleInputs(const TableInputs& table, int column, int row, Extended extra,
                             const RegionalSettings& regional);
// The same for a cell of a table already worked out; the cell's math error is raised.
LoanTerms CellScheduleInputs(const PaymentTable& table, int column, int row, Extended extra,
                             const RegionalSettings& regional);

// An amount rounded to the cent, halves away from zero on its exact value: below
// 100,000,000.00 what the table shows, and above it the cents the table has no room for.
// Raises EScheduleError when its size reaches kScheduleLimit.
Cents DisplayedCents(Extended amount, const RegionalSettings& regional);

// The regional currency form, exact to the cent.
std::string FormatCents(Cents amount, const RegionalSettings& regional);
// Plain decimal with "." and two decimals, for files: -1234.50.
std::string PlainCents(Cents amount);
// "30 years", "1 year 2 months", "5 months".
std::string PayoffTime(int months);
// The time `periods` payments take at `paymentsPerYear`: as PayoffTime when monthly,
// otherwise "13 years 10 payments", "26 payments".
std::string PaymentsTime(int periods, int paymentsPerYear);

} // namespace quorbel
