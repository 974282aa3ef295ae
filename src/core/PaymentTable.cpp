/*
 * Works out level payments for loans and rates around the entered ones and turns them into display
 * strings. The inputs first become the axes; each rate then gets one LevelPayment that is run over
 * the loans, and a math error there is kept in the cells it affects. It is raised when such a
 * cell's payment is asked for, which is how the writer stops at the first failing cell. The writer
 * sends its strings to a GridSink; the two recorders are sinks that fill arrays.
 */
#include "PaymentTable.h"

#include "Convert.h"
#include "Exceptions.h"
#include "NumberFormat.h"
#include "Payment.h"

#include <optional>

namespace quorbel {

const std::array<int, kStepCount> kLoanSteps = {100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000};
const std::array<const char*, kStepCount> kLoanStepCaptions = {
    " 100", " 250", " 500", " 1000", " 2000", " 2500", " 3000", " 4000", " 5000"};

// Runs parallel to kRateStepCaptions, picked by the same index. The step behind the caption ".333"
// is one third to Real48 precision, not 0.333, so three steps make a whole percent, up to
// rounding.
const std::array<Real48, kStepCount> kRateSteps = {
    Real48::FromBytes({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}), // 0.1
    Real48::FromBytes({0x7E, 0x00, 0x00, 0x00, 0x00, 0x00}), // 0.125
    Real48::FromBytes({0x7E, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}), // 0.2
    Real48::FromBytes({0x7F, 0x00, 0x00, 0x00, 0x00, 0x00}), // 0.25
    Real48::FromBytes({0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0x2A}), // one third
    Real48::FromBytes({0x7F, 0x00, 0x00, 0x00, 0x00, 0x40}), // 0.375
    Real48::FromBytes({0x80, 0x00, 0x00, 0x00, 0x00, 0x00}), // 0.5
    Real48::FromBytes({0x80, 0x00, 0x00, 0x00, 0x00, 0x40}), // 0.75
    Real48::FromBytes({0x81, 0x00, 0x00, 0x00, 0x00, 0x00}), // 1.0
};
const std::array<const char*, kStepCount> kRateStepCaptions = {
    "  .10", "  .125", "  .20", "  .25", "  .333", "  .375", "  .5", "  .75", " 1.0"};

Extended MonthlyRateFactor() {
    static const Extended c = static_cast<Extended>(1) / 1200;
    return c;
}

std::int32_t TermYears(Extended years, const RegionalSettings& regional) {
    // Going through text absorbs noise beyond 15 digits: 30.0000000000000001 reads as 30, while
    // 30.5 is rejected.
    return StrToInt(FormatGeneral(years, 15, regional));
}

// Unsigned multiplication keeps the overflow defined: 357913942 years make 4294967304, which wraps
// to 8 months.
std::int32_t TermMonths(Extended years, const RegionalSettings& regional) {
    const std::int32_t whole = TermYears(years, regional);
    // The month count wraps around like the 32-bit arithmetic it is.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(whole) * 12u);
}

namespace {

constexpr int kRatePrecision = 5;

// Each value is formed from the base, not from its neighbour, and rounded to Real48 once, so
// rounding does not build up along the axis.
Real48 Stepped(Real48 base, int k, Extended step) {
    return Real48::FromExtended(checked::Add(base.ToExtended(), checked::Mul(k, step)));
}

} // namespace

Real48 MonthlyRate(Real48 annual) {
    return Real48::FromExtended(checked::Mul(annual.ToExtended(), MonthlyRateFactor()));
}

TableAxes MakeTableAxes(const TableInputs& inputs, const RegionalSettings& regional,
                        LastValues* last) {
    TableAxes axes;
    const Real48 loan = Real48::FromExtended(inputs.loan);
    // Read before `last` is touched, so a term that is not a whole number leaves the previous
    // values in place.
    axes.months = TermMonths(inputs.term, regional);
    if (last) {
        last->loan = Real48::FromExtended(inputs.loan);
        last->interest = Real48::FromExtended(inputs.interest);
        last->term = Real48::FromExtended(inputs.term);
    }
    const Real48 rate = Real48::FromExtended(inputs.interest);
    // at() raises std::out_of_range for an index outside 0..8; `last` has already been set by
    // then.
    const Extended loanStep = kLoanSteps.at(static_cast<std::size_t>(inputs.loanStepIndex));
    const Extended rateStep =
        kRateSteps.at(static_cast<std::size_t>(inputs.rateStepIndex)).ToExtended();
    // The entered loan lands at index 5, grid row 6, without any arithmetic. With the defaults the
    // rows run from 95000 to 105000 in steps of 1000.
    for (int k = -5; k <= 5; ++k)
        axes.loans[static_cast<std::size_t>(k + 5)] = k == 0 ? loan : Stepped(loan, k, loanStep);
    // The entered rate lands at index 3, grid column 4; 8.75 with a step of 0.25 gives 8.00 to
    // 9.50.
    for (int k = -3; k <= 3; ++k)
        axes.rates[static_cast<std::size_t>(k + 3)] = k == 0 ? rate : Stepped(rate, k, rateStep);
    return axes;
}

Real48 PaymentTable::Payment(int column, int row) const {
    const PaymentCell& cell = At(column, row);
    if (cell.error)
        std::rethrow_exception(cell.error);
    return cell.payment;
}

void PaymentTable::RaiseFirstFailure() const {
    for (int column = 1; column < kGridColumns; ++column)
        for (int row = 1; row < kGridRows; ++row)
            Payment(column, row);
}

PaymentTable MakePaymentTable(const TableInputs& inputs, const RegionalSettings& regional,
                              LastValues* last) {
    PaymentTable table;
    table.inputs = inputs;
    table.axes = MakeTableAxes(inputs, regional, last);
    const TableAxes& axes = table.axes;
    for (std::size_t r = 0; r < axes.rates.size(); ++r) {
        // One payment per row; the rate's discount factor serves the whole column.
        std::optional<LevelPayment> level;
        // Set when the rate itself cannot be used: `level` is then empty and must not be
        // dereferenced, and the whole column shares this one error.
        std::exception_ptr columnError;
        try {
            level.emplace(axes.months, MonthlyRate(axes.rates[r]));
        } catch (const EMathError&) {
            columnError = std::current_exception();
        }
        for (std::size_t l = 0; l < axes.loans.size(); ++l) {
            PaymentCell& cell = table.payments[l][r];
            if (columnError) {
                cell.error = columnError;
                continue;
            }
            // Caught per loan, so one failing payment leaves the rest of the column usable.
            // Exceptions other than EMathError end the whole build.
            try {
                cell.payment = level->For(axes.loans[l]);
            } catch (const EMathError&) {
                cell.error = std::current_exception();
            }
        }
    }
    return table;
}

namespace {

// A rate heading and a loan or payment as the grid shows them, into `cell`.
const std::string& RateText(std::string& cell, Real48 rate, const RegionalSettings& regional) {
    // The returned reference is to the caller's string, so the text holds only until the next one
    // is written into it.
    cell.assign("  ");
    AppendGeneral(cell, rate.ToExtended(), kRatePrecision, regional);
    cell += regional.percentSuffix;
    return cell;
}

const std::string& MoneyText(std::string& cell, Real48 value, const RegionalSettings& regional) {
    cell.assign(" ");
    AppendCurrency(cell, value.ToExtended(), kMoneyPrecision, kMoneyDecimals, regional);
    return cell;
}

} // namespace

void WritePaymentTable(const PaymentTable& table, const RegionalSettings& regional,
                       GridSink& sink) {
    std::string cell;
    for (int column = 1; column < kGridColumns; ++column)
        sink.SetCell(column, 0, RateText(cell, table.Rate(column), regional));
    for (int row = 1; row < kGridRows; ++row)
        sink.SetCell(0, row, MoneyText(cell, table.Loan(row), regional));

    for (int column = 1; column < kGridColumns; ++column)
        for (int row = 1; row < kGridRows; ++row) {
            // Fetched before either sink call, so a stored error leaves neither a payment nor a
            // text for this cell.
            const Real48 payment = table.Payment(column, row);
            sink.SetPayment(column, row, payment);
            sink.SetCell(column, row, MoneyText(cell, payment, regional));
        }
}

std::string PaymentTableText(const PaymentTable& table, int column, int row,
                             const RegionalSettings& regional) {
    std::string cell;
    if (row == 0)
        return column == 0 ? cell : RateText(cell, table.Rate(column), regional);
    if (column == 0)
        return MoneyText(cell, table.Loan(row), regional);
    const PaymentCell& payment = table.At(column, row);
    return payment.error ? cell : MoneyText(cell, payment.payment, regional);
}

void BuildPaymentTable(const TableInputs& inputs, const RegionalSettings& regional,
                       LastValues& last, GridSink& sink) {
    WritePaymentTable(MakePaymentTable(inputs, regional, &last), regional, sink);
}

namespace {

struct GridRecorder : GridSink {
    PaymentGrid& grid;
    explicit GridRecorder(PaymentGrid& g) : grid(g) {}
    void SetCell(int column, int row, const std::string& text) override {
        grid.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    }
    void SetPayment(int column, int row, Real48 payment) override {
        // Payments have no heading row or column, so grid cell (1, 1) goes to payments[0][0].
        grid.payments[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
            payment;
    }
};

struct CellRecorder : GridSink {
    GridCells& cells;
    explicit CellRecorder(GridCells& c) : cells(c) {}
    void SetCell(int column, int row, const std::string& text) override {
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    }
};

} // namespace

GridCells PaymentTableCells(const PaymentTable& table, const RegionalSettings& regional,
                            bool corner) {
    GridCells cells;
    // The writer never sends cell (0, 0), so the corner set here stays.
    if (corner)
        cells[0][0] = kCornerLabel;
    CellRecorder recorder(cells);
    WritePaymentTable(table, regional, recorder);
    return cells;
}

PaymentGrid BuildPaymentGrid(const TableInputs& inputs, const RegionalSettings& regional) {
    PaymentGrid grid;
    grid.cells[0][0] = kCornerLabel;
    GridRecorder recorder(grid);
    // Needed by the call and dropped afterwards. A failed payment raises out of here, so no partly
    // filled grid is returned.
    LastValues last{};
    BuildPaymentTable(inputs, regional, last, recorder);
    return grid;
}

} // namespace quorbel
