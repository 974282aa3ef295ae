/*
 * Works out a loan's payments one by one in whole cents, after refusing terms that make no
 * schedule with a translated EScheduleError. LoanTerms come from the caller or from a cell of the
 * payment table; TermsPayment gives their payment and SolveRate goes back from a payment to a
 * rate. MakeSchedule checks the terms, walks the balance down to zero and keeps the terms in the
 * result. The Schedule methods then derive dates and yearly sums from those stored terms and rows,
 * so they need a finished schedule.
 */
#include "Schedule.h"

#include "Money.h"
#include "NumberFormat.h"
#include "Payment.h"
#include "PeriodicRate.h"
#include "Translate.h"

#include <algorithm>
#include <cstdlib>

namespace quorbel {
namespace {

__extension__ typedef unsigned __int128 u128;

// Dates are written with four-digit years.
constexpr YearMonth kLastMonth{9999, 12};
constexpr int kRatePrecision = 5;
// Digits enough for every cent below kScheduleLimit and the extended value's own.
constexpr int kCentPrecision = 18;

std::string Percent(Real48 rate, const RegionalSettings& regional) {
    return FormatPercent(rate.ToExtended(), kRatePrecision, regional);
}

[[noreturn]] void RefuseTerm(const std::string& term) {
    throw EScheduleError(Arg(Translate("Schedule", "There is no schedule for a term of %1: the "
                                                   "term must be a whole number of years from 1 "
                                                   "to %2."),
                             {term, std::to_string(kMaxScheduleYears)}));
}

// A term of years that is no whole number from 1 to the most, as the table field holds it.
[[noreturn]] void RefuseTermYears(Extended term, const RegionalSettings& regional) {
    throw EScheduleError(
        Arg(Translate("Schedule", "There is no schedule for a term of %1 years: "
                                  "the term must be a whole number of years "
                                  "from 1 to %2."),
            {FormatGeneral(term, 15, regional), std::to_string(kMaxScheduleYears)}));
}

// The month payment `number` falls in, as files write it.
std::string PaymentMonth(const LoanTerms& terms, int number) {
    // PaymentDay is empty without a start month, so callers must test `terms.start` before they
    // come here.
    return IsoYearMonth(PaymentDay(terms, number)->Month());
}

// Serves two moments of MakeSchedule: before the walk `last` is the planned final payment, after
// it the payment that really paid off the loan. A month past the end still gets a date, because
// PaymentDay counts on from the start without looking at the term.
[[noreturn]] void RefuseLumpMonth(int month, int last, const LoanTerms& terms) {
    const std::optional<YearMonth>& start = terms.start;
    if (month < 1)
        throw EScheduleError(
            start
                ? Arg(Translate("Schedule",
                                "There is no one-time payment before the first payment (%1)."),
                      {PaymentMonth(terms, 1)})
                : Translate("Schedule", "There is no one-time payment before the first payment."));
    if (start)
        throw EScheduleError(Arg(
            Translate("Schedule", "There is no payment %1 (%2) for a one-time payment: the loan "
                                  "is paid off with payment %3 (%4)."),
            {std::to_string(month), PaymentMonth(terms, month), std::to_string(last),
             PaymentMonth(terms, last)}));
    throw EScheduleError(
        Arg(Translate("Schedule", "There is no payment %1 for a one-time payment: the loan is "
                                  "paid off with payment %2."),
            {std::to_string(month), std::to_string(last)}));
}

[[noreturn]] void RefuseRateChange(int period, int last, const LoanTerms& terms) {
    if (period < 1)
        throw EScheduleError(
            Translate("Schedule", "There is no rate change before the first payment."));
    if (terms.start)
        throw EScheduleError(
            Arg(Translate("Schedule", "There is no payment %1 (%2) for a rate change: the loan is "
                                      "paid off with payment %3 (%4)."),
                {std::to_string(period), PaymentMonth(terms, period), std::to_string(last),
                 PaymentMonth(terms, last)}));
    throw EScheduleError(
        Arg(Translate("Schedule", "There is no payment %1 for a rate change: the loan is paid off "
                                  "with payment %2."),
            {std::to_string(period), std::to_string(last)}));
}

[[noreturn]] void RefuseShortPayment(Cents paid, Cents interest, const LoanTerms& terms,
                                     const RegionalSettings& regional) {
    if (terms.frequency == Frequency::Monthly)
        throw EScheduleError(Arg(Translate("Schedule", "A payment of %1 a month does not cover the "
                                                       "first month's interest of %2, so the "
                                                       "balance would never fall."),
                                 {FormatCents(paid, regional), FormatCents(interest, regional)}));
    throw EScheduleError(Arg(Translate("Schedule", "A payment of %1 does not cover the first "
                                                   "payment's interest of %2, so the balance "
                                                   "would never fall."),
                             {FormatCents(paid, regional), FormatCents(interest, regional)}));
}

// At -100% x compoundings a year or below the interest would take the whole balance or more.
void CheckRate(Real48 rate, Compounding compounding, int perYear,
               const RegionalSettings& regional) {
    // With 12 compoundings a year the bound is -1200%, where 1 + R / (100 x 12) is exactly zero.
    // The test has to come before a PeriodicRate is built from the rate.
    if (rate.ToExtended() <= -100.0L * CompoundingsPerYear(compounding, perYear))
        throw EScheduleError(Arg(Translate("Schedule", "There is no schedule at a rate of %1."),
                                 {Percent(rate, regional)}));
}

// The macro only marks the text for the translation tools; the lookup happens in CheckAmount,
// which receives the text as a variable that those tools could not collect.
const char* const kPaymentTooLarge = QT_TRANSLATE_NOOP(
    "Schedule", "The payment is too large for a schedule: it must be less than %1.");

// `tooLarge` says which amount is too large, with "%1" for the limit.
void CheckAmount(Cents amount, const char* tooLarge, const RegionalSettings& regional) {
    // The limit itself is refused, so passing kScheduleLimit is a sure way to raise the message.
    // Callers do that when a calculation came back empty.
    if (amount >= kScheduleLimit)
        throw EScheduleError(
            Arg(Translate("Schedule", tooLarge), {FormatCents(kScheduleLimit, regional)}));
}

} // namespace

// 100,000.00 at 8.75% is 10,000,000 cents x 8.75 / 1200 = 72,916.67, which rounds to 72,917 cents
// or 729.17.
std::optional<Cents> MonthlyInterest(Cents balance, Real48 rate) {
    return DecimalInterest(balance, ShortestDecimal(rate), 12);
}

// An initial repayment sets the payment without regard to the term: 100,000.00 at 8.75% with 1%
// repayment gives 100,000 x 9.75 / 1200 = 812.50. Otherwise the level payment covers what is left
// after the interest-only part, so 360 payments with 60 of them interest-only are spread over 300.
// The term is not checked here; the lower bound of 1 keeps the period count positive when the
// interest-only part fills the term.
Cents TermsPayment(const LoanTerms& terms, const RegionalSettings& regional) {
    const int perYear = PaymentsPerYear(terms);
    std::optional<Cents> payment;
    if (terms.initialRepayment)
        payment = InitialRepaymentPayment(terms.loan, terms.rate, *terms.initialRepayment, perYear);
    else
        payment = TermPayments(terms.rate, terms.frequency, terms.compounding,
                               std::max(1, terms.periods - terms.interestOnly))
                      .For(terms.loan);
    // An empty result means the limit was reached. CheckAmount then throws, so the dereference
    // below has a value.
    if (!payment)
        CheckAmount(kScheduleLimit, kPaymentTooLarge, regional);
    return *payment;
}

// `terms` is taken by value because the search writes its trial rates into it.
Real48 SolveRate(LoanTerms terms, Cents payment, const RegionalSettings& regional) {
    // The search runs over whole thousandths of a percent, so 100,000 stands for 100%. Trial rates
    // come from an integer divided once, and no error builds up from step to step.
    constexpr int kMostThousandths = 100'000;
    const auto rate = [](int thousandths) {
        return Real48::FromExtended(static_cast<Extended>(thousandths) / 1000);
    };
    const auto paymentAt = [&](int thousandths) {
        terms.rate = rate(thousandths);
        return TermsPayment(terms, regional);
    };
    // The payments at both ends bracket the search and also supply the range named in the message.
    const Cents lowest = paymentAt(0);
    const Cents highest = paymentAt(kMostThousandths);
    if (payment < lowest || payment > highest)
        throw EScheduleError(Arg(Translate("Schedule", "No rate from 0% to 100% gives a payment of "
                                                       "%1: the payments run from %2 to %3."),
                                 {FormatCents(payment, regional), FormatCents(lowest, regional),
                                  FormatCents(highest, regional)}));
    // The payment never falls as the rate rises: the first rate whose payment reaches it, or
    // the one below.
    int lo = 0;
    int hi = kMostThousandths;
    // The payment at `hi` reaches the wanted one throughout, while `lo` is either 0 or a rate
    // whose payment falls short. Halving 100,000 steps ends after at most 17 rounds with the two
    // side by side.
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (paymentAt(mid) >= payment ? hi : lo) = mid;
    }
    // Only a `lo` still at 0 can pass this test, since a rate moved into `lo` by the loop fell
    // short.
    if (paymentAt(lo) >= payment)
        return rate(lo);
    // The nearer payment wins, and a tie goes to the lower rate: between 500.00 and 500.04 a
    // wanted 500.02 takes `lo`.
    return payment - paymentAt(lo) <= paymentAt(hi) - payment ? rate(lo) : rate(hi);
}

