/*
 * Builds and runs the window that sets loans side by side and saves or prints the result. Loans
 * from files and loans from typed terms both go through AddLoan, which makes the loan, recomputes
 * the comparison and calls ShowComparison. The shared state is comparison_: the table, break-even
 * lines, chart, PDF, spreadsheet and printed report are made from it. The constructor has to
 * create the widgets before its first ShowComparison, since that method fills them.
 */
#include "CompareWindow.h"

#include "BuildSettings.h"
#include "CompareCommand.h"
#include "CompareReport.h"
#include "Dialogs.h"
#include "ErrorDispatch.h"
#include "Messages.h"
#include "MoneyField.h"
#include "NumCtrl.h"
#include "NumberFormat.h"
#include "Parts.h"
#include "RegionalState.h"
#include "SaveFolder.h"
#include "SchedulePicture.h"
#include "SpreadsheetFile.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorbel {
namespace {

// AddLoan refuses at this number and ShowComparison disables the add buttons by it. The texts
// shown to the user say "four" in words and have to change with it.
constexpr std::size_t kMostLoans = 4;

// The part is loaded on first use and the static reference serves later calls. If loading throws,
// nothing is kept and the next call tries again.
const schedule_picture::Api& Picture() {
    static const schedule_picture::Api& api = *parts::Load<schedule_picture::Entry>(
        schedule_picture::kFileName, schedule_picture::kEntry)();
    return api;
}

// Year by year: the balance at the year's end and all paid so far, with the closing costs.
schedule_picture::ComparedYears Years(const ComparedLoan& loan) {
    schedule_picture::ComparedYears years{loan.name, {}, {}};
    Cents cost = loan.closingCosts;
    for (std::size_t m = 0; m < loan.monthlyCosts.size(); ++m) {
        cost += loan.monthlyCosts[m];
        // A point is taken after each twelfth month and after the last one, so a part year counts
        // too: 30 months give points at m = 11, 23 and 29. The schedule needs a row for each
        // monthly cost, as both are read at m.
        if ((m + 1) % 12 == 0 || m + 1 == loan.monthlyCosts.size()) {
            years.balance.push_back(loan.schedule.rows[m].balance);
            years.cost.push_back(cost);
        }
    }
    return years;
}

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A field of the typed loan's row, with its label.
TNumEdit* TypedField(QWidget* parent, QHBoxLayout* row, const QString& label, const char* name,
                     int decimals) {
    auto* field = new TNumEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setDecimals(decimals);
    field->setDigits(12);
    field->setNumericType(ntGeneral);
    field->setUseRounding(decimals == 0);
    field->setValidate(false);
    field->setTextAlignment(taRightJustify);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(field);
    row->addWidget(caption);
    row->addWidget(field);
    return field;
}

} // namespace

ComparedLoan TfrmCompare::TypedLoan(const QString& name, Extended loan, Extended years,
                                    Extended rate) {
    // The terms are stored as text in fixed United States format, whatever the user's region is;
    // Regional() goes to MakeComparedLoan alone.
    const RegionalSettings plain = RegionalSettings::UnitedStates();
    LoanFile typed;
    typed.name = name.toStdString();
    typed.Set("loan", FormatGeneral(loan, 15, plain));
    typed.Set("years", FormatGeneral(years, 15, plain));
    typed.Set("rate", FormatGeneral(rate, 15, plain));
    return MakeComparedLoan(typed, "", Regional());
}

TfrmCompare* TfrmCompare::Open(std::vector<ComparedLoan> loans, QWidget* parent,
                               PreviewReport preview) {
    auto* window = new TfrmCompare(std::move(loans), parent, std::move(preview));
    // The window deletes itself when closed, so the caller must not use the returned pointer after
    // that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    FitOnScreen(window);
    window->show();
    window->activateWindow();
    // Asked for once the window is visible, so the file dialog has its parent on screen. The
    // dialog is modal; cancelling it keeps the loans already given.
    window->btnAddClick();
    return window;
}

