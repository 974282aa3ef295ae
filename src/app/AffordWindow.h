#pragma once
#include "Afford.h"
#include "PaymentTable.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quorbel {

class TNumEdit;

// What a monthly budget buys: the largest loan for the main window's term and rate, shown
// large, and the loans for five terms and the table's seven rates. With a gross income the
// budget is what a lender's rule allows of it after other debts; a typed payment may be of
// any frequency, on a rate compounded in any of the conventions. "Use This Loan" hands the
// loan to the main window.
class TfrmAfford : public QWidget {
    Q_OBJECT
public:
    // `table` gives the term, rate and steps; `useLoan` takes the loan as the Loan field's value.
    TfrmAfford(const TableInputs& table, Extended budget, std::function<void(Extended)> useLoan,
               QWidget* parent);

    // Opens the window for the main window's inputs, its budget the payment of their
    // entered cell (none when that has none).
    static TfrmAfford* Open(const TableInputs& table, std::function<void(Extended)> useLoan,
                            QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Recalculate();
    void btnUseClick();

    TableInputs table_;
    std::function<void(Extended)> useLoan_;
    std::optional<Affordability> answer_;

    QLabel* lblBudget = nullptr;
    TNumEdit* edtBudget = nullptr;
    TNumEdit* edtIncome = nullptr;
    TNumEdit* edtDebts = nullptr;
    QLineEdit* edtRule = nullptr;
    TNumEdit* edtTax = nullptr;
    TNumEdit* edtInsurance = nullptr;
    TNumEdit* edtHoa = nullptr;
    TNumEdit* edtMi = nullptr;
    QComboBox* cmbFrequency = nullptr;
    QComboBox* cmbCompounding = nullptr;
    QLabel* lblLoan = nullptr;
    QLabel* lblAnswer = nullptr;
    QTableWidget* grdAfford = nullptr;
    QPushButton* btnUse = nullptr;
};

} // namespace quorbel