// Runs in three stages: checks that need only the terms, the walk through the payments, and checks
// that need the real payoff. The order of the first stage matters, since later steps index by
// payment number and add amounts that earlier ones have bounded.
Schedule MakeSchedule(const LoanTerms& inputs, const RegionalSettings& regional) {
    const int perYear = PaymentsPerYear(inputs);
    const std::int32_t maxPeriods = kMaxScheduleYears * perYear;
    if (inputs.periods < 1 || inputs.periods > maxPeriods)
        RefuseTerm(PaymentsTime(inputs.periods, perYear));
    if (inputs.loan <= 0)
        throw EScheduleError(Arg(Translate("Schedule", "There is no schedule for a loan of %1: the "
                                                       "loan must be more than %2."),
                                 {FormatCents(inputs.loan, regional), FormatCents(0, regional)}));
    CheckAmount(inputs.loan,
                QT_TRANSLATE_NOOP("Schedule", "The loan is too large for a schedule: it must be "
                                              "less than %1."),
                regional);
    if (inputs.extra < 0)
        throw EScheduleError(Arg(Translate("Schedule", "The extra amount cannot be less than %1."),
                                 {FormatCents(0, regional)}));
    CheckAmount(inputs.extra,
                QT_TRANSLATE_NOOP("Schedule", "The extra amount is too large for a schedule: it "
                                              "must be less than %1."),
                regional);
    CheckAmount(inputs.payment, kPaymentTooLarge, regional);
    if (inputs.start) {
        // Months from the first payment to the last: 359 for 360 monthly payments. Taking the same
        // span back from December 9999 gives the latest start the message offers, here January
        // 9970.
        const int span = PaymentDay(inputs, inputs.periods)->Month().MonthsSince(*inputs.start);
        if (inputs.start->Plus(span) > kLastMonth)
            throw EScheduleError(Arg(
                Translate("Schedule", "A schedule whose first payment is in %1 runs past the year "
                                      "%2: for %3 the first payment must be in %4 or earlier."),
                {IsoYearMonth(*inputs.start), std::to_string(kLastMonth.year),
                 PaymentsTime(inputs.periods, perYear), IsoYearMonth(kLastMonth.Plus(-span))}));
    }
    // Two amounts that each stay below the limit can reach it together, so the sum is checked
    // again.
    const Cents paid = inputs.payment + inputs.extra;
    CheckAmount(paid,
                QT_TRANSLATE_NOOP("Schedule", "The payment with the extra amount is too large for "
                                              "a schedule: it must be less than %1."),
                regional);
    // At least one payment must remain after the interest-only part to repay the loan.
    if (inputs.interestOnly < 0 || inputs.interestOnly >= inputs.periods)
        throw EScheduleError(
            Arg(Translate("Schedule", "There is no schedule with %1 interest-only payments: the "
                                      "term has %2 payments."),
                {std::to_string(inputs.interestOnly), std::to_string(inputs.periods)}));
    if (inputs.balloonPeriod < 0 || inputs.balloonPeriod > inputs.periods)
        throw EScheduleError(
            Arg(Translate("Schedule", "There is no balloon with payment %1: the "
                                      "term ends with payment %2."),
                {std::to_string(inputs.balloonPeriod), std::to_string(inputs.periods)}));
    // A balloon ends the schedule early: with a balloon at payment 84 of 360 the walk stops at 84
    // and that payment takes the whole remaining balance.
    const int last = inputs.balloonPeriod > 0 ? inputs.balloonPeriod : inputs.periods;
    // Indexed by payment number from 1, so slot 0 stays unused.
    std::vector<Cents> lumps(static_cast<std::size_t>(last) + 1);
    for (const Lump& lump : inputs.lumps) {
        // A payment of nothing is no payment: refused as one below nothing is.
        if (lump.amount <= 0)
            throw EScheduleError(
                Arg(Translate("Schedule", "A one-time payment must be more than %1."),
                    {FormatCents(0, regional)}));
        if (lump.month < 1 || lump.month > last)
            RefuseLumpMonth(lump.month, last, inputs);
        // One-time payments in the same month add up. Capping each at the limit keeps a huge
        // amount from overflowing the sum, and the check inside the loop bounds the sum before the
        // next one is added.
        Cents& month = lumps[static_cast<std::size_t>(lump.month)];
        month += std::min(lump.amount, kScheduleLimit);
        CheckAmount(paid + month,
                    QT_TRANSLATE_NOOP("Schedule", "The payment with the one-time payments is too "
                                                  "large for a schedule: it must be less than %1."),
                    regional);
    }
    // The rate of each change, in the order of the payments they begin with.
    std::vector<std::optional<PeriodicRate>> changes(static_cast<std::size_t>(last) + 1);
    const auto rateAt = [&](Real48 rate) {
        CheckRate(rate, inputs.compounding, perYear, regional);
        return PeriodicRate(rate, inputs.compounding, perYear);
    };
    for (const RateChange& change : inputs.rateChanges) {
        if (change.period < 1 || change.period > last)
            RefuseRateChange(change.period, last, inputs);
        // Storing by payment number lets the changes arrive in any order; of two for the same
        // payment, the later in the list wins.
        changes[static_cast<std::size_t>(change.period)] = rateAt(change.rate);
    }
    PeriodicRate rate = rateAt(inputs.rate);
    const std::optional<Cents> first = rate.Interest(inputs.loan);
    if (!first)
        throw EScheduleError(
            Arg(Translate("Schedule", "The interest at %1 is too large for a schedule."),
                {Percent(inputs.rate, regional)}));
    // One cent over 360 payments at 0% rounds to a payment of nothing, for example.
    if (paid < 1)
        throw EScheduleError(
            Arg(Translate("Schedule", "A loan of %1 is too small for a schedule: "
                                      "its monthly payment rounds to %2."),
                {FormatCents(inputs.loan, regional), FormatCents(paid, regional)}));
    // A payment equal to the interest is refused too, because it repays nothing. With an
    // interest-only start the level payment begins later on a balance that may have changed, so
    // the test inside the loop covers that case.
    if (inputs.interestOnly == 0 && paid <= *first)
        RefuseShortPayment(paid, *first, inputs, regional);

    Schedule schedule;
    schedule.inputs = inputs;
    schedule.rows.reserve(static_cast<std::size_t>(last));
    // The zero is a placeholder that no row uses: interest-only rows take the interest itself, and
    // the first repaying row sets the payment before reading it.
    Cents payment = inputs.interestOnly > 0 ? 0 : inputs.payment;
    Cents balance = inputs.loan;
    // Reads `rate` and `balance` as they stand at the call, so a new rate must be assigned before
    // the payment is worked out again.
    const auto levelOver = [&](int periods) {
        const std::optional<Cents> level = LevelPayments(rate, periods).For(balance);
        if (!level)
            CheckAmount(kScheduleLimit, kPaymentTooLarge, regional);
        return *level;
    };
    // Payment `last` takes the whole balance or throws, so the loop ends by then and the indexing
    // of `lumps` and `changes` stays in range.
    for (int month = 1; balance > 0; ++month) {
        const bool amortizes = month > inputs.interestOnly;
        // The given payment was worked out for the full loan. If extra amounts have already
        // lowered the balance, it is worked out anew over the payments left, this one included:
        // 300 at payment 61 of 360.
        if (month == inputs.interestOnly + 1 && inputs.interestOnly > 0)
            payment = balance == inputs.loan ? inputs.payment : levelOver(last - month + 1);
        if (auto& change = changes[static_cast<std::size_t>(month)]) {
            rate = *change;
            if (amortizes && !inputs.keepPayment)
                payment = levelOver(last - month + 1);
        }
        const std::optional<Cents> owed = rate.Interest(balance);
        if (!owed)
            throw EScheduleError(
                Arg(Translate("Schedule", "The interest at %1 is too large for a schedule."),
                    {Percent(rate.Annual(), regional)}));
        // The balance only falls while the payment covers the interest.
        const Cents interest = *owed;
        // While only interest is due the level part equals the interest, so the principal of such
        // a row is exactly its extra amount.
        const Cents level = amortizes ? payment : interest;
        const Cents extra = inputs.extra + lumps[static_cast<std::size_t>(month)];
        const Cents all = level + extra;
        // The last payment is exempt because it is raised to the remaining balance anyway.
        // Interest-only rows are exempt because paying just the interest is their purpose.
        if (amortizes && all <= interest && month < last)
            throw EScheduleError(
                Arg(Translate("Schedule", "At payment %1 the rate of %2 asks %3 of interest, more "
                                          "than the payment of %4 that is kept, so the balance "
                                          "would never fall."),
                    {std::to_string(month), Percent(rate.Annual(), regional),
                     FormatCents(interest, regional), FormatCents(all, regional)}));
        ScheduleRow row{month, all, interest, all - interest, extra, 0, rate.Annual()};
        // With 500.00 owed, 3.65 of interest and a payment of 786.70, the row is cut to 503.65
        // with 500.00 of principal, and the balance ends at exactly zero.
        const bool paysOff = balance + interest <= all;
        // Under an initial repayment the payment decides how long the loan runs, so a balance left
        // at the end is an error and is not folded into the last payment.
        if (month == last && !paysOff && inputs.initialRepayment)
            throw EScheduleError(
                Arg(Translate("Schedule",
                              "A payment of %1 does not pay off the loan within %n "
                              "year(s).",
                              nullptr, kMaxScheduleYears),
                    {FormatCents(all, regional)}));
        if (month == last || paysOff) {
            row.payment = balance + interest;
            row.principal = balance;
            // The level part is used up first and the extra is what remains. A final 800.00 with a
            // level 786.70 and an extra of 100.00 counts 13.30 as extra; a final 503.65 counts
            // none.
            row.extra = std::clamp<Cents>(row.payment - level, 0, extra);
        }
        balance -= row.principal;
        row.balance = balance;
        schedule.rows.push_back(row);
        schedule.totals.paid += row.payment;
        schedule.totals.interest += row.interest;
        schedule.totals.extra += row.extra;
        // Taken after the totals include this row, so the interest covers the fixed period to its
        // end. A `fixedPeriods` of 0 matches no month.
        if (month == inputs.fixedPeriods)
            schedule.fixedEnd = FixedEnd{month, balance, schedule.totals.interest};
        // Only a one-time payment triggers this, not the regular extra. This payment is already
        // made, so the new level covers `last - month` payments, and the test against `last` keeps
        // that count above zero. One-time payments in the interest-only part are taken up when
        // repayment starts.
        if (inputs.recast && lumps[static_cast<std::size_t>(month)] > 0 && balance > 0 &&
            amortizes && month < last)
            payment = levelOver(last - month);
    }
    schedule.totals.payments = static_cast<int>(schedule.rows.size());
    // Extra amounts can end the loan sooner than planned. A one-time payment set for month 300 of
    // a loan paid off with payment 250 was never applied, so it is refused, not silently dropped;
    // the rate changes below follow the same rule.
    for (const Lump& lump : inputs.lumps)
        if (lump.month > schedule.totals.payments)
            RefuseLumpMonth(lump.month, schedule.totals.payments, inputs);
    for (const RateChange& change : inputs.rateChanges)
        if (change.period > schedule.totals.payments)
            RefuseRateChange(change.period, schedule.totals.payments, inputs);
    // The loan was gone before the fixed period ended, so nothing is owed then and the interest is
    // the full total.
    if (inputs.fixedPeriods > schedule.totals.payments)
        schedule.fixedEnd = FixedEnd{inputs.fixedPeriods, 0, schedule.totals.interest};

    // The comparison calls this function again without the extra amounts. That run has an extra
    // total of zero, so it does not come back here and the recursion stops after one level.
    if (schedule.totals.extra > 0) {
        LoanTerms plain = inputs;
        plain.extra = 0;
        plain.lumps.clear();
        try {
            const Schedule without = MakeSchedule(plain, regional);
            schedule.savings = ScheduleSavings{without.totals.payments - schedule.totals.payments,
                                               without.totals.interest - schedule.totals.interest};
        } catch (const EScheduleError&) {
            // The level payment alone makes no schedule to compare with.
        }
    }
    return schedule;
}

