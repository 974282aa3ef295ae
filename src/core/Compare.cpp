/*
 * Prices loans from their files and works out from which payment one becomes cheaper than another.
 * Load reads a file and Make prices it through the same option parsing and APR calculation as
 * --apr; for a refinance, Make first calls Load for the old loan, whose remaining balance becomes
 * the new loan's amount. CompareLoans then hands the cost streams of each pair to FindBreakEven,
 * and sets each refinance against the old loan's remaining payments. Break-evens refer to loans by
 * their index in the comparison, so the order of the loans must not change afterwards.
 */
#include "Compare.h"

#include "AprCommand.h"
#include "ScheduleCommand.h"
#include "Text.h"
#include "Translate.h"
#include "YearMonth.h"

#include <filesystem>

namespace quorbel {
namespace {

// A refinance's old loan may itself be a refinance, but not without end.
constexpr int kMaxRefinanceDepth = 4;

[[noreturn]] void Refuse(const std::string& fileName, const std::string& reason) {
    throw ELoanFileError(Arg(Translate("LoanFile", "The loan file %1 cannot be opened: %2"),
                             {text::Shown(fileName, kShownPathLength), reason}));
}

CostStream Costs(const ComparedLoan& loan) {
    return {loan.closingCosts, loan.monthlyCost, loan.monthlyCosts};
}

// Declared ahead because Load and Make call each other, one level deeper for each older loan.
ComparedLoan Make(const LoanFile& file, const std::string& fileName,
                  const RegionalSettings& regional, int depth);

ComparedLoan Load(const std::string& fileName, const RegionalSettings& regional, int depth) {
    return Make(ReadLoanFile(fileName), fileName, regional, depth);
}

ComparedLoan Make(const LoanFile& file, const std::string& fileName,
                  const RegionalSettings& regional, int depth) {
    // The terms as --apr takes them: the schedule's, the charges and the costs of owning.
    std::vector<std::string> args = LoanFileArguments(file);
    args.insert(args.begin(), "--apr");
    CommandLine command;
    try {
        command = ParseCommandLine(args);
    } catch (const UsageError& e) {
        // Terms the parser rejects are reported as a problem of this loan file, named in the
        // message, and not as a command line error.
        Refuse(fileName, e.Message());
    }

    ComparedLoan loan;
    loan.name = file.name.empty() ? std::filesystem::path(fileName).filename().string() : file.name;
    if (file.refinance) {
        // The file asked for has depth 0, so up to four older loans can lie behind it; a refinance
        // in the file at depth 4 is refused. The limit also ends a chain of files that refer back
        // to each other.
        if (depth >= kMaxRefinanceDepth)
            Refuse(fileName, Translate("Compare", "its refinances go back too far"));
        const std::filesystem::path from =
            std::filesystem::path(fileName).parent_path() / file.refinance->from;
        const ComparedLoan old = Load(from.string(), regional, depth + 1);
        const YearMonth at = *ParseYearMonth(file.refinance->at);
        const std::optional<YearMonth> start = old.schedule.inputs.start;
        if (!start)
            Refuse(fileName, Translate("Compare", "the loan it refinances has no first payment "
                                                  "(\"start\") to count the months from"));
        // The payments before the refinance month count as made. With a first payment in January
        // 2020 and a refinance in January 2021 this is 12: the balance is the one after payment
        // 12, and oldPayments starts at index 12, which is payment 13.
        const int paidBefore = at.MonthsSince(*start);
        if (paidBefore < 0 || paidBefore >= old.schedule.totals.payments)
            Refuse(fileName,
                   Arg(Translate("Compare", "the loan it refinances has no payment in %1"),
                       {file.refinance->at}));
        loan.refinance = file.refinance;
        loan.refinancedBalance = old.BalanceAfter(paidBefore);
        loan.oldPayments.assign(old.monthlyCosts.begin() + paidBefore, old.monthlyCosts.end());
        // The balance owed replaces the amount from the file's own terms, as a number (18250050
        // cents become 182500.5) and as text. This must come before MakeCommandLoanApr, which
        // works from the command.
        command.inputs.loan = static_cast<Extended>(loan.refinancedBalance) / 100;
        command.loanText = PlainCents(loan.refinancedBalance);
        // Without a start of its own the new loan begins in the refinance month, which also gives
        // a later refinance of it a month to count from.
        if (!command.start)
            command.start = at;
    }
    const CommandLoanApr made = MakeCommandLoanApr(command, regional);
    loan.schedule = made.schedule;
    loan.closingCosts = made.apr.prepaid;
    loan.apr = made.apr.apr;
    for (const ScheduleRow& row : made.schedule.rows)
        loan.monthlyCosts.push_back(made.costs.TotalOf(row.month, row.payment));
    loan.monthlyCost = made.costs.TotalOf(1, made.schedule.inputs.payment);
    return loan;
}

} // namespace

Cents ComparedLoan::BalanceAfter(int months) const {
    if (months <= 0)
        return schedule.inputs.loan;
    if (months > static_cast<int>(schedule.rows.size()))
        return 0;
    // rows[0] holds the balance after the first payment, so 60 payments read rows[59].
    return schedule.rows[static_cast<std::size_t>(months) - 1].balance;
}

BreakEven FindBreakEven(int a, const CostStream& costA, int b, const CostStream& costB) {
    BreakEven result{a, b, {}, {}, 0, {}};
    const std::size_t months = std::max(costA.payments.size(), costB.payments.size());
    // Entry m is the total after m payments, entry 0 being the closing costs alone. The shorter
    // loan's total stays level once its payments run out, so both lists have the same length.
    std::vector<Cents> totalA{costA.closing};
    std::vector<Cents> totalB{costB.closing};
    for (std::size_t m = 0; m < months; ++m) {
        totalA.push_back(totalA.back() + (m < costA.payments.size() ? costA.payments[m] : 0));
        totalB.push_back(totalB.back() + (m < costB.payments.size() ? costB.payments[m] : 0));
    }
    if (totalA.back() == totalB.back())
        return result;
    const bool aCheaper = totalA.back() < totalB.back();
    result.cheaper = aCheaper ? a : b;
    const std::vector<Cents>& low = aCheaper ? totalA : totalB;
    const std::vector<Cents>& high = aCheaper ? totalB : totalA;
    // Finds the entry after the last one where the cheaper loan is not yet strictly below. With
    // closing costs of 300 against 0 and ten payments of 100 against 150, the totals tie at 600
    // after... payment 6 (900 each), so the result is 7. The last entry is strictly lower, so the
    // result stays within the list.
    int from = 0;
    for (std::size_t m = 0; m < low.size(); ++m)
        if (low[m] >= high[m])
            from = static_cast<int>(m) + 1;
    result.month = from;
    const CostStream& cheap = aCheaper ? costA : costB;
    const CostStream& dear = aCheaper ? costB : costA;
    if (dear.monthly > cheap.monthly) {
        // In the same example the saving is 50 and months is 300 / 50 = 6. Months stays empty when
        // the cheaper loan has no extra closing costs to repay.
        result.saving = dear.monthly - cheap.monthly;
        if (cheap.closing > dear.closing)
            result.months = static_cast<double>(cheap.closing - dear.closing) /
                            static_cast<double>(result.saving);
    }
    return result;
}

ComparedLoan LoadComparedLoan(const std::string& fileName, const RegionalSettings& regional) {
    return Load(fileName, regional, 0);
}

ComparedLoan MakeComparedLoan(const LoanFile& file, const std::string& fileName,
                              const RegionalSettings& regional) {
    return Make(file, fileName, regional, 0);
}

Comparison CompareLoans(const std::vector<std::string>& files, const RegionalSettings& regional) {
    std::vector<ComparedLoan> loans;
    for (const std::string& file : files)
        loans.push_back(LoadComparedLoan(file, regional));
    return CompareLoans(std::move(loans));
}

Comparison CompareLoans(std::vector<ComparedLoan> loans) {
    Comparison comparison;
    comparison.loans = std::move(loans);
    const int count = static_cast<int>(comparison.loans.size());
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            comparison.breakEven.push_back(
                FindBreakEven(a, Costs(comparison.loans[static_cast<std::size_t>(a)]), b,
                              Costs(comparison.loans[static_cast<std::size_t>(b)])));
    for (int i = 0; i < count; ++i) {
        const ComparedLoan& loan = comparison.loans[static_cast<std::size_t>(i)];
        if (!loan.refinance)
            continue;
        const Cents oldMonthly = loan.oldPayments.empty() ? 0 : loan.oldPayments.front();
        // Index 0 stands for keeping the old loan, which has no closing costs left to pay, and 1
        // for the new loan. Month, saving and months are copied only if the new loan ends up
        // cheaper; otherwise, a tie included, they keep their empty values.
        const BreakEven found = FindBreakEven(0, {0, oldMonthly, loan.oldPayments}, 1, Costs(loan));
        RefinanceBreakEven refinance{i, {}, 0, {}};
        if (found.cheaper == 1) {
            refinance.month = found.month;
            refinance.saving = found.saving;
            refinance.months = found.months;
        }
        comparison.refinances.push_back(refinance);
    }
    return comparison;
}

} // namespace quorbel
