/*
 * Answers the command for an annual percentage rate, either from a file of dated flows or from a
 * loan described by the command's options. RunApr picks the source, computes the whole result
 * first, and only then writes it in the format asked for. Loans pass through MakeCommandLoanApr,
 * flow files through ReadFlows, ParseFlows and DatedApr. The text renderers follow the regional
 * settings, while CSV and JSON take none, so their output does not vary with them.
 */
#include "AprCommand.h"

#include "Money.h"
#include "NumberFormat.h"
#include "ScheduleCommand.h"
#include "Translate.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace quorbel {
namespace {

// A file of flows bigger than this is no transaction a lender has.
constexpr std::streamsize kFlowsLimit = 16 * 1024 * 1024;

// Opens in binary, so the bytes arrive as stored; ParseFlows trims the carriage returns itself.
std::string ReadFlows(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw EAprError(Arg(Translate("Apr", "Cannot read file %1"), {fileName}));
    // One byte more than the limit is asked for: receiving it proves the file too large without
    // reading the rest.
    std::string text(kFlowsLimit + 1, '\0');
    in.read(text.data(), kFlowsLimit + 1);
    // A file shorter than the buffer sets the end and fail flags in a normal read, so only `bad`
    // marks a real failure here.
    if (in.bad())
        throw EAprError(Arg(Translate("Apr", "Cannot read file %1"), {fileName}));
    // Cuts the zero bytes left after the part that was read; they would otherwise be parsed as a
    // row.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > static_cast<std::size_t>(kFlowsLimit))
        throw EAprError(Arg(Translate("Apr", "The file %1 is larger than 16 MB."), {fileName}));
    return text;
}

// Swaps only the decimal point, so with a comma as separator "4.174" becomes "4,174". Nothing is
// rounded or grouped, and text without a point comes back unchanged.
std::string Shown(const std::string& plain, const RegionalSettings& regional) {
    std::string text = plain;
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, regional.decimalSeparator);
    return text;
}

const char* MethodName(AprMethod method) {
    return method == AprMethod::Us ? "us" : "eu";
}

// Escapes nothing, so it suits only text without quotes or backslashes; the callers here pass
// fixed names, formatted rates and ISO dates.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Writes the value as a bare JSON number; amounts given to it are whole cents, so $12.50 appears
// as 1250.
std::string Field(const std::string& name, std::int64_t value) {
    return Quoted(name) + ":" + std::to_string(value);
}

// The rate's two texts, the method and its unit, for JSON.
std::string JsonRate(double apr, AprMethod method) {
    return Quoted("apr") + ":" + Quoted(AprText(apr)) + "," + Quoted("exact") + ":" +
           Quoted(ExactAprText(apr)) + "," + Quoted("method") + ":" + Quoted(MethodName(method));
}

// The total is worked out as financed plus charge. For flows the charge is paid less advanced, so
// the sum comes back to what was paid.
std::string MoneyLines(Cents financed, Cents charge, const RegionalSettings& regional) {
    return Arg(Translate("Apr", "Amount financed: %1"), {FormatCents(financed, regional)}) + "\n" +
           Arg(Translate("Apr", "Finance charge: %1"), {FormatCents(charge, regional)}) + "\n" +
           Arg(Translate("Apr", "Total of payments: %1"),
               {FormatCents(financed + charge, regional)}) +
           "\n";
}

struct FlowTotals {
    Cents advanced = 0;
    Cents paid = 0;
};

// Amounts carry no sign in a DatedFlow, so the kind decides which sum each one joins.
FlowTotals Totals(const std::vector<DatedFlow>& flows) {
    FlowTotals totals;
    for (const DatedFlow& flow : flows)
        (flow.advance ? totals.advanced : totals.paid) += flow.amount;
    return totals;
}

} // namespace

// The schedule has to come first, as the costs, the points and the rate are all worked out from
// it. Errors are not caught here; RunApr wraps the call in ReportingFailures.
CommandLoanApr MakeCommandLoanApr(const CommandLine& command, const RegionalSettings& regional) {
    CommandLoanApr loan;
    loan.schedule = CommandSchedule(command, regional);
    loan.costs = MakeCostSchedule(loan.schedule, CommandCosts(command, regional), regional);
    AprCharges charges;
    // Points are a percentage of the loan: 2 points on 10,000,000 cents make 200,000 cents. The
    // product is taken in long double and rounded once, halves away from zero.
    charges.points = static_cast<Cents>(
        std::llround(static_cast<long double>(loan.schedule.inputs.loan) * command.points / 100));
    charges.fees = TypedCents(command.fees, ".", regional);
    charges.funded = command.funded;
    loan.apr = MakeLoanApr(loan.schedule, loan.costs, charges, command.aprMethod);
    return loan;
}