std::optional<YearMonth> Schedule::DateOf(int month) const {
    if (!inputs.start)
        return std::nullopt;
    // Without days a payment stands for one month, so month arithmetic is enough; otherwise
    // several payments can share a month and the day decides.
    if (!HasDays())
        return inputs.start->Plus(month - 1);
    return DayOf(month)->Month();
}

// A frequency other than monthly has days even with no start day given, since PaymentDay then
// counts from day 1.
bool Schedule::HasDays() const {
    return inputs.start && (inputs.startDay > 0 || inputs.frequency != Frequency::Monthly);
}

std::optional<Date> Schedule::DayOf(int month) const {
    if (!HasDays())
        return std::nullopt;
    return PaymentDay(inputs, month);
}

std::optional<Date> PaymentDay(const LoanTerms& terms, int number) {
    if (!terms.start)
        return std::nullopt;
    const int day = std::max(1, terms.startDay);
    const Date first = DayOfMonth(*terms.start, day);
    switch (terms.frequency) {
    case Frequency::Monthly:
        // Counted from the start month with the original day, not from the payment before, so an
        // adjustment in a short month cannot carry over to the next.
        return DayOfMonth(terms.start->Plus(number - 1), day);
    case Frequency::SemiMonthly: {
        // Payments 1 and 2 share the first month, 3 and 4 the second. Even-numbered ones fall 15
        // days later: a start on the 1st gives the 1st and the 16th, one on the 20th of January
        // gives the 4th of February.
        const Date base = DayOfMonth(terms.start->Plus((number - 1) / 2), day);
        return (number - 1) % 2 ? base.PlusDays(15) : base;
    }
    case Frequency::Biweekly:
    case Frequency::AcceleratedBiweekly:
        return first.PlusDays(14 * (number - 1));
    case Frequency::Weekly:
    case Frequency::AcceleratedWeekly:
        return first.PlusDays(7 * (number - 1));
    }
    return first;
}

