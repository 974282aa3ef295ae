/*
 * Shows one loan's payment schedule in a window of its own and works it out again whenever a field
 * changes. Open tries the terms first and builds the window only when they yield a schedule. From
 * then on Recalculate copies inputs_, adds what the fields, lumps_ and rateChanges_ hold, and puts
 * the result in schedule_. ShowCosts then derives costs_ and apr_ from it, and ShowRows hands the
 * lot to the table's model. The lists of one-time payments and rate changes word their entries
 * from schedule_, so they are refilled after a recalculation, not before. The chart joins after
 * the first paint and is redrawn from schedule_.
 */
#include "ScheduleWindow.h"

#include "AprCommand.h"
#include "Dialogs.h"
#include "ErrorDispatch.h"
#include "FocusFrame.h"
#include "Fonts.h"
#include "Messages.h"
#include "Money.h"
#include "MoneyField.h"
#include "NumCtrl.h"
#include "NumberFormat.h"
#include "Palette.h"
#include "Parts.h"
#include "RegionalState.h"
#include "SaveFolder.h"
#include "ScheduleCommand.h"
#include "SchedulePicture.h"
#include "ScheduleReport.h"
#include "SpreadsheetFile.h"
#include "TermsBoxes.h"
#include "TextConvert.h"
#include "WholeFile.h"
#include "WindowPlacement.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <utility>

namespace quorbel {
namespace {

// Only marked for translation here, in the context of TfrmSchedule; the constructor's tr(kTitle)
// looks the text up when a window is built, in the language then in use.
const char* const kTitle = QT_TRANSLATE_NOOP("quorbel::TfrmSchedule", "Amortization Schedule");
// The help file's topic on this window.
constexpr int kHelpContext = 15;

QString Money(Cents amount) {
    return QString::fromStdString(FormatCents(amount, Regional()));
}

// The static is set up by the first call, which loads the part and calls its entry point; later
// calls reuse the same table of functions. Should the set-up throw, the static stays unset and the
// next call tries again. Call this only where the chart is really needed, since the call itself
// brings in Qt Charts.
const schedule_picture::Api& Picture() {
    static const schedule_picture::Api& api = *parts::Load<schedule_picture::Entry>(
        schedule_picture::kFileName, schedule_picture::kEntry)();
    return api;
}

QDate ToQDate(Date day) {
    return QDate(day.year, day.month, day.day);
}

Date FromQDate(const QDate& day) {
    return {day.year(), day.month(), day.day()};
}

// The date format is read from the regional settings once, when the field is made.
QDateEdit* NewDayField(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* field = new QDateEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setDisplayFormat(FromUtf8(DayPattern(Regional())));
    return field;
}

} // namespace

// Lines and columns are made from the same three arguments inside one model reset, because a
// change of view or costs can alter both counts and data() pairs a line with a column by position.
// Setting only one of them, or setting them outside the reset, would let the view ask for cells
// that no longer match. A null `costs` stands for a schedule without ownership costs.
void ScheduleModel::SetSchedule(const Schedule& schedule, bool byYear, const CostSchedule* costs) {
    beginResetModel();
    byYear_ = byYear;
    lines_ = ScheduleLines(schedule, byYear, costs);
    columns_ = ScheduleColumns(schedule, byYear, costs);
    endResetModel();
}

// Only the invisible root has rows: a valid parent is a cell, and cells of a table have no
// children. columnCount follows the same rule.
int ScheduleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// The text is made anew at each request from the line, the column and the current regional
// settings, so no formatted string is stored. Both lookups use at(), which throws on a position
// outside the lists instead of reading past them.
QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return FromUtf8(CellText(lines_.at(static_cast<std::size_t>(index.row())),
                             columns_.at(static_cast<std::size_t>(index.column())), kShownCells,
                             Regional()));
}

// Row headings, other roles and sections past the last column go to the base class. byYear_ is
// passed on because a heading can depend on whether the lines are months or years.
QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole ||
        section >= static_cast<int>(columns_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    return FromUtf8(ColumnHeading(columns_[static_cast<std::size_t>(section)], byYear_));
}

// MakeSchedule runs here only as a trial and its result is dropped: terms that yield no schedule
// end in a message and a null result before any window exists. Callers must therefore expect null.
// A window that does open deletes itself when closed, so the returned pointer is good only until
// then.
TfrmSchedule* TfrmSchedule::Open(const PaymentTable& table, int column, int row, QWidget* parent,
                                 PreviewReport preview) {
    LoanTerms inputs;
    try {
        inputs = CellScheduleInputs(table, column, row, 0, Regional());
        MakeSchedule(inputs, Regional());
    } catch (const EScheduleError& e) {
        messages::ShowInformation(FromUtf8(e.Message()));
        return nullptr;
    }
    auto* window = new TfrmSchedule(inputs, parent, std::move(preview));
    window->setAttribute(Qt::WA_DeleteOnClose);
    PlaceCascaded(window, parent);
    FitOnScreen(window);
    window->show();
    window->activateWindow();
    return window;
}

