#pragma once
#include "LoanFile.h"
#include "Regional.h"
#include "Schedule.h"
#include "TableCommand.h"

#include <optional>
#include <string>
#include <vector>

namespace quorbel {

// One loan of a comparison: its schedule and what it costs besides the payments.
struct ComparedLoan {
    std::string name; // the file's name, or its file name without the folder
    Schedule schedule;
    Cents closingCosts = 0; // paid when the loan is made: points, fees and prepaid interest
    Cents monthlyCost = 0;  // the first payment with what is paid with it every month
    double apr = 0;         // a fraction: 0.04174 for 4.174 %
    // What each month costs: the payment with the insurance, escrow and dues paid with it.
    std::vector<Cents> monthlyCosts;
    // A refinance: the old loan's balance at the month it is paid off with this one.
    std::optional<Refinance> refinance;
    Cents refinancedBalance = 0;
    // What the old loan still costs, month by month, from that month if kept.
    std::vector<Cents> oldPayments;

    // The balance after `months` payments; 0 once paid off.
    Cents BalanceAfter(int months) const;
};

// When the cumulative cost (closing costs and all payments so far) of one of two loans stays
// below the other's for good.
struct BreakEven {
    int a = 0; // loan indexes, a < b
    int b = 0;
    std::optional<int> cheaper;   // the loan that ends up cheaper; none when both cost the same
    std::optional<int> month;     // from this payment on (0: from the start) it stays cheaper
    Cents saving = 0;             // what its monthly cost is below the other's (0 if not below)
    std::optional<double> months; // the extra closing costs over that saving
};

// A refinance's own break-even: the new loan (its closing costs and payments) against
// keeping the old loan, from the month of the refinance.
struct RefinanceBreakEven {
    int loan = 0;
    std::optional<int> month;
    Cents saving = 0;
    std::optional<double> months;
};

struct Comparison {
    std::vector<ComparedLoan> loans;
    std::vector<BreakEven> breakEven;
    std::vector<RefinanceBreakEven> refinances;
};

// What a loan costs month by month: at closing, then each payment (month 1 the first; a loan
// paid off pays nothing more), and its usual monthly cost.
struct CostStream {
    Cents closing = 0;
    Cents monthly = 0;
    std::vector<Cents> payments;
};

// The break-even of two loans (indexes `a` < `b` of their comparison).
BreakEven FindBreakEven(int a, const CostStream& costA, int b, const CostStream& costB);

// The loan a loan file describes, with its charges, costs and APR, and a refinance resolved
// (its "from" file is read beside it). Raises ELoanFileError, EAprError, EScheduleError or
// EMathError.
ComparedLoan LoadComparedLoan(const std::string& fileName, const RegionalSettings& regional);
// The same for a loan file's content; `fileName` names it in messages and is where a
// refinance's "from" is found beside.
ComparedLoan MakeComparedLoan(const LoanFile& file, const std::string& fileName,
                              const RegionalSettings& regional);

// Every pair's break-even and each refinance's, for loans made already.
Comparison CompareLoans(std::vector<ComparedLoan> loans);

// The loans of the files compared: every pair's break-even and each refinance's.
Comparison CompareLoans(const std::vector<std::string>& files, const RegionalSettings& regional);

} // namespace quorbel
