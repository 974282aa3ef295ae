#include "LoanApr.h"

#include "Translate.h"

#include <cmath>

namespace quorbel {

Cents PointsCents(Cents loan, Extended percent) {
    return static_cast<Cents>(std::llround(static_cast<long double>(loan) * percent / 100));
}

std::optional<Day> FirstPaymentDay(const Schedule& schedule) {
    if (!schedule.inputs.start)
        return std::nullopt;
    return Day{schedule.inputs.start->year, schedule.inputs.start->month, 1};
}

LoanApr MakeLoanApr(const Schedule& schedule, const CostSchedule& costs, const AprCharges& charges,
                    AprMethod method) {
    LoanApr result;
    result.method = method;
    result.miPayments = costs.miPayments;

    // Without a funded day the loan starts one whole month before its first payment.
    FlowTime first{1, 0};
    double firstYears = 1.0 / 12;
    const std::optional<Day> firstPayment = FirstPaymentDay(schedule);
    if (charges.funded && firstPayment) {
        if (!(*charges.funded < *firstPayment))
            throw EAprError(
                Arg(Translate("Apr", "The money is advanced on %1, not before the first payment "
                                     "on %2."),
                    {IsoDay(*charges.funded), IsoDay(*firstPayment)}));
        first = UnitTime(*charges.funded, *firstPayment, UnitPeriod::Month);
        firstYears = YearTime(*charges.funded, *firstPayment, UnitPeriod::Month);
        const std::int64_t oddDays =
            firstPayment->PlusMonths(-1).Serial() - charges.funded->Serial();
        if (oddDays > 0)
            result.prepaidInterest = static_cast<Cents>(
                std::llround(static_cast<long double>(schedule.inputs.loan) *
                             schedule.inputs.rate.ToExtended() * oddDays / 36000));
    }
    result.prepaid = charges.points + charges.fees + result.prepaidInterest;
    result.amountFinanced = schedule.inputs.loan - result.prepaid;
    if (result.amountFinanced <= 0)
        throw EAprError(Translate("Apr", "The points and fees leave nothing financed."));

    std::vector<TimedFlow> timed;
    std::vector<YearFlow> yearly;
    const auto advance = static_cast<double>(result.amountFinanced);
    timed.reserve(schedule.rows.size() + 1);
    timed.push_back({advance, {}});
    yearly.push_back({advance, 0});
    for (const ScheduleRow& row : schedule.rows) {
        const Cents paid = row.payment + costs.MiOf(row.month);
        result.totalOfPayments += paid;
        if (!result.payments.empty() && result.payments.back().amount == paid)
            ++result.payments.back().count;
        else
            result.payments.push_back({1, paid, row.month});
        const int later = row.month - 1;
        if (method == AprMethod::Us)
            timed.push_back({-static_cast<double>(paid), {first.periods + later, first.fraction}});
        else
            yearly.push_back({-static_cast<double>(paid), firstYears + later / 12.0});
    }
    result.financeCharge = result.totalOfPayments - result.amountFinanced;
    result.apr = method == AprMethod::Us ? ActuarialRate(timed, 12) : EffectiveRate(yearly);
    return result;
}

} // namespace quorbel