// Fields get their starting values before their signals are connected, and the slots run for the
// first time at the very end. This order matters: Recalculate and the methods it calls read nearly
// every field, and ShowRows needs model_ and grdSchedule, which are made late in this constructor.
TfrmSchedule::TfrmSchedule(const LoanTerms& inputs, QWidget* parent, PreviewReport preview)
    : QWidget(parent, Qt::Window), preview_(std::move(preview)), inputs_(inputs) {
    const RegionalSettings& regional = Regional();
    setWindowTitle(tr(kTitle) + QStringLiteral(" - ") + FromUtf8(ScheduleTitle(inputs, regional)));
    setFont(DesignFont(QStringLiteral("Arial"), 11));

    auto* top = new QGridLayout;
    // Puts a caption in row 0 and its value in bold below it in row 1, and returns the value's
    // label so that it can be named and updated later.
    const auto pair = [&](const QString& caption, const QString& value, int column) {
        top->addWidget(new QLabel(caption, this), 0, column);
        auto* label = new QLabel(value, this);
        label->setFont(DesignFont(QStringLiteral("Arial"), 11, true));
        top->addWidget(label, 1, column);
        return label;
    };
    lblLoan = pair(tr("Loan"), Money(inputs.loan), 0);
    lblRate = pair(tr("Rate"), FromUtf8(FormatPercent(inputs.rate.ToExtended(), 5, regional)), 1);
    lblTerm = pair(tr("Term"), FromUtf8(PaymentsTime(inputs.periods, PaymentsPerYear(inputs))), 2);
    lblPayment = pair(tr("Monthly payment"), Money(inputs.payment), 3);
    lblLoan->setObjectName(QStringLiteral("lblLoan"));
    lblRate->setObjectName(QStringLiteral("lblRate"));
    lblTerm->setObjectName(QStringLiteral("lblTerm"));
    lblPayment->setObjectName(QStringLiteral("lblPayment"));
    // Empty for now, since the APR is known only after ShowCosts has run.
    lblApr = pair(tr("APR"), QString(), 4);
    lblApr->setObjectName(QStringLiteral("lblApr"));

    auto* extraLabel = new QLabel(tr("E&xtra each month:"), this);
    edtExtra = NewMoneyField(this, QStringLiteral("edtExtra"), tr("Extra each month"),
                             schedule_geometry::amountFieldWidth);
    extraLabel->setBuddy(edtExtra);
    connect(edtExtra, &TNumEdit::exited, this,
            errors::GuardedSlot(this, &TfrmSchedule::Recalculate));

    rbByMonth = new QRadioButton(tr("By &month"), this);
    rbByMonth->setObjectName(QStringLiteral("rbByMonth"));
    rbByYear = new QRadioButton(tr("By &year"), this);
    rbByYear->setObjectName(QStringLiteral("rbByYear"));
    rbByMonth->setChecked(true);
    for (QRadioButton* button : {rbByMonth, rbByYear})
        KeepIndicatorsVisible(button);
    // One connection serves both buttons: they exclude each other, so choosing either one toggles
    // rbByYear exactly once. Connecting rbByMonth as well would fill the table twice for each
    // change.
    connect(rbByYear, &QRadioButton::toggled, this,
            errors::GuardedSlot(this, &TfrmSchedule::ShowRows));

    auto* entry = new QHBoxLayout;
    entry->addWidget(extraLabel);
    entry->addWidget(edtExtra);
    entry->addSpacing(schedule_geometry::entrySpacing);
    entry->addWidget(rbByMonth);
    entry->addWidget(rbByYear);
    entry->addStretch();

    auto* startLabel = new QLabel(tr("&First payment:"), this);
    edtStart = new QDateEdit(this);
    edtStart->setObjectName(QStringLiteral("edtStart"));
    edtStart->setAccessibleName(tr("Month of the first payment"));
    edtStart->setDisplayFormat(FromUtf8(YearMonthPattern(regional)));
    // The first payment starts out in the month after today's. The field shows only year and
    // month, so the day is set to 1: opened on 31 January, addMonths gives the last day of
    // February and the field holds 1 February.
    const QDate next = QDate::currentDate().addMonths(1);
    edtStart->setDate(QDate(next.year(), next.month(), 1));
    startLabel->setBuddy(edtStart);
    // The day in that month; none dates the payments by month alone.
    auto* dayLabel = new QLabel(tr("on day"), this);
    spnStartDay = new QSpinBox(this);
    spnStartDay->setObjectName(QStringLiteral("spnStartDay"));
    spnStartDay->setAccessibleName(tr("Day of the month of the first payment"));
    // The lowest value carries the special text, so 0 is shown as "none" and reaches the schedule
    // as startDay 0.
    spnStartDay->setRange(0, 31);
    spnStartDay->setSpecialValueText(tr("none"));
    // Without this, typing 15 would recalculate for day 1 and then again for day 15.
    spnStartDay->setKeyboardTracking(false);
    dayLabel->setBuddy(spnStartDay);
    // The one-time payments are listed with text made from schedule_, so the list is refilled
    // after the dates have changed the schedule.
    const auto dated = [this] {
        errors::Guarded([this] {
            Recalculate();
            ShowLumps();
        });
    };
    connect(edtStart, &QDateEdit::dateChanged, this, dated);
    connect(spnStartDay, &QSpinBox::valueChanged, this, dated);

    auto* lumpLabel = new QLabel(tr("&One-time payment with payment"), this);
    spnLumpMonth = new QSpinBox(this);
    spnLumpMonth->setObjectName(QStringLiteral("spnLumpMonth"));
    spnLumpMonth->setAccessibleName(tr("Payment number of the one-time payment"));
    spnLumpMonth->setRange(1, inputs.periods);
    lumpLabel->setBuddy(spnLumpMonth);
    edtLump = NewMoneyField(this, QStringLiteral("edtLump"), tr("Amount of the one-time payment"),
                            schedule_geometry::amountFieldWidth);
    btnAddLump = new QPushButton(tr("&Add"), this);
    btnAddLump->setObjectName(QStringLiteral("btnAddLump"));
    connect(btnAddLump, &QPushButton::clicked, this,
            errors::GuardedSlot(this, &TfrmSchedule::AddLump));
    btnRemoveLump = new QPushButton(tr("&Remove"), this);
    btnRemoveLump->setObjectName(QStringLiteral("btnRemoveLump"));
    connect(btnRemoveLump, &QPushButton::clicked, this,
            errors::GuardedSlot(this, &TfrmSchedule::RemoveLump));
    lstLumps = new QListWidget(this);
    lstLumps->setObjectName(QStringLiteral("lstLumps"));
    lstLumps->setAccessibleName(tr("One-time payments"));
    ShowFocusFrame(lstLumps);
    lstLumps->setMaximumHeight(3 * lstLumps->fontMetrics().height() + 8);

    auto* dates = new QHBoxLayout;
    dates->addWidget(startLabel);
    dates->addWidget(edtStart);
    dates->addWidget(dayLabel);
    dates->addWidget(spnStartDay);
    dates->addSpacing(24);
    dates->addWidget(lumpLabel);
    dates->addWidget(spnLumpMonth);
    dates->addWidget(edtLump);
    dates->addStretch();
    auto* lumps = new QHBoxLayout;
    lumps->addWidget(btnAddLump, 0, Qt::AlignTop);
    lumps->addWidget(btnRemoveLump, 0, Qt::AlignTop);
    lumps->addWidget(lstLumps, 1);

    // Has to exist before the first Recalculate, because ApplyTerms asks grpTerms whether it is
    // checked.
    grpTerms = MakeTermsSection(inputs);

    grpCosts = new QGroupBox(tr("Costs of the &loan and of owning"), this);
    grpCosts->setObjectName(QStringLiteral("grpCosts"));
    grpCosts->setCheckable(true);
    // Unchecked before toggled is connected below; otherwise this call would run ShowCosts while
    // the cost fields and the table's model do not exist yet.
    grpCosts->setChecked(false);
    costFields_ = new QWidget(grpCosts);
    costFields_->setVisible(false);
    auto* costs = new QGridLayout(costFields_);
    costs->setContentsMargins(0, 0, 0, 0);
    (new QVBoxLayout(grpCosts))->addWidget(costFields_);
    // Opening or closing the section also changes what is counted: ShowCosts reads the fields only
    // while the box is checked, so closing it drops the costs but keeps what was typed.
    connect(grpCosts, &QGroupBox::toggled, this, [this](bool on) {
        costFields_->setVisible(on);
        errors::Guarded([this] { ShowCosts(); });
    });
    // Each field takes two grid columns, the caption in 2 * column and the box beside it: column 2
    // lands in grid columns 4 and 5. The label's buddy makes the caption's Alt key reach the box.
    const auto costField = [&](const QString& caption, const QString& name,
                               const QString& accessibleName, int row, int column) {
        auto* label = new QLabel(caption, costFields_);
        auto* field =
            NewMoneyField(costFields_, name, accessibleName, schedule_geometry::costFieldWidth);
        label->setBuddy(field);
        costs->addWidget(label, row, 2 * column);
        costs->addWidget(field, row, 2 * column + 1);
        connect(field, &TNumEdit::exited, this,
                errors::GuardedSlot(this, &TfrmSchedule::ShowCosts));
        return field;
    };
    edtPoints = costField(tr("Point&s (%):"), QStringLiteral("edtPoints"),
                          tr("Points paid at closing, in percent of the loan"), 0, 0);
    // Points are a percentage and not an amount of money, so the money field is switched to plain
    // numbers with three decimals and at most 100.
    edtPoints->setNumericType(ntGeneral);
    edtPoints->setDecimals(3);
    edtPoints->setMax(100);
    edtFees = costField(tr("F&ees:"), QStringLiteral("edtFees"),
                        tr("Other prepaid finance charges"), 0, 1);
    edtPrice = costField(tr("Home &value:"), QStringLiteral("edtPrice"),
                         tr("The home's original value"), 0, 2);
    edtTax =
        costField(tr("&Tax a year:"), QStringLiteral("edtTax"), tr("Property tax a year"), 1, 0);
    edtInsurance = costField(tr("I&nsurance a year:"), QStringLiteral("edtInsurance"),
                             tr("Homeowner's insurance a year"), 1, 1);
    edtHoa = costField(tr("&HOA a month:"), QStringLiteral("edtHoa"),
                       tr("Homeowners' association dues a month"), 1, 2);
    edtMi = costField(tr("M&I a month:"), QStringLiteral("edtMi"), tr("Mortgage insurance a month"),
                      2, 0);
    auto* miMonthsLabel = new QLabel(tr("MI payments:"), costFields_);
    spnMiMonths = new QSpinBox(costFields_);
    spnMiMonths->setObjectName(QStringLiteral("spnMiMonths"));
    spnMiMonths->setAccessibleName(
        tr("Payments that carry mortgage insurance; by the home value when none"));
    // At 0 the box reads "by value", and ShowCosts then leaves miMonths unset instead of passing a
    // zero.
    spnMiMonths->setRange(0, inputs.periods * 4);
    spnMiMonths->setSpecialValueText(tr("by value"));
    spnMiMonths->setKeyboardTracking(false);
    miMonthsLabel->setBuddy(spnMiMonths);
    costs->addWidget(miMonthsLabel, 2, 2);
    costs->addWidget(spnMiMonths, 2, 3);
    chkFunded = new QCheckBox(tr("Funded on:"), costFields_);
    chkFunded->setObjectName(QStringLiteral("chkFunded"));
    chkFunded->setAccessibleName(tr("The loan is funded on a day of its own"));
    edtFunded =
        NewDayField(costFields_, QStringLiteral("edtFunded"), tr("Day the money is advanced"));
    // Proposes a day one month before the first payment: 1 May gives 1 April. The field stays
    // disabled, and its day uncounted, until chkFunded is checked.
    edtFunded->setDate(edtStart->date().addMonths(-1));
    edtFunded->setEnabled(false);
    costs->addWidget(chkFunded, 2, 4);
    costs->addWidget(edtFunded, 2, 5);
    chkEuMethod = new QCheckBox(tr("APR by the EU method (an effective annual rate)"), costFields_);
    chkEuMethod->setObjectName(QStringLiteral("chkEuMethod"));
    costs->addWidget(chkEuMethod, 3, 0, 1, 6);
    const auto costsChanged = errors::GuardedSlot(this, &TfrmSchedule::ShowCosts);
    connect(spnMiMonths, &QSpinBox::valueChanged, this, costsChanged);
    connect(chkFunded, &QCheckBox::toggled, edtFunded, &QDateEdit::setEnabled);
    connect(chkFunded, &QCheckBox::toggled, this, costsChanged);
    connect(edtFunded, &QDateEdit::dateChanged, this, costsChanged);
    connect(chkEuMethod, &QCheckBox::toggled, this, costsChanged);
    // Column 6 holds nothing and takes the spare width, which keeps captions and fields together
    // on the left.
    costs->setColumnStretch(6, 1);
    lblCosts = new QLabel(this);
    lblCosts->setObjectName(QStringLiteral("lblCosts"));
    lblCosts->setWordWrap(true);
    // As many lines as the width needs: the table gives up the height.
    QSizePolicy wrapped(QSizePolicy::Preferred, QSizePolicy::Minimum);
    wrapped.setHeightForWidth(true);
    lblCosts->setSizePolicy(wrapped);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSavings = new QLabel(this);
    lblSavings->setObjectName(QStringLiteral("lblSavings"));
    // Longer in other languages than the window is wide at twice the size: they wrap.
    for (QLabel* summary : {lblSummary, lblSavings})
        summary->setWordWrap(true);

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
    grdSchedule->setAccessibleName(tr("Schedule"));

    // An empty widget keeps the chart's place in the splitter, so the window can be laid out and
    // painted before Qt Charts is loaded. MakePicture swaps the chart in for it.
    pictureSlot_ = new QWidget(this);

    auto* splitter = splitter_ = new QSplitter(this);
    splitter->addWidget(grdSchedule);
    splitter->addWidget(pictureSlot_);
    // The table has up to ten columns of amounts; the picture reads at less.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);

    btnSaveCsv = RowButton(this, tr("Save as &CSV ..."), "btnSaveCsv",
                           errors::GuardedSlot(this, &TfrmSchedule::btnSaveCsvClick));
    btnSaveSheet = RowButton(this, tr("Save as Sprea&dsheet ..."), "btnSaveSheet",
                             errors::GuardedSlot(this, &TfrmSchedule::btnSaveSheetClick));
    btnPrint = RowButton(this, tr("&Print ..."), "btnPrint",
                         errors::GuardedSlot(this, &TfrmSchedule::btnPrintClick));
    QHBoxLayout* buttons = WindowButtonRow(this, {btnSaveCsv, btnSaveSheet, btnPrint});

    // On a screen too low for all of it the window scrolls; its buttons stay in view.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(entry);
    layout->addLayout(dates);
    layout->addLayout(lumps);
    layout->addWidget(grpTerms);
    layout->addWidget(grpCosts);
    layout->addWidget(lblSummary);
    layout->addWidget(lblSavings);
    layout->addWidget(lblCosts);
    layout->addWidget(splitter, 1);
    ScrollingWindowLayout(this, content, buttons, QStringLiteral("scheduleScroller"));

    resize(schedule_geometry::window);
    setMinimumSize(schedule_geometry::minimum);
    // Fills the labels, table and costs from the fields as they stand. The lists follow because
    // their texts are worded from the schedule made here.
    Recalculate();
    ShowLumps();
    ShowRateChanges();
    ShowRateChangeDay();
}