// Returns 0 once an answer is written and 1 when a failure was reported on `err`. A flows file
// takes precedence: the loan's own options are then not looked at.
int RunApr(const CommandLine& command, const RegionalSettings& regional, std::ostream& out,
           std::ostream& err) {
    if (command.flowsFile) {
        FlowsApr flows{{}, command.unit, command.aprMethod, 0};
        if (ReportingFailures(
                [&] {
                    // Reading, parsing and solving share one closure, so a reported failure in any
                    // of them returns 1 before anything is written to `out`.
                    flows.flows = ParseFlows(ReadFlows(*command.flowsFile));
                    flows.apr = DatedApr(flows.flows, flows.unit, flows.method);
                },
                err))
            return 1;
        switch (command.format) {
        case TableFormat::Csv:
            out << RenderFlowsCsv(flows);
            break;
        case TableFormat::Json:
            out << RenderFlowsJson(flows);
            break;
        case TableFormat::Text:
            out << RenderFlowsText(flows, regional);
            break;
        }
        return 0;
    }
    // Declared outside the closure because the result is rendered after it; on a failure it is
    // dropped unused.
    CommandLoanApr loan;
    if (ReportingFailures([&] { loan = MakeCommandLoanApr(command, regional); }, err))
        return 1;
    switch (command.format) {
    case TableFormat::Csv:
        out << RenderLoanAprCsv(loan);
        break;
    case TableFormat::Json:
        out << RenderLoanAprJson(loan);
        break;
    case TableFormat::Text:
        out << RenderLoanAprText(loan, regional);
        break;
    }
    return 0;
}

// Gives the rate twice, to three decimals and, in brackets, to ten. The wording changes with the
// method because the two rates are different measures, one nominal and one effective.
std::string AprLine(double apr, AprMethod method, const RegionalSettings& regional) {
    return Arg(method == AprMethod::Us
                   ? Translate("Apr", "Annual percentage rate: %1% (%2), US actuarial method")
                   : Translate("Apr", "Annual percentage rate of charge: %1% (%2), EU method"),
               {Shown(AprText(apr), regional), Shown(ExactAprText(apr), regional)});
}

std::string FormatAprPercent(double apr, const RegionalSettings& regional) {
    return Shown(AprText(apr), regional) + "%";
}

// Returns lines without line ends, leaving the joining to the caller. The cost summary comes last
// and may add several lines.
std::vector<std::string> DisclosureLines(const Schedule& schedule, const CostSchedule& costs,
                                         const LoanApr& apr, const RegionalSettings& regional) {
    std::vector<std::string> lines = {
        Arg(Translate("Apr", "Loan amount: %1"), {FormatCents(schedule.inputs.loan, regional)}),
        Arg(Translate("Apr", "Amount financed: %1"), {FormatCents(apr.amountFinanced, regional)}),
        Arg(Translate("Apr", "Finance charge: %1"), {FormatCents(apr.financeCharge, regional)}),
        AprLine(apr.apr, apr.method, regional)};
    for (const std::string& item : CostSummary(schedule, costs, regional))
        lines.push_back(item);
    return lines;
}

std::string RenderLoanAprText(const CommandLoanApr& loan, const RegionalSettings& regional) {
    const LoanApr& a = loan.apr;
    std::string text = ScheduleHeading(loan.schedule, regional) + "\n\n" +
                       AprLine(a.apr, a.method, regional) + "\n" +
                       MoneyLines(a.amountFinanced, a.financeCharge, regional);
    // Prepaid amounts are shown only when above 0, unlike in CSV and JSON, where the fields are
    // present even at 0. The interest line is worded as a part of the prepaid line before it.
    if (a.prepaid > 0)
        text += Arg(Translate("Apr", "Prepaid finance charges: %1"),
                    {FormatCents(a.prepaid, regional)}) +
                "\n";
    if (a.prepaidInterest > 0)
        text += Arg(Translate("Apr", "Of them interest before the first period: %1"),
                    {FormatCents(a.prepaidInterest, regional)}) +
                "\n";
    text += "\n";
    for (const PaymentGroup& group : a.payments)
        text += Arg(group.count == 1 ? Translate("Apr", "%1 payment of %2, payment %3")
                                     : Translate("Apr", "%1 payments of %2 from payment %3"),
                    {std::to_string(group.count), FormatCents(group.amount, regional),
                     std::to_string(group.first)}) +
                "\n";
    for (const std::string& item : CostSummary(loan.schedule, loan.costs, regional))
        text += item + "\n";
    return text;
}

