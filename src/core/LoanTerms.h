#pragma once
#include "Real48.h"
#include "YearMonth.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// Money in whole cents.
using Cents = std::int64_t;

// How often a payment is made. The accelerated ones pay half (a quarter) of the monthly
// payment every two weeks (every week).
enum class Frequency {
    Monthly,
    SemiMonthly,
    Biweekly,
    Weekly,
    AcceleratedBiweekly,
    AcceleratedWeekly
};

// How the annual rate is stated: compounded with each payment (the periodic rate is the
// annual rate divided by the payments a year), monthly, twice a year (Canadian fixed-rate
// mortgages) or once a year (an effective annual rate).
enum class Compounding { Payment, Monthly, SemiAnnual, Annual };

// 12, 24, 26 or 52.
int PaymentsPerYear(Frequency frequency);
// How often the rate compounds in a year: with the payment, `paymentsPerYear` times.
int CompoundingsPerYear(Compounding compounding, int paymentsPerYear);
// The names the command line and files use: "monthly", "semi-monthly", "biweekly", "weekly",
// "accelerated-biweekly", "accelerated-weekly"; "payment", "monthly", "semi-annual", "annual".
const char* FrequencyName(Frequency frequency);
const char* CompoundingName(Compounding compounding);
std::optional<Frequency> ParseFrequency(std::string_view name);
std::optional<Compounding> ParseCompounding(std::string_view name);
// In the reader's language: "bi-weekly", "accelerated weekly"; "semi-annually", "annually"
// (as in "compounded annually"), "with each payment".
std::string FrequencyWord(Frequency frequency);
std::string CompoundingWord(Compounding compounding);
// Every name, ", " between them, for messages.
std::string FrequencyNames();
std::string CompoundingNames();

// A one-time amount paid with one payment (1 is the first).
struct Lump {
    int month = 0; // the payment's number
    Cents amount = 0;
    friend bool operator==(const Lump&, const Lump&) = default;
};

// From payment `period` on, the annual rate is `rate`.
struct RateChange {
    int period = 0;
    Real48 rate;
    friend bool operator==(const RateChange&, const RateChange&) = default;
};

// The terms of one loan: everything a schedule, the afford answer and the rate solver are
// made from. Every default gives a monthly loan at a rate compounded with the payment, the
// table's own convention.
struct LoanTerms {
    Cents loan = 0;
    Real48 rate; // annual percentage, as the table holds it
    std::vector<RateChange> rateChanges;
    // At a rate change the payment stays and the term moves, instead of the payment being
    // worked out again over the periods left.
    bool keepPayment = false;
    std::int32_t periods = 0; // the payments of the term
    // The level payment; with interest-only payments the one that follows them.
    Cents payment = 0;
    // The payment is loan x (rate + this) / (100 x payments a year) and the term follows
    // from it, at most kMaxScheduleYears; `periods` is then that limit.
    std::optional<Real48> initialRepayment;
    Frequency frequency = Frequency::Monthly;
    Compounding compounding = Compounding::Payment;
    std::optional<YearMonth> start; // the month of the first payment, when dated
    int startDay = 0;               // its day of the month; 0 when only the month is given
    Cents extra = 0;                // paid with every payment
    std::vector<Lump> lumps;
    // After a one-time payment the payment is worked out again over the periods left.
    bool recast = false;
    int interestOnly = 0;  // the first payments that pay the interest alone
    int balloonPeriod = 0; // the payment that pays the whole balance; 0 for none
    int fixedPeriods = 0;  // the payments of a fixed-rate period; 0 for none
};

int PaymentsPerYear(const LoanTerms& terms);
// Monthly, with the rate compounded with the payment: where the table's arithmetic rules.
bool IsTableConvention(const LoanTerms& terms);

} // namespace quorbel