// Recalculate is called outright instead of waiting for the field to be left; it also writes the
// amount back as the schedule took it, in whole cents.
void TfrmSchedule::SetExtra(Extended extra) {
    edtExtra->setValue(extra);
    Recalculate();
}

// Starts from a fresh copy of inputs_ each time, so a setting that is switched off leaves no trace
// of its earlier effect. schedule_ is assigned only once MakeSchedule has returned: on an
// EScheduleError the last good schedule stays, the message is shown and the result is false.
// AddLump and AddRateChange rely on that result to take back an entry that was refused.
bool TfrmSchedule::Recalculate() {
    LoanTerms inputs = inputs_;
    const QDate start = edtStart->date();
    inputs.start = YearMonth{start.year(), start.month()};
    inputs.startDay = spnStartDay->value();
    inputs.lumps = lumps_;
    try {
        inputs.extra = FieldCents(edtExtra->value(), Regional());
        // Runs before MakeSchedule because it can replace the number of payments and the payment
        // itself.
        ApplyTerms(inputs);
        schedule_ = MakeSchedule(inputs, Regional());
    } catch (const EScheduleError& e) {
        // The field goes back to the amount the schedule shows.
        messages::ShowInformation(FromUtf8(e.Message()));
        // The cast comes before the division so that the cents survive: 12345 becomes 123.45,
        // where dividing whole numbers would give 123.
        edtExtra->setValue(static_cast<Extended>(schedule_.inputs.extra) / 100);
        return false;
    }
    // The field shows the amount as the schedule takes it, to the cent as typed.
    edtExtra->setValue(static_cast<Extended>(schedule_.inputs.extra) / 100);
    // The first four texts are read without a check on the count, so ScheduleSummary must return
    // at least four. Whatever follows them goes to lblSavings, which is hidden when there is
    // nothing more.
    const std::vector<std::string> summary = ScheduleSummary(schedule_, Regional());
    lblSummary->setText(
        FromUtf8(summary[0] + "    " + summary[1] + "    " + summary[2] + "    " + summary[3]));
    // The balance at the end of a fixed rate and what the extra payments save.
    std::string more;
    for (std::size_t i = 4; i < summary.size(); ++i)
        more += (more.empty() ? "" : "    ") + summary[i];
    lblSavings->setText(FromUtf8(more));
    lblSavings->setVisible(!more.empty());
    // Replaces the payment shown at the start, since terms such as another frequency or a chosen
    // payment can change it.
    lblPayment->setText(Money(schedule_.inputs.payment));
    ShowRateChangeDay();
    // This is also what refreshes the table: ShowCosts ends in ShowRows, whether or not costs are
    // counted.
    ShowCosts();
    DrawPicture();
    return true;
}