TfrmCompare::TfrmCompare(std::vector<ComparedLoan> loans, QWidget* parent, PreviewReport preview)
    : QWidget(parent, Qt::Window), preview_(std::move(preview)),
      comparison_(CompareLoans(std::move(loans))) {
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(tr("Compare Loans"));
    grdCompare = new QTableWidget(this);
    grdCompare->setObjectName(QStringLiteral("grdCompare"));
    grdCompare->setAccessibleName(tr("The loans compared"));
    grdCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCompare->setTabKeyNavigation(false);
    lblBreakEven = new QLabel(this);
    lblBreakEven->setObjectName(QStringLiteral("lblBreakEven"));
    lblBreakEven->setWordWrap(true);
    lblBreakEven->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the interaction flags, because QLabel chooses a focus policy of its own when those
    // change. StrongFocus lets Tab reach the text.
    lblBreakEven->setFocusPolicy(Qt::StrongFocus);
    lblBreakEven->setAccessibleName(tr("Break-even"));
    btnAdd = RowButton(this, tr("&Add Loan File ..."), "btnAdd",
                       errors::GuardedSlot(this, &TfrmCompare::btnAddClick));
    auto* typedRow = new QHBoxLayout;
    edtTypedLoan = NewMoneyField(this, QStringLiteral("edtTypedLoan"), tr("Loan"), 130);
    auto* loanLabel = new QLabel(tr("&Loan:"), this);
    loanLabel->setBuddy(edtTypedLoan);
    typedRow->addWidget(loanLabel);
    typedRow->addWidget(edtTypedLoan);
    edtTypedYears = TypedField(this, typedRow, tr("&Years:"), "edtTypedYears", 0);
    edtTypedYears->setAccessibleName(tr("Years"));
    edtTypedRate = TypedField(this, typedRow, tr("&Rate:"), "edtTypedRate", 3);
    edtTypedRate->setAccessibleName(tr("Rate"));
    btnAddTyped = new QPushButton(tr("Add &Typed Loan"), this);
    btnAddTyped->setObjectName(QStringLiteral("btnAddTyped"));
    connect(btnAddTyped, &QPushButton::clicked, this,
            errors::GuardedSlot(this, &TfrmCompare::AddTypedLoan));
    typedRow->addWidget(btnAddTyped);
    typedRow->addStretch(1);
    btnPdf = RowButton(this, tr("Save as P&DF ..."), "btnPdf",
                       errors::GuardedSlot(this, &TfrmCompare::btnPdfClick));
    btnSheet = RowButton(this, tr("Save as &Spreadsheet ..."), "btnSheet",
                         errors::GuardedSlot(this, &TfrmCompare::btnSheetClick));
    btnPrint = RowButton(this, tr("&Print ..."), "btnPrint",
                         errors::GuardedSlot(this, &TfrmCompare::btnPrintClick));
    btnPrint->setVisible(static_cast<bool>(preview_));
    pictureLayout_ = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdCompare, 1);
    layout->addWidget(lblBreakEven);
    layout->addLayout(pictureLayout_, 1);
    layout->addLayout(typedRow);
    layout->addLayout(WindowButtonRow(this, {btnAdd, btnPdf, btnSheet, btnPrint}));
    resize(760, 640);
    ShowComparison();
}

bool TfrmCompare::AddLoanFile(const QString& fileName) {
    // The file is read inside the function passed on, so AddLoan can refuse a fifth loan before
    // reading it and can report a load error.
    return AddLoan([&] { return LoadComparedLoan(fileName.toStdString(), Regional()); });
}

