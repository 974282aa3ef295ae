/*
 * Turns a payment schedule and its charges into an APR and the amounts disclosed with it.
 * MakeLoanApr settles the funded day first, because the prepaid interest, and through it the
 * amount financed, depends on it, as does the time of each payment. It then walks the rows once,
 * summing the payments and building a list of cash flows, and hands that list to the rate solver
 * of the chosen method.
 */
#include "LoanApr.h"

#include "Translate.h"

#include <cmath>

namespace quorbel {

// Worked in long double and rounded once at the end: 1.5 points on 40,000,000 cents give 600,000
// cents.
Cents PointsCents(Cents loan, Extended percent) {
    return static_cast<Cents>(std::llround(static_cast<long double>(loan) * percent / 100));
}

UnitPeriod PaymentUnit(const Schedule& schedule) {
    switch (schedule.inputs.frequency) {
    case Frequency::Monthly:
        break;
    case Frequency::SemiMonthly:
        return UnitPeriod::Semimonth;
    case Frequency::Biweekly:
    case Frequency::AcceleratedBiweekly:
        return UnitPeriod::Biweekly;
    case Frequency::Weekly:
    case Frequency::AcceleratedWeekly:
        return UnitPeriod::Week;
    }
    return UnitPeriod::Month;
}

// Carries a missing date through as an empty result, which MakeLoanApr takes, for payment 1, to
// mean an undated schedule.
std::optional<Day> PaymentDayOf(const Schedule& schedule, int number) {
    const std::optional<Date> date = PaymentDay(schedule.inputs, number);
    if (!date)
        return std::nullopt;
    return Day{date->year, date->month, date->day};
}

LoanApr MakeLoanApr(const Schedule& schedule, const CostSchedule& costs, const AprCharges& charges,
                    AprMethod method) {
    LoanApr result;
    result.method = method;
    result.miPayments = costs.miPayments;
    const UnitPeriod unit = PaymentUnit(schedule);
    const int perYear = UnitsPerYear(unit);

    // Dated, each payment falls where its day does from the funded day, by default one unit
    // period before the first payment; undated, payment k falls k whole periods after it.
    const std::optional<Day> firstPayment = PaymentDayOf(schedule, 1);
    std::optional<Day> funded;
    if (firstPayment) {
        funded = charges.funded.value_or(UnitsBefore(*firstPayment, 1, unit));
        if (!(*funded < *firstPayment))
            throw EAprError(
                Arg(Translate("Apr", "The money is advanced on %1, not before the first payment "
                                     "on %2."),
                    {IsoDate(*funded), IsoDate(*firstPayment)}));
        // With monthly payments from 1 March and funding on 20 January, the odd days run to 1
        // February: 12 days. At 6 percent on 40,000,000 cents they cost 40,000,000 * 6 * 12 /
        // 36000 = 80,000 cents. Funding later than 1 February makes the count negative, and
        // nothing is prepaid.
        const std::int64_t oddDays =
            DaySerial(UnitsBefore(*firstPayment, 1, unit)) - DaySerial(*funded);
        if (oddDays > 0)
            result.prepaidInterest = static_cast<Cents>(
                std::llround(static_cast<long double>(schedule.inputs.loan) *
                             schedule.inputs.rate.ToExtended() * oddDays / 36000));
    }
    result.prepaid = charges.points + charges.fees + result.prepaidInterest;
    result.amountFinanced = schedule.inputs.loan - result.prepaid;
    if (result.amountFinanced <= 0)
        throw EAprError(Translate("Apr", "The points and fees leave nothing financed."));

    // Where the payments keep their day, each falls one whole period after the one before,
    // as the first falls from the funded day: no need to count each one back.
    FlowTime first{1, 0};
    double firstYears = 1.0 / perYear;
    bool regular = true;
    if (funded) {
        first = UnitTime(*funded, *firstPayment, unit);
        firstYears = YearTime(*funded, *firstPayment, unit);
        // Weeks and fortnights have a fixed length, and a day up to the 28th exists in every
        // month. Otherwise, as with a first payment on the 31st, the loop looks up each payment's
        // own day.
        regular =
            unit == UnitPeriod::Week || unit == UnitPeriod::Biweekly ||
            (unit == UnitPeriod::Month && firstPayment->day <= 28) ||
            (unit == UnitPeriod::Semimonth && firstPayment->day <= 13 && method == AprMethod::Us);
    }
    std::vector<TimedFlow> timed;
    std::vector<YearFlow> yearly;
    // The advance stands at time zero with a plus sign, and the payments follow with a minus.
    const auto advance = static_cast<double>(result.amountFinanced);
    timed.reserve(schedule.rows.size() + 1);
    timed.push_back({advance, {}});
    yearly.push_back({advance, 0});
    for (const ScheduleRow& row : schedule.rows) {
        const Cents paid = row.payment + costs.MiOf(row.month);
        result.totalOfPayments += paid;
        // Only neighbours are merged: 359 payments of 239,820 cents and a last one of 239,517 make
        // two groups, the second with `first` 360.
        if (!result.payments.empty() && result.payments.back().amount == paid)
            ++result.payments.back().count;
        else
            result.payments.push_back({1, paid, row.month});
        const int later = row.month - 1;
        const std::optional<Day> day =
            funded && !regular ? PaymentDayOf(schedule, row.month) : std::nullopt;
        if (method == AprMethod::Us)
            timed.push_back({-static_cast<double>(paid),
                             day ? UnitTime(*funded, *day, unit)
                                 : FlowTime{first.periods + later, first.fraction}});
        else
            yearly.push_back({-static_cast<double>(paid),
                              day ? YearTime(*funded, *day, unit)
                                  : firstYears + static_cast<double>(later) / perYear});
    }
    // Includes the prepaid charges, since they have already lowered amountFinanced.
    result.financeCharge = result.totalOfPayments - result.amountFinanced;
    result.apr = method == AprMethod::Us ? ActuarialRate(timed, perYear) : EffectiveRate(yearly);
    return result;
}

} // namespace quorbel