// Needs an up-to-date schedule_ and leaves it as it is. costs_ and apr_ are cleared first, so that
// a failure cannot leave figures from an earlier schedule on show. With the section closed the
// same path runs with no costs and no charges, which is how the APR label is filled even then.
void TfrmSchedule::ShowCosts() {
    const RegionalSettings& regional = Regional();
    costs_.reset();
    apr_.reset();
    QString text;
    const bool counted = grpCosts->isChecked();
    try {
        OwnershipCosts given;
        if (counted) {
            given.tax = FieldCents(edtTax->value(), regional);
            given.insurance = FieldCents(edtInsurance->value(), regional);
            given.hoa = FieldCents(edtHoa->value(), regional);
            given.mi = FieldCents(edtMi->value(), regional);
            // Price and months of mortgage insurance are passed only when above zero; otherwise
            // they stay unset, which is not the same as a value of nothing.
            if (edtPrice->value() > 0)
                given.price = FieldCents(edtPrice->value(), regional);
            if (spnMiMonths->value() > 0)
                given.miMonths = spnMiMonths->value();
        }
        const CostSchedule costs = MakeCostSchedule(schedule_, given, regional);
        AprCharges charges;
        if (counted) {
            charges.points = PointsCents(schedule_.inputs.loan, edtPoints->value());
            charges.fees = FieldCents(edtFees->value(), regional);
            if (chkFunded->isChecked())
                charges.funded = FromQDate(edtFunded->date());
        }
        // The check box keeps its state while the section is closed, so `counted` is needed too,
        // or a hidden choice would change the APR's method.
        const bool eu = counted && chkEuMethod->isChecked();
        // An exception before this assignment completes leaves apr_ empty, and the label below
        // then shows a dash. costs_ is also still empty at that point, so the table appears
        // without costs.
        apr_ = MakeLoanApr(schedule_, costs, charges, eu ? AprMethod::Eu : AprMethod::Us);
        if (given.Any())
            costs_ = costs;
        for (const std::string& line : DisclosureLines(schedule_, costs, *apr_, regional))
            text += (text.isEmpty() ? QString() : QStringLiteral("    ")) + FromUtf8(line);
    } catch (const Exception& e) {
        // The schedule stands; what the costs lack is said beside them.
        text = FromUtf8(e.Message());
    }
    lblApr->setText(apr_ ? FromUtf8(FormatAprPercent(apr_->apr, regional)) : QStringLiteral("-"));
    lblCosts->setText(text);
    lblCosts->setVisible(counted);
    ShowRows();
}

