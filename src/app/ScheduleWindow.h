#pragma once
#include "Costs.h"
#include "LoanApr.h"
#include "PaymentTable.h"
#include "Preview.h"
#include "Schedule.h"
#include "ScheduleColumns.h"

#include <QAbstractTableModel>
#include <QSize>
#include <QWidget>

#include <functional>

class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTableView;

namespace quorbel {

class TNumEdit;
namespace schedule_picture {
struct Api;
}

// The schedule window's design sizes, in design pixels; the rest follows its layouts.
namespace schedule_geometry {
inline constexpr QSize window{1040, 600};
// Small enough for a 1280 x 1024 screen at twice the size, large enough to read the table
// and the picture.
inline constexpr QSize minimum{600, 420};
inline constexpr int amountFieldWidth = 120;
// The fields of the costs of owning, narrower so that four go in a line.
inline constexpr int costFieldWidth = 100;
// Between the extra amount and the choice of months or years.
inline constexpr int entrySpacing = 24;
inline constexpr int rowHeight = 20;
} // namespace schedule_geometry

// The schedule's rows as the window's table shows them: by month or by year, amounts in
// the regional currency form.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // With `costs`, the rows have their escrow, mortgage insurance and total.
    void SetSchedule(const Schedule& schedule, bool byYear, const CostSchedule* costs = nullptr);
    bool ByYear() const { return byYear_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ScheduleLine> lines_;
    std::vector<ScheduleColumn> columns_;
    bool byYear_ = false;
};

// The amortization schedule of one table cell: its inputs and APR, an extra amount paid each
// month, the month of the first payment, one-time payments, the costs of owning (points,
// fees, tax, insurance, HOA dues, mortgage insurance), the summary, the rows by month or by
// year, and a picture of the balance and of each year's interest and principal.
class TfrmSchedule : public QWidget {
    Q_OBJECT
public:
    // Opens the window of a cell of the table; its Print shows the report through `preview`.
    // A cell that makes no schedule gets its message instead; math errors reach the caller.
    static TfrmSchedule* Open(const PaymentTable& table, int column, int row, QWidget* parent,
                              PreviewReport preview);

    TfrmSchedule(const LoanTerms& inputs, QWidget* parent, PreviewReport preview = {});

    const Schedule& CurrentSchedule() const { return schedule_; }
    // The costs of owning when any are given, and the loan's APR when it can be found.
    const std::optional<CostSchedule>& CurrentCosts() const { return costs_; }
    const std::optional<LoanApr>& CurrentApr() const { return apr_; }
    // Takes a new extra amount, as leaving the field does.
    void SetExtra(Extended extra);
    // Writes the rows in the view shown; reports a file that cannot be written.
    bool SaveCsv(const QString& fileName);
    // The schedule as shown as a spreadsheet: .ods for a name ending so, .xlsx otherwise.
    // False, with the message shown, when it cannot be written.
    bool SaveSpreadsheet(const QString& fileName);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // False, with the message shown, when the inputs make no schedule.
    bool Recalculate();
    // The APR, the costs of owning and their summary for the schedule made.
    void ShowCosts();
    QGroupBox* MakeTermsSection(const LoanTerms& inputs);
    // The section's terms on the inputs, when it is switched on.
    void ApplyTerms(LoanTerms& inputs) const;
    void TermsChanged();
    void AddRateChange();
    void RemoveRateChange();
    void ShowRateChanges();
    // The day of the payment the rate change is entered for.
    void ShowRateChangeDay();
    void AddLump();
    // Enter in the one-time payment's month or amount.
    void EnterLump();
    void RemoveLump();
    void ShowLumps();
    void ShowRows();
    // The picture in place of its stand-in, drawn: its part and Qt Charts load once the window
    // has painted, so that the first window opens without waiting for them.
    void MakePicture();
    void DrawPicture();
    void btnSaveCsvClick();
    void btnSaveSheetClick();
    // The schedule as a report in the print preview, by month or by year as shown.
    void btnPrintClick();

    QLabel* lblLoan = nullptr;
    QLabel* lblRate = nullptr;
    QLabel* lblTerm = nullptr;
    QLabel* lblPayment = nullptr;
    QLabel* lblApr = nullptr;
    TNumEdit* edtExtra = nullptr;
    QLabel* lblSummary = nullptr;
    QLabel* lblSavings = nullptr;
    QRadioButton* rbByMonth = nullptr;
    QRadioButton* rbByYear = nullptr;
    QTableView* grdSchedule = nullptr;
    QChartView* chtSchedule = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* pictureSlot_ = nullptr;
    bool picturePending_ = false;
    QPushButton* btnSaveCsv = nullptr;
    QPushButton* btnSaveSheet = nullptr;
    QPushButton* btnPrint = nullptr;
    QDateEdit* edtStart = nullptr;
    QSpinBox* spnStartDay = nullptr;
    QListWidget* lstLumps = nullptr;
    QSpinBox* spnLumpMonth = nullptr;
    TNumEdit* edtLump = nullptr;
    QPushButton* btnAddLump = nullptr;
    QPushButton* btnRemoveLump = nullptr;
    // Checked, it shows the fields and the costs count; the APR is shown either way.
    QGroupBox* grpCosts = nullptr;
    // The loan's terms beyond the table's: frequency, compounding, structure, rate changes.
    QGroupBox* grpTerms = nullptr;
    QComboBox* cmbFrequency = nullptr;
    QComboBox* cmbCompounding = nullptr;
    QSpinBox* spnInterestOnly = nullptr;
    QSpinBox* spnBalloon = nullptr;
    QSpinBox* spnFixed = nullptr;
    TNumEdit* edtChosen = nullptr;
    QCheckBox* chkRecast = nullptr;
    TNumEdit* edtInitialRepayment = nullptr;
    QSpinBox* spnRateChangeAt = nullptr;
    QDateEdit* edtRateChangeOn = nullptr;
    TNumEdit* edtRateChange = nullptr;
    QPushButton* btnAddRateChange = nullptr;
    QPushButton* btnRemoveRateChange = nullptr;
    QListWidget* lstRateChanges = nullptr;
    QCheckBox* chkKeepPayment = nullptr;
    QWidget* costFields_ = nullptr;
    TNumEdit* edtPoints = nullptr;
    TNumEdit* edtFees = nullptr;
    TNumEdit* edtTax = nullptr;
    TNumEdit* edtInsurance = nullptr;
    TNumEdit* edtHoa = nullptr;
    TNumEdit* edtMi = nullptr;
    TNumEdit* edtPrice = nullptr;
    QSpinBox* spnMiMonths = nullptr;
    QCheckBox* chkFunded = nullptr;
    QDateEdit* edtFunded = nullptr;
    QCheckBox* chkEuMethod = nullptr;
    QLabel* lblCosts = nullptr;

    PreviewReport preview_;
    LoanTerms inputs_;
    std::vector<Lump> lumps_;
    std::vector<RateChange> rateChanges_;
    Schedule schedule_;
    std::optional<CostSchedule> costs_;
    std::optional<LoanApr> apr_;
    ScheduleModel* model_ = nullptr;
};

} // namespace quorbel