// Writes name,value lines, a blank line, then a second table of payment groups with its own
// heading, so a reader has to split at the blank line. Names and order are what scripts depend on.
std::string RenderLoanAprCsv(const CommandLoanApr& loan) {
    const LoanApr& a = loan.apr;
    std::string text = "apr," + AprText(a.apr) + "\nexact," + ExactAprText(a.apr) + "\nmethod," +
                       MethodName(a.method) + "\nloan," + PlainCents(loan.schedule.inputs.loan) +
                       "\namount_financed," + PlainCents(a.amountFinanced) + "\nfinance_charge," +
                       PlainCents(a.financeCharge) + "\ntotal_of_payments," +
                       PlainCents(a.totalOfPayments) + "\nprepaid," + PlainCents(a.prepaid) +
                       "\nprepaid_interest," + PlainCents(a.prepaidInterest) + "\nmi_payments," +
                       std::to_string(a.miPayments) + "\n\ncount,amount,first\n";
    for (const PaymentGroup& group : a.payments)
        text += std::to_string(group.count) + "," + PlainCents(group.amount) + "," +
                std::to_string(group.first) + "\n";
    return text;
}

// Rates go out as strings, which keeps their trailing zeros ("4.170"), while amounts and counts go
// out as numbers.
std::string RenderLoanAprJson(const CommandLoanApr& loan) {
    const LoanApr& a = loan.apr;
    std::string text =
        "{" + JsonRate(a.apr, a.method) + "," + Field("loan", loan.schedule.inputs.loan) + "," +
        Field("amount_financed", a.amountFinanced) + "," +
        Field("finance_charge", a.financeCharge) + "," +
        Field("total_of_payments", a.totalOfPayments) + "," + Field("prepaid", a.prepaid) + "," +
        Field("prepaid_interest", a.prepaidInterest) + "," + Field("mi_payments", a.miPayments) +
        ",\n\"payments\":[";
    // The comma is put before each element but the first, so none trails the last, and an empty
    // list still closes as valid JSON.
    for (std::size_t g = 0; g < a.payments.size(); ++g)
        text += (g ? ",\n  {" : "\n  {") + Field("count", a.payments[g].count) + "," +
                Field("amount", a.payments[g].amount) + "," + Field("first", a.payments[g].first) +
                "}";
    return text + "\n]}\n";
}

// Advances of 1,000.00 and payments of 1,050.00 give a finance charge of 50.00. DatedApr refuses
// flows that pay back less than was advanced, so the charge of a computed result is not negative.
std::string RenderFlowsText(const FlowsApr& flows, const RegionalSettings& regional) {
    const FlowTotals totals = Totals(flows.flows);
    return AprLine(flows.apr, flows.method, regional) + "\n" +
           Arg(Translate("Apr", "Unit period: %1"), {UnitPeriodName(flows.unit)}) + "\n" +
           MoneyLines(totals.advanced, totals.paid - totals.advanced, regional);
}

// Holds the totals only; the single payments are listed in the JSON form.
std::string RenderFlowsCsv(const FlowsApr& flows) {
    const FlowTotals totals = Totals(flows.flows);
    return "apr," + AprText(flows.apr) + "\nexact," + ExactAprText(flows.apr) + "\nmethod," +
           MethodName(flows.method) + "\nunit," + UnitPeriodName(flows.unit) +
           "\namount_financed," + PlainCents(totals.advanced) + "\nfinance_charge," +
           PlainCents(totals.paid - totals.advanced) + "\n";
}

std::string RenderFlowsJson(const FlowsApr& flows) {
    const FlowTotals totals = Totals(flows.flows);
    std::string text = "{" + JsonRate(flows.apr, flows.method) + "," + Quoted("unit") + ":" +
                       Quoted(UnitPeriodName(flows.unit)) + "," +
                       Field("amount_financed", totals.advanced) + "," +
                       Field("finance_charge", totals.paid - totals.advanced) + ",\n\"payments\":[";
    // Advances are skipped in the loop, so the position in the list cannot tell whether a comma is
    // due; this flag records whether a payment has been written. Payments keep the order of the
    // file's rows.
    bool first = true;
    for (const DatedFlow& flow : flows.flows) {
        if (flow.advance)
            continue;
        text += (first ? "\n  {" : ",\n  {") + Quoted("date") + ":" + Quoted(IsoDate(flow.date)) +
                "," + Field("amount", flow.amount) + "}";
        first = false;
    }
    return text + "\n]}\n";
}

} // namespace quorbel