// Builds the section for special terms, closed and with its fields hidden. Every setting that
// alters the schedule leads to TermsChanged. The rate change's own number, day and rate do not:
// they only prepare an entry and count once btnAddRateChange is pressed.
QGroupBox* TfrmSchedule::MakeTermsSection(const LoanTerms& inputs) {
    auto* group = new QGroupBox(tr("&Ways of paying the loan"), this);
    group->setObjectName(QStringLiteral("grpTerms"));
    group->setCheckable(true);
    group->setChecked(false);
    auto* fields = new QWidget(group);
    fields->setVisible(false);
    (new QVBoxLayout(group))->addWidget(fields);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto place = [&](const QString& caption, QWidget* field, int row, int column) {
        auto* label = new QLabel(caption, fields);
        label->setBuddy(field);
        grid->addWidget(label, row, 2 * column);
        grid->addWidget(field, row, 2 * column + 1);
    };
    const auto changed = errors::GuardedSlot(this, &TfrmSchedule::TermsChanged);

    cmbFrequency = NewFrequencyBox(fields);
    place(tr("Fre&quency:"), cmbFrequency, 0, 0);
    cmbCompounding = NewCompoundingBox(fields);
    place(tr("Rate compo&unded:"), cmbCompounding, 0, 1);
    edtInitialRepayment = NewMoneyField(fields, QStringLiteral("edtInitialRepayment"),
                                        tr("Initial repayment in percent of the loan a year; "
                                           "the term follows from it"),
                                        schedule_geometry::amountFieldWidth);
    edtInitialRepayment->setNumericType(ntGeneral);
    edtInitialRepayment->setDecimals(5);
    edtInitialRepayment->setMax(100);
    connect(edtInitialRepayment, &TNumEdit::exited, this, changed);
    place(tr("Initial repayment (%):"), edtInitialRepayment, 0, 2);
    for (QComboBox* box : {cmbFrequency, cmbCompounding})
        connect(box, &QComboBox::currentIndexChanged, this, changed);

    // A spin box from 0, shown as "none", to the loan's whole years: 360 payments give 30. It
    // reports editingFinished and not each step, so a schedule is made when the entry is complete.
    const auto years = [&](const QString& name, const QString& accessibleName) {
        auto* box = new QSpinBox(fields);
        box->setObjectName(name);
        box->setAccessibleName(accessibleName);
        box->setRange(0, inputs.periods / 12);
        box->setSpecialValueText(tr("none"));
        connect(box, &QSpinBox::editingFinished, this, changed);
        return box;
    };
    spnInterestOnly =
        years(QStringLiteral("spnInterestOnly"), tr("Payments that pay the interest alone"));
    // This box counts payments and not years, so the range set by `years` is replaced: with 360
    // payments the top is 1439.
    spnInterestOnly->setRange(0, inputs.periods * 4 - 1);
    place(tr("Interest-only payments:"), spnInterestOnly, 1, 0);
    spnBalloon =
        years(QStringLiteral("spnBalloon"), tr("Year whose last payment pays the balance"));
    place(tr("&Balloon in year:"), spnBalloon, 1, 1);
    spnFixed = years(QStringLiteral("spnFixed"), tr("Years of a fixed rate"));
    place(tr("Fixed rate for years:"), spnFixed, 1, 2);
    edtChosen = NewMoneyField(fields, QStringLiteral("edtChosen"),
                              tr("The payment made instead of the level one"),
                              schedule_geometry::amountFieldWidth);
    connect(edtChosen, &TNumEdit::exited, this, changed);
    place(tr("Payment instead:"), edtChosen, 2, 0);
    chkRecast = new QCheckBox(tr("Lower payment after a one-time payment"), fields);
    chkRecast->setObjectName(QStringLiteral("chkRecast"));
    connect(chkRecast, &QCheckBox::toggled, this, changed);
    grid->addWidget(chkRecast, 2, 2, 1, 4);

    spnRateChangeAt = new QSpinBox(fields);
    spnRateChangeAt->setObjectName(QStringLiteral("spnRateChangeAt"));
    spnRateChangeAt->setAccessibleName(tr("Payment number of the rate change"));
    spnRateChangeAt->setRange(1, inputs.periods * 4);
    place(tr("Rate change with payment:"), spnRateChangeAt, 3, 0);
    // Or by its day: the payment on or after it.
    edtRateChangeOn = NewDayField(fields, QStringLiteral("edtRateChangeOn"),
                                  tr("Day from which the rate changes"));
    place(tr("or on:"), edtRateChangeOn, 3, 1);
    connect(spnRateChangeAt, &QSpinBox::valueChanged, this,
            errors::GuardedSlot(this, &TfrmSchedule::ShowRateChangeDay));
    // Number and day follow each other: this sets the number from the day, and ShowRateChangeDay
    // sets the day from the number. The blocker breaks the circle. Without it, picking 10 March
    // where payments fall on the 1st would select April's payment and at once turn the picked day
    // into 1 April.
    connect(edtRateChangeOn, &QDateEdit::dateChanged, this, [this](const QDate& day) {
        const QSignalBlocker quiet(spnRateChangeAt);
        spnRateChangeAt->setValue(PaymentOnOrAfter(schedule_.inputs, FromQDate(day)));
    });
    edtRateChange = NewMoneyField(fields, QStringLiteral("edtRateChange"),
                                  tr("The annual rate from that payment on"),
                                  schedule_geometry::amountFieldWidth);
    edtRateChange->setNumericType(ntGeneral);
    edtRateChange->setDecimals(5);
    place(tr("New rate (%):"), edtRateChange, 3, 2);
    btnAddRateChange = new QPushButton(tr("Add rate chan&ge"), fields);
    btnAddRateChange->setObjectName(QStringLiteral("btnAddRateChange"));
    connect(btnAddRateChange, &QPushButton::clicked, this,
            errors::GuardedSlot(this, &TfrmSchedule::AddRateChange));
    grid->addWidget(btnAddRateChange, 4, 0);
    btnRemoveRateChange = new QPushButton(tr("Remove rate change"), fields);
    btnRemoveRateChange->setObjectName(QStringLiteral("btnRemoveRateChange"));
    connect(btnRemoveRateChange, &QPushButton::clicked, this,
            errors::GuardedSlot(this, &TfrmSchedule::RemoveRateChange));
    grid->addWidget(btnRemoveRateChange, 4, 1);
    chkKeepPayment = new QCheckBox(tr("Keep the payment at rate changes"), fields);
    chkKeepPayment->setObjectName(QStringLiteral("chkKeepPayment"));
    connect(chkKeepPayment, &QCheckBox::toggled, this, changed);
    grid->addWidget(chkKeepPayment, 4, 2, 1, 4);
    lstRateChanges = new QListWidget(fields);
    lstRateChanges->setObjectName(QStringLiteral("lstRateChanges"));
    lstRateChanges->setAccessibleName(tr("Rate changes"));
    ShowFocusFrame(lstRateChanges);
    lstRateChanges->setMaximumHeight(3 * lstRateChanges->fontMetrics().height() + 8);
    grid->addWidget(lstRateChanges, 5, 0, 1, 6);
    grid->setColumnStretch(6, 1);

    // Connected last, so the starting state set above triggers nothing. The fields are shown or
    // hidden first, then the schedule is made again with or without them.
    connect(group, &QGroupBox::toggled, this, [this, fields](bool on) {
        fields->setVisible(on);
        errors::Guarded([this] { TermsChanged(); });
    });
    return group;
}