bool TfrmCompare::AddTypedLoan() {
    // The number moves on after a success alone: if "Typed loan 1" is refused for its terms, the
    // next try is "Typed loan 1" again.
    const QString name = tr("Typed loan %1").arg(typed_ + 1);
    if (!AddLoan([&] {
            return TypedLoan(name, edtTypedLoan->value(), edtTypedYears->value(),
                             edtTypedRate->value());
        }))
        return false;
    ++typed_;
    return true;
}

// Checks the limit, then works on a copy of the loans, so a make() that throws leaves comparison_
// and the window as they were. An Exception is shown and turned into false; other exception types
// pass to the caller.
bool TfrmCompare::AddLoan(const std::function<ComparedLoan()>& make) {
    if (comparison_.loans.size() >= kMostLoans) {
        messages::ShowInformation(tr("Up to four loans are compared at a time."));
        return false;
    }
    std::vector<ComparedLoan> loans = comparison_.loans;
    try {
        loans.push_back(make());
    } catch (const Exception& e) {
        messages::ShowInformation(FromUtf8(e.Message()));
        return false;
    }
    // Break-evens relate loans to one another, so the comparison is computed anew from the full
    // list.
    comparison_ = CompareLoans(std::move(loans));
    ShowComparison();
    return true;
}

void TfrmCompare::ShowComparison() {
    const RegionalSettings& regional = Regional();
    const auto& loans = comparison_.loans;
    // clear() drops items and headers but keeps the table's size, so the counts and both headers
    // are set again below.
    grdCompare->clear();
    grdCompare->setColumnCount(static_cast<int>(loans.size()));
    grdCompare->setRowCount(static_cast<int>(std::size(kCompareFigures)));
    QStringList names;
    for (const ComparedLoan& loan : loans)
        names << FromUtf8(loan.name);
    grdCompare->setHorizontalHeaderLabels(names);
    int row = 0;
    for (CompareFigure figure : kCompareFigures) {
        grdCompare->setVerticalHeaderItem(row, new QTableWidgetItem(FromUtf8(FigureName(figure))));
        // Cheapest returns a list of column numbers, so more than one cell of a row can be marked.
        const std::vector<int> cheapest = Cheapest(comparison_, figure);
        for (std::size_t c = 0; c < loans.size(); ++c) {
            const bool lowest =
                std::find(cheapest.begin(), cheapest.end(), static_cast<int>(c)) != cheapest.end();
            auto* item = new QTableWidgetItem(FromUtf8(FigureText(loans[c], figure, regional)) +
                                              (lowest ? QStringLiteral(" *") : QString()));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Besides the star and the bold type, the cell gets a description, so a screen reader
            // can tell the mark too.
            if (lowest) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setData(Qt::AccessibleDescriptionRole, tr("the lowest"));
            }
            grdCompare->setItem(row, static_cast<int>(c), item);
        }
        ++row;
    }
    grdCompare->resizeColumnsToContents();

    QStringList lines;
    if (loans.size() < 2)
        lines << tr("Add loan files to compare: two to four loans.");
    else
        lines << FromUtf8(Translate("Compare", "* the lowest"));
    for (const BreakEven& pair : comparison_.breakEven)
        lines << FromUtf8(BreakEvenText(comparison_, pair, regional));
    for (const RefinanceBreakEven& refinance : comparison_.refinances)
        lines << FromUtf8(RefinanceText(comparison_, refinance, regional));
    lblBreakEven->setText(lines.join(QLatin1Char('\n')));

    std::vector<schedule_picture::ComparedYears> years;
    for (const ComparedLoan& loan : loans)
        years.push_back(Years(loan));
    // The chart gets its data when it is made, so a new one replaces the old. Deleting a widget
    // also takes it out of its layout; otherwise the charts would pile up. On the first call the
    // pointer is null and delete does nothing.
    delete chtCompare;
    chtCompare = Picture().comparison(this, years);
    chtCompare->setObjectName(QStringLiteral("chtCompare"));
    chtCompare->setAccessibleName(tr("Balance and cumulative cost of each loan"));
    pictureLayout_->addWidget(chtCompare);
    // Adding needs room for one more loan; saving and printing need at least one. AddLoan still
    // checks the limit, since one file dialog can return more files than fit.
    btnAdd->setEnabled(loans.size() < kMostLoans);
    btnAddTyped->setEnabled(loans.size() < kMostLoans);
    btnPdf->setEnabled(!loans.empty());
    btnSheet->setEnabled(!loans.empty());
    btnPrint->setEnabled(!loans.empty());
}