// Needs a start month, since it dereferences PaymentDay. A day before the first payment gives 0
// and one after the last gives `periods + 1`; MakeSchedule refuses both as the number of a
// one-time payment or a rate change.
int PaymentOnOrAfter(const LoanTerms& terms, Date day) {
    if (day < *PaymentDay(terms, 1))
        return 0;
    int number = 1;
    while (number <= terms.periods && *PaymentDay(terms, number) < day)
        ++number;
    return number;
}

std::optional<YearMonth> Schedule::Payoff() const {
    return DateOf(totals.payments);
}

// With no rows the predicate is never called, so `front()` is not touched and the answer is false.
bool Schedule::RateChanges() const {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const ScheduleRow& row) { return row.rate != rows.front().rate; });
}

std::vector<ScheduleYear> Schedule::ByYear() const {
    const int perYear = PaymentsPerYear(inputs);
    std::vector<ScheduleYear> years;
    for (const ScheduleRow& row : rows) {
        // Calendar years with a start month, else years of the loan: monthly payment 12 is in year
        // 1 and payment 13 in year 2. A monthly loan starting in October therefore has a first
        // year of three payments.
        const int year = inputs.start ? DateOf(row.month)->year : (row.month - 1) / perYear + 1;
        // Looking only at the last entry is enough because the rows come in payment order.
        if (years.empty() || years.back().year != year)
            years.push_back({year, 0, 0, 0, 0});
        ScheduleYear& y = years.back();
        y.interest += row.interest;
        y.principal += row.principal;
        y.extra += row.extra;
        // Overwritten by each row, so the balance at the end of the year remains.
        y.balance = row.balance;
    }
    return years;
}