// Changes only the copy it is given. With the section closed it returns at once, and the payment
// and term the window opened with stand. It throws EScheduleError on terms that exclude each
// other, which Recalculate turns into a message.
void TfrmSchedule::ApplyTerms(LoanTerms& inputs) const {
    if (!grpTerms->isChecked())
        return;
    // The box stores the enumerator's number as item data, so the choice does not depend on the
    // order or wording of the items. The frequency must be set before PaymentsPerYear reads it.
    inputs.frequency = static_cast<Frequency>(cmbFrequency->currentData().toInt());
    inputs.compounding = static_cast<Compounding>(cmbCompounding->currentData().toInt());
    const int perYear = PaymentsPerYear(inputs);
    // inputs_.periods counts twelve to a year and is converted to the chosen frequency: 360 is 30
    // years, which makes 120 payments at four a year. It is taken from inputs_, so repeated
    // changes do not build on one another.
    inputs.periods = inputs_.periods / 12 * perYear;
    inputs.interestOnly = spnInterestOnly->value();
    // Years become payment numbers: year 7 at twelve payments a year is payment 84. A 0 stays 0,
    // for none.
    inputs.balloonPeriod = spnBalloon->value() * perYear;
    inputs.fixedPeriods = spnFixed->value() * perYear;
    inputs.recast = chkRecast->isChecked();
    inputs.rateChanges = rateChanges_;
    inputs.keepPayment = chkKeepPayment->isChecked();
    // Only the copy is sorted by payment number. rateChanges_ keeps the order of entry, because
    // RemoveRateChange uses the selected row of the list as its index.
    std::sort(inputs.rateChanges.begin(), inputs.rateChanges.end(),
              [](const RateChange& a, const RateChange& b) { return a.period < b.period; });
    // The payment is settled by the first case that fits. An initial repayment comes first and
    // excludes the others; next a chosen payment is taken as typed; after that the payment is
    // computed if the terms differ from the table's convention or have interest-only payments. If
    // none applies, the payment the window opened with is kept.
    if (const Extended repayment = edtInitialRepayment->value(); repayment > 0) {
        if (edtChosen->value() > 0 || inputs.interestOnly > 0)
            throw EScheduleError(tr("An initial repayment takes the place of a payment instead "
                                    "and of interest-only payments.")
                                     .toStdString());
        inputs.initialRepayment = Real48::FromExtended(repayment);
        // The term is not known in advance here, so the longest one allowed is set and the payment
        // decides when the loan ends. This must precede TermsPayment, which is given these inputs.
        inputs.periods = kMaxScheduleYears * perYear;
        inputs.payment = TermsPayment(inputs, Regional());
    } else if (const Cents chosen = FieldCents(edtChosen->value(), Regional()); chosen > 0)
        inputs.payment = chosen;
    else if (!IsTableConvention(inputs) || inputs.interestOnly > 0)
        inputs.payment = TermsPayment(inputs, Regional());
}

