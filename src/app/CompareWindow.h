#pragma once
#include "Compare.h"
#include "Preview.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace quorbel {

class TNumEdit;

// Two to four loans side by side: their figures with the lowest of each row marked, every
// pair's break-even, and a picture of their balances and costs over the years.
class TfrmCompare : public QWidget {
    Q_OBJECT
public:
    // A window on `loans` (none, or the entered loan), which then asks for loan files to
    // add to them; Print shows the comparison through `preview`.
    // A loan of the three terms typed, as the comparison takes it.
    static ComparedLoan TypedLoan(const QString& name, Extended loan, Extended years,
                                  Extended rate);

    static TfrmCompare* Open(std::vector<ComparedLoan> loans, QWidget* parent,
                             PreviewReport preview);

    explicit TfrmCompare(std::vector<ComparedLoan> loans, QWidget* parent = nullptr,
                         PreviewReport preview = {});

    // Adds the loan of a file; one that cannot be read, or a fifth, is reported and changes
    // nothing. False then.
    bool AddLoanFile(const QString& fileName);
    // Adds the loan of the typed fields as one more column; terms out of range, or a fifth
    // loan, are reported and change nothing. False then.
    bool AddTypedLoan();
    const Comparison& CurrentComparison() const { return comparison_; }
    // The table, the break-even lines and the picture as a PDF file; reports a file that
    // cannot be written.
    bool SavePdf(const QString& fileName);
    // Both sheets of the comparison as .ods when the name ends so, else as .xlsx; reports a
    // file that cannot be written.
    bool SaveSpreadsheet(const QString& fileName);

private:
    bool AddLoan(const std::function<ComparedLoan()>& make);
    void ShowComparison();
    void btnAddClick();
    void btnPdfClick();
    void btnPrintClick();
    void btnSheetClick();

    PreviewReport preview_;
    Comparison comparison_;
    QTableWidget* grdCompare = nullptr;
    QLabel* lblBreakEven = nullptr;
    QChartView* chtCompare = nullptr;
    QVBoxLayout* pictureLayout_ = nullptr;
    QPushButton* btnAdd = nullptr;
    TNumEdit* edtTypedLoan = nullptr;
    TNumEdit* edtTypedYears = nullptr;
    TNumEdit* edtTypedRate = nullptr;
    QPushButton* btnAddTyped = nullptr;
    int typed_ = 0;
    QPushButton* btnPdf = nullptr;
    QPushButton* btnSheet = nullptr;
    QPushButton* btnPrint = nullptr;
};

} // namespace quorbel
