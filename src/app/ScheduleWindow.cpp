#include "ScheduleWindow.h"

#include "Dialogs.h"
#include "Fonts.h"
#include "HelpCall.h"
#include "Messages.h"
#include "NumCtrl.h"
#include "NumberFormat.h"
#include "Parts.h"
#include "RegionalState.h"
#include "SaveFolder.h"
#include "ScheduleCommand.h"
#include "SchedulePicture.h"
#include "ScheduleReport.h"
#include "TextConvert.h"

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>

#include <functional>

namespace quorbel {
namespace {

const QString kTitle = QStringLiteral("Amortization Schedule");
// The help file's topic on this window.
constexpr int kHelpContext = 15;

QString Money(Cents amount) {
    return QString::fromStdString(FormatCents(amount, Regional()));
}

const schedule_picture::Api& Picture() {
    static const schedule_picture::Api& api = *parts::Load<schedule_picture::Entry>(
        schedule_picture::kFileName, schedule_picture::kEntry)();
    return api;
}

} // namespace

void ScheduleModel::SetSchedule(const Schedule& schedule, bool byYear) {
    beginResetModel();
    byYear_ = byYear;
    months_ = schedule.rows;
    years_ = schedule.ByYear();
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return static_cast<int>(byYear_ ? years_.size() : months_.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : byYear_ ? 5 : 6;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (byYear_) {
        const ScheduleYear& y = years_.at(row);
        const Cents amounts[] = {0, y.interest, y.principal, y.extra, y.balance};
        return index.column() == 0 ? QString::number(y.year) : Money(amounts[index.column()]);
    }
    const ScheduleRow& r = months_.at(row);
    const Cents amounts[] = {0, r.payment, r.interest, r.principal, r.extra, r.balance};
    return index.column() == 0 ? QString::number(r.month) : Money(amounts[index.column()]);
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList months = {"Month",     "Payment", "Interest",
                                       "Principal", "Extra",   "Balance"};
    static const QStringList years = {"Year", "Interest", "Principal", "Extra", "Balance"};
    return (byYear_ ? years : months).value(section);
}

TfrmSchedule* TfrmSchedule::Open(const TableInputs& table, int column, int row, QWidget* parent) {
    ScheduleInputs inputs;
    try {
        inputs = CellScheduleInputs(table, column, row, 0, Regional());
        MakeSchedule(inputs, Regional());
    } catch (const EScheduleError& e) {
        messages::ShowInformation(FromUtf8(e.Message()));
        return nullptr;
    }
    auto* window = new TfrmSchedule(inputs, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        window->move(parent->frameGeometry().center() - window->rect().center());
    FitOnScreen(window);
    window->show();
    window->activateWindow();
    return window;
}

TfrmSchedule::TfrmSchedule(const ScheduleInputs& inputs, QWidget* parent)
    : QWidget(parent, Qt::Window), inputs_(inputs) {
    setWindowTitle(kTitle);
    setFont(DesignFont(QStringLiteral("Arial"), 11));
    const RegionalSettings& regional = Regional();

    auto* top = new QGridLayout;
    const auto pair = [&](const QString& caption, const QString& value, int column) {
        top->addWidget(new QLabel(caption, this), 0, column);
        auto* label = new QLabel(value, this);
        label->setFont(DesignFont(QStringLiteral("Arial"), 11, true));
        top->addWidget(label, 1, column);
        return label;
    };
    lblLoan = pair(QStringLiteral("Loan"), Money(inputs.loan), 0);
    lblRate = pair(QStringLiteral("Rate"),
                   FromUtf8(FormatGeneral(inputs.rate.ToExtended(), 5, regional) + "%"), 1);
    lblTerm = pair(QStringLiteral("Term"), FromUtf8(PayoffTime(inputs.months)), 2);
    lblPayment = pair(QStringLiteral("Monthly payment"), Money(inputs.payment), 3);
    lblLoan->setObjectName(QStringLiteral("lblLoan"));
    lblRate->setObjectName(QStringLiteral("lblRate"));
    lblTerm->setObjectName(QStringLiteral("lblTerm"));
    lblPayment->setObjectName(QStringLiteral("lblPayment"));

    auto* extraLabel = new QLabel(QStringLiteral("E&xtra each month:"), this);
    edtExtra = new TNumEdit(this);
    edtExtra->setObjectName(QStringLiteral("edtExtra"));
    edtExtra->setDecimals(2);
    edtExtra->setDigits(12);
    edtExtra->setNumericType(ntCurrency);
    edtExtra->setUseRounding(true);
    edtExtra->setMax(static_cast<Extended>(kScheduleLimit - 1) / 100);
    edtExtra->setValidate(true);
    edtExtra->setTextAlignment(taRightJustify);
    edtExtra->setFixedWidth(schedule_geometry::amountFieldWidth);
    extraLabel->setBuddy(edtExtra);
    edtExtra->setAccessibleName(QStringLiteral("Extra each month"));
    connect(edtExtra, &TNumEdit::exited, this, &TfrmSchedule::Recalculate);

    rbByMonth = new QRadioButton(QStringLiteral("By &month"), this);
    rbByMonth->setObjectName(QStringLiteral("rbByMonth"));
    rbByYear = new QRadioButton(QStringLiteral("By &year"), this);
    rbByYear->setObjectName(QStringLiteral("rbByYear"));
    rbByMonth->setChecked(true);
    connect(rbByYear, &QRadioButton::toggled, this, &TfrmSchedule::ShowRows);

    auto* entry = new QHBoxLayout;
    entry->addWidget(extraLabel);
    entry->addWidget(edtExtra);
    entry->addSpacing(schedule_geometry::entrySpacing);
    entry->addWidget(rbByMonth);
    entry->addWidget(rbByYear);
    entry->addStretch();

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSavings = new QLabel(this);
    lblSavings->setObjectName(QStringLiteral("lblSavings"));

    model_ = new ScheduleModel(this);
    grdSchedule = new QTableView(this);
    grdSchedule->setObjectName(QStringLiteral("grdSchedule"));
    grdSchedule->setModel(model_);
    grdSchedule->verticalHeader()->hide();
    grdSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSchedule->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdSchedule->verticalHeader()->setDefaultSectionSize(schedule_geometry::rowHeight);
    // Tab goes on to the buttons instead of through every cell.
    grdSchedule->setTabKeyNavigation(false);
    grdSchedule->setAccessibleName(QStringLiteral("Schedule"));

    chtSchedule = Picture().create(this);
    chtSchedule->setObjectName(QStringLiteral("chtSchedule"));
    chtSchedule->setAccessibleName(QStringLiteral("Balance and yearly interest and principal"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(grdSchedule);
    splitter->addWidget(chtSchedule);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    btnSaveCsv = new QPushButton(QStringLiteral("Save as &CSV ..."), this);
    btnSaveCsv->setObjectName(QStringLiteral("btnSaveCsv"));
    connect(btnSaveCsv, &QPushButton::clicked, this, &TfrmSchedule::btnSaveCsvClick);
    btnPrint = new QPushButton(QStringLiteral("&Print ..."), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    connect(btnPrint, &QPushButton::clicked, this, &TfrmSchedule::btnPrintClick);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSaveCsv);
    buttons->addWidget(btnPrint);
    buttons->addStretch();
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(entry);
    layout->addWidget(lblSummary);
    layout->addWidget(lblSavings);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    resize(schedule_geometry::window);
    setMinimumSize(schedule_geometry::minimum);
    Recalculate();
}

void TfrmSchedule::SetExtra(Extended extra) {
    edtExtra->setValue(extra);
    Recalculate();
}

void TfrmSchedule::Recalculate() {
    ScheduleInputs inputs = inputs_;
    try {
        inputs.extra = DisplayedCents(edtExtra->value(), Regional());
        schedule_ = MakeSchedule(inputs, Regional());
    } catch (const EScheduleError& e) {
        // The field goes back to the amount the schedule shows.
        messages::ShowInformation(FromUtf8(e.Message()));
        edtExtra->setValue(static_cast<Extended>(schedule_.inputs.extra) / 100);
        return;
    }
    const std::vector<std::string> summary = ScheduleSummary(schedule_, Regional());
    lblSummary->setText(
        FromUtf8(summary[0] + "    " + summary[1] + "    " + summary[2] + "    " + summary[3]));
    lblSavings->setText(summary.size() > 4 ? FromUtf8(summary[4]) : QString());
    lblSavings->setVisible(summary.size() > 4);
    ShowRows();
    DrawPicture();
}

void TfrmSchedule::ShowRows() {
    model_->SetSchedule(schedule_, rbByYear->isChecked());
}

void TfrmSchedule::DrawPicture() {
    Picture().draw(chtSchedule, schedule_.ByYear(), schedule_.inputs.loan);
}

bool TfrmSchedule::SaveCsv(const QString& fileName) {
    const std::string text = RenderScheduleCsv(schedule_, rbByYear->isChecked());
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) ==
            static_cast<qint64>(text.size()) &&
        file.commit())
        return true;
    messages::ShowInformation(QStringLiteral("The schedule could not be saved in %1:\n%2")
                                  .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return false;
}

void TfrmSchedule::btnSaveCsvClick() {
    const QString fileName = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save as CSV"),
        QDir(SaveFolder(QStringLiteral("csv"))).filePath(QStringLiteral("schedule.csv")),
        QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (!fileName.isEmpty() && SaveCsv(fileName))
        RememberSaveFolder(QStringLiteral("csv"), fileName);
}

void TfrmSchedule::btnPrintClick() {
    QRPrinter().Title = QStringLiteral("Preparing Amortization Schedule");
    TQRSchedule report;
    report.SetSchedule(schedule_, rbByYear->isChecked());
    report.Rep.Preview();
}

bool TfrmSchedule::event(QEvent* event) {
    // F1 is this window's help, not the main window's shortcut to the contents.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TfrmSchedule::keyPressEvent(QKeyEvent* event) {
    // Enter takes the extra amount, as leaving the field does; Escape closes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (edtExtra->hasFocus())
            grdSchedule->setFocus(Qt::TabFocusReason);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        help::Call(help::HELP_CONTEXT, kHelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorbel
