#pragma once
#include "Apr.h"
#include "Costs.h"
#include "Extended.h"
#include "Regional.h"
#include "Schedule.h"

#include <optional>
#include <vector>

namespace quorbel {

// What the lender charges for the loan besides its interest.
struct AprCharges {
    Cents points = 0; // paid at closing
    Cents fees = 0;   // other prepaid finance charges
    // The day the money is advanced, for a dated schedule.
    std::optional<Day> funded;
};

// Equal payments in a row, as a disclosure lists them.
struct PaymentGroup {
    int count = 0;
    Cents amount = 0;
    int first = 0; // the payment number of the first, from 1
};

// A loan's APR and the figures disclosed with it.
struct LoanApr {
    AprMethod method = AprMethod::Us;
    double apr = 0;            // a fraction: 0.04174 for 4.174 %
    Cents prepaidInterest = 0; // for the days before the first payment's period
    Cents prepaid = 0;         // points, fees and prepaid interest
    Cents amountFinanced = 0;
    Cents financeCharge = 0;
    Cents totalOfPayments = 0; // the payments with their mortgage insurance
    int miPayments = 0;
    std::vector<PaymentGroup> payments;
};

// Points of `percent` on a loan of `loan` cents, to the cent, halves away from zero.
Cents PointsCents(Cents loan, Extended percent);

// The unit period of the schedule's payments: a month, a semimonth, two weeks or a week.
UnitPeriod PaymentUnit(const Schedule& schedule);

// The APR of the schedule's payments with their mortgage insurance against the loan less its
// prepaid finance charges, in the payments' unit period, advanced on the funded day (by
// default one period before the first payment). Each payment falls on its day, counted back
// to the funded day in whole periods and a fraction; the odd days before the first payment's
// period have their interest prepaid at the loan's rate over 360 days, the per-diem that
// charges a day as the APR's fraction of a 30-day month does. Raises EAprError
// for a funded day that is not before the first payment or charges that leave nothing
// financed, and EScheduleError as MakeCostSchedule does.
LoanApr MakeLoanApr(const Schedule& schedule, const CostSchedule& costs, const AprCharges& charges,
                    AprMethod method);

// What a schedule's report shows of the costs of owning and of the APR.
struct LoanCosts {
    CostSchedule costs;
    LoanApr apr;
};

} // namespace quorbel