LoanTerms CellScheduleInputs(const TableInputs& table, int column, int row, Extended extra,
                             const RegionalSettings& regional) {
    PaymentTable value;
    try {
        value = MakePaymentTable(table, regional);
    } catch (const EConvertError&) {
        // Turns the table's conversion error into the schedule's own error type, so callers meet
        // one kind of refusal. It does not return, so `value` is filled below.
        RefuseTermYears(table.term, regional);
    }
    return CellScheduleInputs(value, column, row, extra, regional);
}

LoanTerms CellScheduleInputs(const PaymentTable& table, int column, int row, Extended extra,
                             const RegionalSettings& regional) {
    const std::int32_t years = TermYears(table.inputs.term, regional);
    if (years < 1 || years > kMaxScheduleYears)
        RefuseTermYears(table.inputs.term, regional);
    const Real48 loan = table.Loan(row);
    const Real48 rate = table.Rate(column);
    const Real48 payment = table.Payment(column, row);

    LoanTerms inputs;
    // Loan and payment are rounded to the cent as the table shows them, while the rate is passed
    // on unrounded.
    inputs.loan = DisplayedCents(loan.ToExtended(), regional);
    inputs.rate = rate;
    inputs.periods = table.axes.months;
    inputs.payment = DisplayedCents(payment.ToExtended(), regional);
    inputs.extra = FieldCents(extra, regional);
    return inputs;
}