// A refusal needs no handling here: Recalculate has already shown the message and kept the last
// good schedule, and the list is then worded from that one.
void TfrmSchedule::TermsChanged() {
    Recalculate();
    ShowLumps();
}

// The entry is added first because Recalculate reads rateChanges_ through ApplyTerms. If the
// schedule is refused, the entry is removed and a second run brings the window in line with what
// remains.
void TfrmSchedule::AddRateChange() {
    rateChanges_.push_back(
        {spnRateChangeAt->value(), Real48::FromExtended(edtRateChange->value())});
    if (!Recalculate()) {
        rateChanges_.pop_back();
        Recalculate();
    }
    ShowRateChanges();
}

void TfrmSchedule::RemoveRateChange() {
    const int row = lstRateChanges->currentRow();
    // The row is -1 when nothing is selected. Rows and entries share one order, so the row serves
    // directly as the index to erase.
    if (row < 0 || row >= static_cast<int>(rateChanges_.size()))
        return;
    rateChanges_.erase(rateChanges_.begin() + row);
    Recalculate();
    ShowRateChanges();
}

void TfrmSchedule::ShowRateChangeDay() {
    // Keeps the date set here from coming back through dateChanged and setting the payment number
    // again. When the payment has no day, the field keeps the date it has.
    const QSignalBlocker quiet(edtRateChangeOn);
    if (const std::optional<Date> day = PaymentDay(schedule_.inputs, spnRateChangeAt->value()))
        edtRateChangeOn->setDate(ToQDate(*day));
}

// One row for each entry, in the order of rateChanges_; RemoveRateChange depends on that. Call it
// after Recalculate, since the texts draw on schedule_.
void TfrmSchedule::ShowRateChanges() {
    lstRateChanges->clear();
    for (const RateChange& change : rateChanges_)
        lstRateChanges->addItem(FromUtf8(RateChangeText(change, schedule_, Regional())));
    btnRemoveRateChange->setEnabled(!rateChanges_.empty());
}

// Works like AddRateChange: add, try, and take the entry back if no schedule results. FieldCents
// is evaluated before the entry goes in, so an exception from it leaves lumps_ unchanged.
void TfrmSchedule::AddLump() {
    lumps_.push_back({spnLumpMonth->value(), FieldCents(edtLump->value(), Regional())});
    if (!Recalculate()) {
        lumps_.pop_back();
        Recalculate();
    }
    ShowLumps();
}

// Serves the Enter key in either field of the one-time payment. From the payment number there is
// no amount field to leave, so `taken` is true from the start.
void TfrmSchedule::EnterLump() {
    // As a click on Add: the focus goes to the button, and the field takes its amount on
    // leaving, or refuses it and says why; only a taken amount is added.
    bool taken = !edtLump->hasFocus();
    // The slot runs during setFocus, so `taken` has its answer by the next lines. It refers to a
    // local variable, which is why the connection must be cut before this method returns.
    const QMetaObject::Connection leaving =
        connect(edtLump, &TNumEdit::exited, this, [&taken] { taken = true; });
    btnAddLump->setFocus(Qt::TabFocusReason);
    disconnect(leaving);
    if (taken)
        AddLump();
}

void TfrmSchedule::RemoveLump() {
    const int row = lstLumps->currentRow();
    // Nothing selected gives row -1 and nothing is removed.
    if (row < 0 || row >= static_cast<int>(lumps_.size()))
        return;
    lumps_.erase(lumps_.begin() + row);
    Recalculate();
    ShowLumps();
}

// Keeps the rows in the order of lumps_, which RemoveLump uses to find the entry, and allows
// removal only while there is one.
void TfrmSchedule::ShowLumps() {
    lstLumps->clear();
    for (const Lump& lump : lumps_)
        lstLumps->addItem(FromUtf8(OneTimeText(lump, schedule_, Regional())));
    btnRemoveLump->setEnabled(!lumps_.empty());
}