void TfrmCompare::btnAddClick() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Add Loan Files"), SaveFolder(QStringLiteral("quorbel")),
        tr("Quorbel loans (*.quorbel);;All files (*)"));
    // Stops at the first file that fails, so the user gets one message: with three loans shown and
    // three files picked, the first is added, the second refused and the third not tried.
    for (const QString& file : files)
        if (!AddLoanFile(file))
            break;
}

bool TfrmCompare::SavePdf(const QString& fileName) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer, in that order, which completes the
        // PDF in the buffer before it is read below. The target file is not touched until then.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setTitle(windowTitle());
        writer.setCreator(QString::fromUtf8(build::ProductTitle));
        QPainter painter(&writer);
        const QRect page = painter.viewport();
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPointSizeF(8);
        painter.setFont(mono);
        const QString text = FromUtf8(RenderCompareText(comparison_, Regional()));
        QRect textArea = page;
        // Text goes above and the picture below. The division is in whole numbers: a height of
        // 1001 gives two halves of 500.
        textArea.setHeight(page.height() / 2);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        const QRect pictureArea(page.left(), page.top() + page.height() / 2, page.width(),
                                page.height() / 2);
        // The picture as the window shows it, scaled to its half of the page.
        chtCompare->render(&painter, QRectF(pictureArea));
    }
    QString reason;
    if (WholeFile::Write(fileName, buffer.data(), reason))
        return true;
    messages::ShowInformation(tr("The comparison could not be saved in %1:\n%2")
                                  .arg(QDir::toNativeSeparators(fileName), reason));
    return false;
}

void TfrmCompare::btnPdfClick() {
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save as PDF"),
        //: The file name the Save dialog offers: no characters a file name cannot hold.
        QDir(SaveFolder(QStringLiteral("pdf"))).filePath(tr("comparison.pdf")),
        tr("PDF files (*.pdf);;All files (*)"));
    // A cancelled dialog gives an empty name. The folder is remembered after a successful save
    // alone; SavePdf has already reported a failure.
    if (!fileName.isEmpty() && SavePdf(fileName))
        RememberSaveFolder(QStringLiteral("pdf"), fileName);
}

bool TfrmCompare::SaveSpreadsheet(const QString& fileName) {
    QString reason;
    // The workbook is passed as a function, so Write decides when it is built; the lambda reads
    // comparison_ at that moment.
    if (SpreadsheetFile::Write(
            fileName, [this] { return CompareWorkbook(comparison_, Regional()); }, reason))
        return true;
    messages::ShowInformation(tr("The comparison could not be saved in %1:\n%2")
                                  .arg(QDir::toNativeSeparators(fileName), reason));
    return false;
}

void TfrmCompare::btnSheetClick() {
    //: The file name the Save dialog offers: no characters a file name cannot hold.
    const QString fileName = SpreadsheetFile::AskName(this, tr("comparison.xlsx"));
    if (!fileName.isEmpty())
        SaveSpreadsheet(fileName);
}

void TfrmCompare::btnPrintClick() {
    // preview_ is empty when the constructor's default is used; the button is hidden then, and
    // this check covers a direct call.
    if (!preview_)
        return;
    // The report lives on this stack frame, so the preview function must be done with report.Rep
    // when it returns.
    TQRCompare report;
    report.SetComparison(comparison_);
    preview_(report.Rep, tr("Preparing Loan Comparison"));
}

} // namespace quorbel