Cents DisplayedCents(Extended amount, const RegionalSettings& regional) {
    const DecimalDigits d = RoundDecimal(amount, kCentPrecision, kMoneyDecimals);
    if (d.IsZero())
        return 0;
    // Ten digits before the point make 10,000,000,000.00 or more.
    if (d.exponent > 10)
        throw EScheduleError(
            Arg(Translate("Schedule",
                          "The amount %1 is too large for a schedule: it must be less than %2."),
                {FormatCurrency(amount, kCentPrecision, kMoneyDecimals, regional),
                 FormatCents(kScheduleLimit, regional)}));
    // The digits are read as a fraction times ten to the exponent. Digits "7867" with exponent 3
    // are 786.70: five rounds, the last adding a zero, give 78670. Digits "5" with exponent -1 are
    // 0.05: one round gives 5. The exponent check above limits this to 12 digits, so the sum
    // cannot overflow.
    Cents cents = 0;
    for (int i = 0; i < d.exponent + kMoneyDecimals; ++i)
        cents = cents * 10 + (i < static_cast<int>(d.digits.size())
                                  ? d.digits[static_cast<std::size_t>(i)] - '0'
                                  : 0);
    return d.negative ? -cents : cents;
}

std::string FormatCents(Cents amount, const RegionalSettings& regional) {
    // Far below 2^63 cents a quotient by 100 in extended precision lies within a tiny
    // fraction of a cent of the amount, so rounding to two places gives it back exactly.
    return FormatCurrency(static_cast<Extended>(amount) / 100, 18, kMoneyDecimals, regional);
}

