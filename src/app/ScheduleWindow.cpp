#include "ScheduleWindow.h"

#include "Fonts.h"
#include "Messages.h"
#include "NumCtrl.h"
#include "NumberFormat.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QTableView>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quorbel {
namespace {

const QString kTitle = QStringLiteral("Amortization Schedule");

QString Money(Cents amount) {
    return QString::fromStdString(FormatCents(amount, Regional()));
}

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The top of a value axis: a round figure at or above the largest value.
qreal RoundUp(qreal value) {
    if (value <= 0)
        return 1;
    const qreal magnitude = std::pow(10.0, std::floor(std::log10(value)));
    for (const qreal step : {1.0, 1.2, 1.6, 2.0, 2.4, 3.0, 4.0, 5.0, 6.0, 8.0})
        if (step * magnitude >= value)
            return step * magnitude;
    return 10 * magnitude;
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

    auto* extraLabel = new QLabel(QStringLiteral("E&xtra each month:"), this);
    edtExtra = new TNumEdit(this);
    edtExtra->setDecimals(2);
    edtExtra->setDigits(12);
    edtExtra->setNumericType(ntCurrency);
    edtExtra->setUseRounding(true);
    edtExtra->setMax(static_cast<Extended>(kScheduleLimit - 1) / 100);
    edtExtra->setValidate(true);
    edtExtra->setTextAlignment(taRightJustify);
    edtExtra->setFixedWidth(120);
    extraLabel->setBuddy(edtExtra);
    connect(edtExtra, &TNumEdit::exited, this, &TfrmSchedule::Recalculate);

    rbByMonth = new QRadioButton(QStringLiteral("By &month"), this);
    rbByYear = new QRadioButton(QStringLiteral("By &year"), this);
    rbByMonth->setChecked(true);
    connect(rbByYear, &QRadioButton::toggled, this, &TfrmSchedule::ShowRows);

    auto* entry = new QHBoxLayout;
    entry->addWidget(extraLabel);
    entry->addWidget(edtExtra);
    entry->addSpacing(24);
    entry->addWidget(rbByMonth);
    entry->addWidget(rbByYear);
    entry->addStretch();

    lblSummary = new QLabel(this);
    lblSavings = new QLabel(this);

    model_ = new ScheduleModel(this);
    grdSchedule = new QTableView(this);
    grdSchedule->setModel(model_);
    grdSchedule->verticalHeader()->hide();
    grdSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSchedule->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdSchedule->verticalHeader()->setDefaultSectionSize(20);

    chart_ = new QChart;
    chart_->setTitle(QStringLiteral("Balance and each year's interest and principal"));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    yearSeries_ = new QStackedBarSeries(chart_);
    balanceSeries_ = new QLineSeries(chart_);
    balanceSeries_->setName(QStringLiteral("Balance"));
    balanceSeries_->setPen(QPen(QColor(200, 30, 30), 2));
    chart_->addSeries(yearSeries_);
    chart_->addSeries(balanceSeries_);
    // The bars stand on categories, which would label every year; the years are read
    // from a value axis over the same span, with a label every few years.
    yearAxis_ = new QBarCategoryAxis(chart_);
    yearAxis_->setVisible(false);
    yearScale_ = new QValueAxis(chart_);
    yearScale_->setTitleText(QStringLiteral("Year"));
    yearScale_->setLabelFormat(QStringLiteral("%d"));
    yearScale_->setTickType(QValueAxis::TicksDynamic);
    yearScale_->setTickAnchor(0);
    yearScale_->setGridLineVisible(false);
    paidAxis_ = new QValueAxis(chart_);
    paidAxis_->setTitleText(QStringLiteral("Paid in the year"));
    paidAxis_->setLabelFormat(QStringLiteral("%.0f"));
    balanceAxis_ = new QValueAxis(chart_);
    balanceAxis_->setTitleText(QStringLiteral("Balance"));
    balanceAxis_->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(yearAxis_, Qt::AlignBottom);
    chart_->addAxis(yearScale_, Qt::AlignBottom);
    chart_->addAxis(paidAxis_, Qt::AlignLeft);
    chart_->addAxis(balanceAxis_, Qt::AlignRight);
    yearSeries_->attachAxis(yearAxis_);
    yearSeries_->attachAxis(paidAxis_);
    balanceSeries_->attachAxis(yearScale_);
    balanceSeries_->attachAxis(balanceAxis_);
    chtSchedule = new QChartView(chart_, this);
    chtSchedule->setRenderHint(QPainter::Antialiasing);
    chtSchedule->setMinimumWidth(380);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(grdSchedule);
    splitter->addWidget(chtSchedule);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    btnSaveCsv = new QPushButton(QStringLiteral("Save as &CSV ..."), this);
    connect(btnSaveCsv, &QPushButton::clicked, this, &TfrmSchedule::btnSaveCsvClick);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSaveCsv);
    buttons->addStretch();
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(entry);
    layout->addWidget(lblSummary);
    layout->addWidget(lblSavings);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    resize(940, 600);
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
    const std::vector<ScheduleYear> years = schedule_.ByYear();
    QStringList categories;
    auto* interest = new QBarSet(QStringLiteral("Interest"));
    interest->setColor(QColor(240, 160, 40));
    auto* principal = new QBarSet(QStringLiteral("Principal"));
    principal->setColor(QColor(50, 110, 190));
    QList<QPointF> balance;
    qreal mostPaid = 0;
    for (std::size_t i = 0; i < years.size(); ++i) {
        categories << QString::number(years[i].year);
        interest->append(static_cast<qreal>(years[i].interest) / 100);
        principal->append(static_cast<qreal>(years[i].principal) / 100);
        balance << QPointF(years[i].year, static_cast<qreal>(years[i].balance) / 100);
        mostPaid =
            std::max(mostPaid, static_cast<qreal>(years[i].interest + years[i].principal) / 100);
    }
    yearSeries_->clear();
    yearSeries_->append({interest, principal});
    balanceSeries_->replace(balance);
    yearAxis_->setCategories(categories);
    const auto count = static_cast<qreal>(years.size());
    yearScale_->setRange(0.5, count + 0.5);
    yearScale_->setTickInterval(count > 40 ? 10 : count > 8 ? 5 : 1);
    paidAxis_->setRange(0, RoundUp(mostPaid));
    balanceAxis_->setRange(0, RoundUp(static_cast<qreal>(schedule_.inputs.loan) / 100));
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
        this, QStringLiteral("Save as CSV"), QStringLiteral("schedule.csv"),
        QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (!fileName.isEmpty())
        SaveCsv(fileName);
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
    QWidget::keyPressEvent(event);
}

} // namespace quorbel
