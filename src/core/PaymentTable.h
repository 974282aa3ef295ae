#pragma once
#include "Extended.h"
#include "Real48.h"
#include "Regional.h"
#include "Translate.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace quorbel {

inline constexpr int kGridColumns = 8;
inline constexpr int kGridRows = 12;
inline constexpr int kRateColumn = 4; // the entered rate
inline constexpr int kLoanRow = 6;    // the entered loan
// The corner as the command line's csv and json give it; the window and the text show it in
// the user's language.
//: The payment table's top left cell: loans down the side, rates along the top. Keep the
//: leading blank.
inline constexpr const char* kCornerLabel = QT_TRANSLATE_NOOP("PaymentTable", " Loan / Rate");

// The loan, term and rate the fields show at first; also what the table command and the
// settings file take when given none.
inline constexpr Extended kDesignLoan = 100000;
inline constexpr Extended kDesignTerm = 30;
inline constexpr Extended kDesignInterest = 8.75L;
// Loans and payments are shown in the currency format with these settings.
inline constexpr int kMoneyPrecision = 10;
inline constexpr int kMoneyDecimals = 2;

inline constexpr int kStepCount = 9;
inline constexpr int kDefaultStepIndex = 3;
extern const std::array<int, kStepCount> kLoanSteps;
// The step groups' captions; without their blanks they are the table command's texts.
extern const std::array<const char*, kStepCount> kLoanStepCaptions;
extern const std::array<Real48, kStepCount> kRateSteps;
extern const std::array<const char*, kStepCount> kRateStepCaptions;

// 1/1200 rounded to extended: monthly rate = annual percentage x this constant.
Extended MonthlyRateFactor();

// The loan, annual rate in percent and term in years last taken for a table.
struct LastValues {
    Real48 loan;
    Real48 interest;
    Real48 term;
};

struct TableInputs {
    Extended loan = kDesignLoan;
    Extended term = kDesignTerm;
    Extended interest = kDesignInterest;
    int loanStepIndex = kDefaultStepIndex;
    int rateStepIndex = kDefaultStepIndex;
};

// Receives the table's strings in the order they are made; a failure leaves exactly the
// cells written before it.
class GridSink {
public:
    virtual ~GridSink() = default;
    virtual void SetCell(int column, int row, const std::string& text) = 0;
    // Called with each payment just before its cell is written.
    virtual void SetPayment(int column, int row, Real48 payment) {
        (void)column;
        (void)row;
        (void)payment;
    }
};

// The whole number of years of a term: the term in the general format with 15 digits,
// read as a 32-bit whole number (EConvertError otherwise).
std::int32_t TermYears(Extended years, const RegionalSettings& regional);

// The number of months for a term in years: TermYears times 12 with 32-bit wrap-around.
std::int32_t TermMonths(Extended years, const RegionalSettings& regional);

// The monthly rate passed to the payment formula: the annual percentage times
// MonthlyRateFactor(), rounded to Real48.
Real48 MonthlyRate(Real48 annual);

// The month count, the loans of rows 1..11 and the annual rates of columns 1..7, each as
// the builder makes them. Sets `last`, when given, after the term has been read; raises
// as the builder's first steps do.
struct TableAxes {
    std::int32_t months = 0;
    std::array<Real48, 11> loans;
    std::array<Real48, 7> rates;
};
TableAxes MakeTableAxes(const TableInputs& inputs, const RegionalSettings& regional,
                        LastValues* last = nullptr);

// One payment of the table, or the math error that kept the arithmetic from working it out.
struct PaymentCell {
    Real48 payment;
    std::exception_ptr error;
};

// The payment table as numbers: what it was built from, its month count, the loans of rows
// 1..11, the annual rates of columns 1..7 and each payment with its own outcome. Row kLoanRow
// and column kRateColumn are the entered loan and rate. The grid, the chart and the windows
// that start from a cell read it; they format it themselves.
struct PaymentTable {
    TableInputs inputs;
    TableAxes axes;
    std::array<std::array<PaymentCell, 7>, 11> payments; // [loan][rate]

    // The cell of grid column 1..7 and row 1..11.
    const PaymentCell& At(int column, int row) const {
        return payments.at(static_cast<std::size_t>(row - 1))
            .at(static_cast<std::size_t>(column - 1));
    }
    Real48 Loan(int row) const { return axes.loans.at(static_cast<std::size_t>(row - 1)); }
    Real48 Rate(int column) const { return axes.rates.at(static_cast<std::size_t>(column - 1)); }
    // The payment of a cell; raises the cell's math error when it has none.
    Real48 Payment(int column, int row) const;
    // Raises the error of the first payment, in the builder's order, that has one.
    void RaiseFirstFailure() const;
};

// Works the table out. Sets `last`, when given, after the term has been read. Raises
// EConvertError for a term that is not a whole number and EMathError where the loans or
// rates cannot be formed; a payment that cannot be worked out keeps its error in its cell.
PaymentTable MakePaymentTable(const TableInputs& inputs, const RegionalSettings& regional,
                              LastValues* last = nullptr);

// Writes the table's display strings in the order the builder makes them: rate headings,
// loan headings, then payments column by column. Stops at the first payment that could not
// be worked out and raises its error, so the sink holds exactly the cells before it.
void WritePaymentTable(const PaymentTable& table, const RegionalSettings& regional, GridSink& sink);

// The display string of grid column 0..7 and row 0..11 as WritePaymentTable writes it; empty
// for the corner and for a payment that could not be worked out.
std::string PaymentTableText(const PaymentTable& table, int column, int row,
                             const RegionalSettings& regional);

// Makes the table and writes it: MakePaymentTable, then WritePaymentTable.
void BuildPaymentTable(const TableInputs& inputs, const RegionalSettings& regional,
                       LastValues& last, GridSink& sink);

// The grid's display strings, [row][column].
using GridCells = std::array<std::array<std::string, kGridColumns>, kGridRows>;

// A built table, every cell as the window shows it after a build, the corner as at start.
struct PaymentGrid {
    GridCells cells;
    std::array<std::array<Real48, 7>, 11> payments; // [loan][rate]
};
PaymentGrid BuildPaymentGrid(const TableInputs& inputs, const RegionalSettings& regional);

// The grid's strings of a whole table, the corner as at start or left empty.
GridCells PaymentTableCells(const PaymentTable& table, const RegionalSettings& regional,
                            bool corner = true);

// What the payment chart prints: the table on show (none: the grid is empty), whether the
// grid still shows its corner, and the values the three fields hold.
struct ChartSource {
    std::optional<PaymentTable> table;
    bool corner = true;
    Extended loan = 0;
    Extended interest = 0;
    Extended term = 0;
};

} // namespace quorbel