std::string PlainCents(Cents amount) {
    // The sign is written separately because -5 / 100 is 0 and would lose it: -5 gives "-0.05".
    const Cents whole = std::llabs(amount / 100);
    const Cents part = std::llabs(amount % 100);
    return (amount < 0 ? "-" : "") + std::to_string(whole) + (part < 10 ? ".0" : ".") +
           std::to_string(part);
}

std::string PayoffTime(int months) {
    return PaymentsTime(months, 12);
}

std::string PaymentsTime(int periods, int paymentsPerYear) {
    const auto yearCount = [](int n) {
        return Translate("Schedule", "%n year(s)", nullptr, n);
    };
    const auto restCount = [&](int n) {
        return paymentsPerYear == 12 ? Translate("Schedule", "%n month(s)", nullptr, n)
                                     : Translate("Schedule", "%n payment(s)", nullptr, n);
    };
    const int years = periods / paymentsPerYear;
    const int rest = periods % paymentsPerYear;
    // Tested first so that zero payments still give a text, a count of 0. At 26 payments a year,
    // 60 payments become 2 years and 8 payments.
    if (years == 0)
        return restCount(rest);
    if (rest == 0)
        return yearCount(years);
    return Arg(Translate("Schedule", "%1 %2", "a time of years and months: 10 years 11 months"),
               {yearCount(years), restCount(rest)});
}

} // namespace quorbel
