#pragma once
#include "DecimalRate.h"
#include "Exceptions.h"
#include "Extended.h"
#include "PaymentTable.h"
#include "Real48.h"
#include "Regional.h"
#include "YearMonth.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorbel {

// Money in whole cents.
using Cents = std::int64_t;

// Amounts a schedule works with stay below 10,000,000,000.00, where the table itself stops
// showing currency; totals of up to 1200 payments then fit easily.
inline constexpr Cents kScheduleLimit = 1'000'000'000'000;
inline constexpr int kMaxScheduleYears = 100;

// Inputs that do not make a schedule; the message says why.
class EScheduleError : public Exception {
public:
    using Exception::Exception;
};

// A one-time amount paid with the payment of one month (1 is the first payment).
struct Lump {
    int month = 0;
    Cents amount = 0;
    friend bool operator==(const Lump&, const Lump&) = default;
};

struct ScheduleInputs {
    Cents loan = 0;
    Real48 rate; // annual percentage, as the table holds it
    std::int32_t months = 0;
    Cents payment = 0; // the monthly payment as the table shows it
    Cents extra = 0;   // paid with every payment
    std::vector<Lump> lumps;
    std::optional<YearMonth> start; // the month of the first payment, when dated
};

// One month. The payment is all that is paid that month, interest plus principal; the
// extra is the part of it beyond the monthly payment.
struct ScheduleRow {
    int month = 0;
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents balance = 0; // after the payment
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

// What the extra payments save against paying the monthly payment alone.
struct ScheduleSavings {
    int months = 0;
    Cents interest = 0;
};

struct Schedule {
    ScheduleInputs inputs;
    std::vector<ScheduleRow> rows;
    ScheduleTotals totals;
    // With extra payments, when the monthly payment alone also makes a schedule.
    std::optional<ScheduleSavings> savings;

    // The years; with a start, calendar years (the first and last may be partial).
    std::vector<ScheduleYear> ByYear() const;
    // The calendar month of payment `month` (from 1), when the schedule has a start.
    std::optional<YearMonth> DateOf(int month) const;
    // The month of the last payment, when the schedule has a start.
    std::optional<YearMonth> Payoff() const;
};

// balance x rate / 1200 worked out exactly on the decimal rate, rounded to the cent,
// halves away from zero; empty when its size reaches kScheduleLimit.
std::optional<Cents> MonthlyInterest(Cents balance, const DecimalRate& rate);
std::optional<Cents> MonthlyInterest(Cents balance, Real48 rate);

// Each month's interest is paid first and the rest of payment + extra + that month's lump
// sums repays the loan. The last payment is the balance plus its interest: at the end of the
// term, or as soon as that is not more than all that month pays. Raises EScheduleError for
// inputs that do not make one (a lump sum below zero or after the payoff among them);
// `regional` formats the amounts in its messages.
Schedule MakeSchedule(const ScheduleInputs& inputs, const RegionalSettings& regional);

// The schedule inputs of a table cell (column 1..7, row 1..11) for the table these inputs
// build: the loan and payment as the cell's row heading and the cell show them. Raises
// EMathError where the table's arithmetic fails and EScheduleError otherwise.
ScheduleInputs CellScheduleInputs(const TableInputs& table, int column, int row, Extended extra,
                                  const RegionalSettings& regional);
// The same for a cell of a table already worked out; the cell's math error is raised.
ScheduleInputs CellScheduleInputs(const PaymentTable& table, int column, int row, Extended extra,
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

} // namespace quorbel