void TfrmSchedule::ShowRows() {
    model_->SetSchedule(schedule_, rbByYear->isChecked(), costs_ ? &*costs_ : nullptr);
    // The columns share the width but never cut an amount or a heading: the first row holds
    // the largest balance, and no amount of a row is wider than the balance or total of the
    // first. Narrower than that, the table scrolls across.
    QHeaderView* header = grdSchedule->horizontalHeader();
    int widest = 0;
    // Takes the widest of all headings and first-row texts as the least width for every column.
    // Without rows the index is invalid and its text empty, so the headings alone decide. A widest
    // text of 90 pixels gives columns of at least 102.
    for (int c = 0; c < model_->columnCount(); ++c) {
        widest = std::max(widest, grdSchedule->fontMetrics().horizontalAdvance(
                                      model_->index(0, c).data().toString()));
        widest = std::max(widest,
                          header->fontMetrics().horizontalAdvance(
                              model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
    }
    header->setMinimumSectionSize(widest + 12);
}

// Runs once, from the timer that event() starts. chtSchedule is set before DrawPicture, which does
// nothing while it is null, and the chart then shows the schedule as it stands now, with any
// changes made since the window opened.
void TfrmSchedule::MakePicture() {
    chtSchedule = Picture().create(this);
    chtSchedule->setObjectName(QStringLiteral("chtSchedule"));
    chtSchedule->setAccessibleName(tr("Balance and yearly interest and principal"));
    ShowFocusFrame(chtSchedule);
    splitter_->replaceWidget(splitter_->indexOf(pictureSlot_), chtSchedule);
    // The splitter no longer uses the replaced widget but does not delete it, so that happens
    // here. The null left behind tells event() that no chart is wanted any more.
    delete std::exchange(pictureSlot_, nullptr);
    // Reached by Tab where it stands, after the table.
    setTabOrder(grdSchedule, chtSchedule);
    DrawPicture();
}

void TfrmSchedule::DrawPicture() {
    // Recalculate calls this from the constructor on, before there is a chart; testing chtSchedule
    // also keeps those calls from loading Qt Charts.
    if (chtSchedule)
        Picture().draw(chtSchedule, schedule_.ByYear(), schedule_.inputs.loan);
}

// Writes what the table shows: by month or by year, with the costs when costs_ holds any. A
// failure is reported here with its reason, so callers need only the result.
bool TfrmSchedule::SaveCsv(const QString& fileName) {
    const std::string text =
        RenderScheduleCsv(schedule_, rbByYear->isChecked(), costs_ ? &*costs_ : nullptr);
    QString reason;
    if (WholeFile::Write(fileName, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                         reason))
        return true;
    messages::ShowInformation(tr("The schedule could not be saved in %1:\n%2")
                                  .arg(QDir::toNativeSeparators(fileName), reason));
    return false;
}

void TfrmSchedule::btnSaveCsvClick() {
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save as CSV"),
        //: The file name the Save dialog offers: no characters a file name cannot hold.
        QDir(SaveFolder(QStringLiteral("csv"))).filePath(tr("schedule.csv")),
        tr("CSV files (*.csv);;All files (*)"));
    // An empty name means the dialog was cancelled. The folder is remembered only after a
    // successful save, so one that could not be written to is not offered next time.
    if (!fileName.isEmpty() && SaveCsv(fileName))
        RememberSaveFolder(QStringLiteral("csv"), fileName);
}

bool TfrmSchedule::SaveSpreadsheet(const QString& fileName) {
    QString reason;
    // The workbook is handed over as a function that builds it, not as finished content; it reads
    // the schedule and the chosen view when called.
    if (SpreadsheetFile::Write(
            fileName,
            [this] { return ScheduleWorkbook(schedule_, rbByYear->isChecked(), Regional()); },
            reason))
        return true;
    messages::ShowInformation(tr("The schedule could not be saved in %1:\n%2")
                                  .arg(QDir::toNativeSeparators(fileName), reason));
    return false;
}

void TfrmSchedule::btnSaveSheetClick() {
    //: The file name the Save dialog offers: no characters a file name cannot hold.
    const QString fileName = SpreadsheetFile::AskName(this, tr("schedule.xlsx"));
    if (!fileName.isEmpty())
        SaveSpreadsheet(fileName);
}

void TfrmSchedule::btnPrintClick() {
    // The preview is supplied by whoever opens the window; without one the button does nothing.
    if (!preview_)
        return;
    TQRSchedule report;
    // The APR goes into the report only while the costs section is open, although the window shows
    // it at all times. The report is a local object and ends with this method.
    report.SetSchedule(schedule_, rbByYear->isChecked(), costs_ ? &*costs_ : nullptr,
                       apr_ && grpCosts->isChecked() ? &*apr_ : nullptr);
    preview_(report.Rep, tr("Preparing Amortization Schedule"));
}

bool TfrmSchedule::event(QEvent* event) {
    // The first paint asks for the chart through a timer of zero, so the window appears before the
    // loading begins. picturePending_ keeps further paints from starting a second timer while the
    // first waits. As the timer belongs to this window, closing and deleting the window beforehand
    // cancels it.
    if (event->type() == QEvent::Paint && pictureSlot_ && !picturePending_) {
        picturePending_ = true;
        QTimer::singleShot(0, this, errors::GuardedSlot(this, &TfrmSchedule::MakePicture));
    }
    // A help key claimed here counts as handled and does not reach QWidget::event.
    return ClaimsHelpKey(event) || QWidget::event(event);
}

void TfrmSchedule::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter adds the one-time payment only from its two fields. Elsewhere HandleWindowKey has the
    // first say, and what it declines goes to QWidget, so that unused keys are passed on as usual.
    if (enter && (edtLump->hasFocus() || spnLumpMonth->hasFocus()))
        errors::Guarded([this] { EnterLump(); });
    else if (!HandleWindowKey(this, event, edtExtra, grdSchedule, kHelpContext))
        QWidget::keyPressEvent(event);
}

} // namespace quorbel
