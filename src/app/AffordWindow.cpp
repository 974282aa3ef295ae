/*
 * Turns a payment or an income into the largest affordable loan, and shows it above a grid of
 * loans by term and rate. Open works out a starting budget and shows the window; the constructor
 * builds the controls and connects every input to Recalculate. Recalculate reads all inputs
 * afresh, stores the result in answer_ and fills the labels and the grid from it. The Use button
 * later reads the same answer_, so it hands over the loan on display. Amounts are calculated in
 * cents, while the fields and the callback work in whole currency units with a fraction.
 */
#include "AffordWindow.h"

#include "AffordCommand.h"
#include "Costs.h"
#include "Dialogs.h"
#include "ErrorDispatch.h"
#include "Fonts.h"
#include "Money.h"
#include "MoneyField.h"
#include "NumCtrl.h"
#include "NumberFormat.h"
#include "RegionalState.h"
#include "TermsBoxes.h"
#include "TextConvert.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace quorbel {
namespace {

constexpr int kHelpContext = 16;

// Used for both the terms line and the column headings, so a rate reads the same in both places.
QString Percent(Real48 rate) {
    return FromUtf8(FormatPercent(rate.ToExtended(), 5, Regional()));
}

} // namespace

TfrmAfford* TfrmAfford::Open(const TableInputs& table, std::function<void(Extended)> useLoan,
                             QWidget* parent) {
    // Stays 0 when the table or its cell throws an Exception, and the window then opens with that
    // budget. The cast comes before the division so the cents survive: 123456 becomes 1234.56.
    Extended budget = 0;
    try {
        budget = static_cast<Extended>(CellScheduleInputs(MakePaymentTable(table, Regional()),
                                                          kRateColumn, kLoanRow, 0, Regional())
                                           .payment) /
                 100;
    } catch (const Exception&) {
        // No payment to start from; the person types one.
    }
    // The window deletes itself on closing, so the returned pointer is good only while it is open.
    // It is placed and fitted before show, so it doesn't appear in one spot and then jump.
    auto* window = new TfrmAfford(table, budget, std::move(useLoan), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    PlaceCascaded(window, parent);
    FitOnScreen(window);
    window->show();
    window->activateWindow();
    return window;
}

// Keeps its own copy of the table inputs, so later edits in the main window don't reach an open
// window. The order matters towards the end: the first Recalculate needs every control in place,
// and the final sizes need the texts it sets.
TfrmAfford::TfrmAfford(const TableInputs& table, Extended budget,
                       std::function<void(Extended)> useLoan, QWidget* parent)
    : QWidget(parent, Qt::Window), table_(table), useLoan_(std::move(useLoan)) {
    setObjectName(QStringLiteral("frmAfford"));
    setWindowTitle(tr("What Can I Afford"));
    setFont(DesignFont(QStringLiteral("Arial"), 11));

    lblBudget = new QLabel(tr("Monthly &payment you can afford:"), this);
    edtBudget =
        NewMoneyField(this, QStringLiteral("edtBudget"), tr("Monthly payment you can afford"), 140);
    edtBudget->setValue(budget);
    lblBudget->setBuddy(edtBudget);
    connect(edtBudget, &TNumEdit::exited, this,
            errors::GuardedSlot(this, &TfrmAfford::Recalculate));

    auto* incomeLabel = new QLabel(tr("Or gross monthly &income:"), this);
    edtIncome = NewMoneyField(this, QStringLiteral("edtIncome"), tr("Gross monthly income"), 140);
    incomeLabel->setBuddy(edtIncome);
    auto* debtsLabel = new QLabel(tr("Other &debts a month:"), this);
    edtDebts = NewMoneyField(this, QStringLiteral("edtDebts"), tr("Other debts a month"), 120);
    debtsLabel->setBuddy(edtDebts);
    auto* ruleLabel = new QLabel(tr("Lender's &rule:"), this);
    // Free text, read only when an income is given. A rule that can't be used shows up as the
    // error message in place of the answer.
    edtRule = new QLineEdit(QStringLiteral("28/36"), this);
    edtRule->setObjectName(QStringLiteral("edtRule"));
    edtRule->setAccessibleName(tr("Lender's rule: 28/36, 35 or a percent of income"));
    edtRule->setToolTip(edtRule->accessibleName());
    edtRule->setFixedWidth(80);
    ruleLabel->setBuddy(edtRule);
    // The costs of owning paid beside the loan's payment come off the budget.
    const auto costField = [this](QLabel*& label, const QString& caption, const char* name,
                                  const QString& accessibleName) {
        // The label goes back through the reference because the grid layout below has to place it
        // beside its field.
        label = new QLabel(caption, this);
        TNumEdit* field = NewMoneyField(this, QString::fromLatin1(name), accessibleName, 120);
        label->setBuddy(field);
        return field;
    };
    QLabel* taxLabel = nullptr;
    QLabel* insuranceLabel = nullptr;
    QLabel* hoaLabel = nullptr;
    QLabel* miLabel = nullptr;
    edtTax = costField(taxLabel, tr("Property &tax a year:"), "edtTax", tr("Property tax a year"));
    edtInsurance = costField(insuranceLabel, tr("Home i&nsurance a year:"), "edtInsurance",
                             tr("Homeowner's insurance a year"));
    edtHoa = costField(hoaLabel, tr("&HOA dues a month:"), "edtHoa",
                       tr("Homeowners' association dues a month"));
    edtMi = costField(miLabel, tr("&Mortgage insurance a month:"), "edtMi",
                      tr("Mortgage insurance a month"));
    // Typed amounts count when the field is left, not at each keystroke, so a half-typed number
    // isn't calculated. The two boxes below recalculate as soon as their choice changes.
    for (TNumEdit* field : {edtIncome, edtDebts, edtTax, edtInsurance, edtHoa, edtMi})
        connect(field, &TNumEdit::exited, this,
                errors::GuardedSlot(this, &TfrmAfford::Recalculate));
    connect(edtRule, &QLineEdit::editingFinished, this,
            errors::GuardedSlot(this, &TfrmAfford::Recalculate));

    // How often the budget is paid and how the rate compounds.
    auto* frequencyLabel = new QLabel(tr("Pa&yments:"), this);
    cmbFrequency = NewFrequencyBox(this);
    frequencyLabel->setBuddy(cmbFrequency);
    auto* compoundingLabel = new QLabel(tr("Rate c&ompounded:"), this);
    cmbCompounding = NewCompoundingBox(this);
    compoundingLabel->setBuddy(cmbCompounding);
    // Connected after the boxes are built, so setting them up doesn't call Recalculate while later
    // controls are still null.
    for (QComboBox* box : {cmbFrequency, cmbCompounding})
        connect(box, &QComboBox::currentIndexChanged, this,
                errors::GuardedSlot(this, &TfrmAfford::Recalculate));

    // Written once from the inputs the window was opened with; Recalculate doesn't touch it.
    auto* terms = new QLabel(tr("Term: %1 years    Rate: %2")
                                 .arg(FromUtf8(FormatGeneral(table.term, 15, Regional())),
                                      Percent(Real48::FromExtended(table.interest))),
                             this);
    terms->setObjectName(QStringLiteral("lblTerms"));

    lblLoan = new QLabel(this);
    lblLoan->setObjectName(QStringLiteral("lblLoan"));
    lblLoan->setFont(DesignFont(QStringLiteral("Arial"), 24, true));
    // Lets the loan be selected and copied, with the keyboard as well as the mouse.
    lblLoan->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lblAnswer = new QLabel(this);
    lblAnswer->setObjectName(QStringLiteral("lblAnswer"));
    lblAnswer->setWordWrap(true);

    // One row for each entry of kAffordTerms and seven columns for the rates. Recalculate uses the
    // grid's own row and column counts to index answer_->loans, so these dimensions must not
    // exceed that table's.
    grdAfford = new QTableWidget(static_cast<int>(kAffordTerms.size()), 7, this);
    grdAfford->setObjectName(QStringLiteral("grdAfford"));
    grdAfford->setAccessibleName(tr("Largest loan by term and rate"));
    grdAfford->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the buttons; the arrows move through the loans.
    grdAfford->setTabKeyNavigation(false);
    grdAfford->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    QStringList terms5;
    for (int years : kAffordTerms)
        terms5 << EnglishCount(tr("%n year(s)", nullptr, years), years);
    grdAfford->setVerticalHeaderLabels(terms5);

    btnUse = RowButton(this, tr("&Use This Loan"), "btnUse",
                       errors::GuardedSlot(this, &TfrmAfford::btnUseClick));

    // The payment, or an income with the rule and the other debts.
    auto* entry = new QGridLayout;
    entry->addWidget(lblBudget, 0, 0);
    entry->addWidget(edtBudget, 0, 1);
    entry->addWidget(ruleLabel, 0, 2);
    entry->addWidget(edtRule, 0, 3, Qt::AlignLeft);
    entry->addWidget(incomeLabel, 1, 0);
    entry->addWidget(edtIncome, 1, 1);
    entry->addWidget(debtsLabel, 1, 2);
    entry->addWidget(edtDebts, 1, 3, Qt::AlignLeft);
    entry->addWidget(frequencyLabel, 2, 0);
    entry->addWidget(cmbFrequency, 2, 1);
    entry->addWidget(compoundingLabel, 2, 2);
    entry->addWidget(cmbCompounding, 2, 3, Qt::AlignLeft);
    entry->addWidget(taxLabel, 3, 0);
    entry->addWidget(edtTax, 3, 1);
    entry->addWidget(insuranceLabel, 3, 2);
    entry->addWidget(edtInsurance, 3, 3, Qt::AlignLeft);
    entry->addWidget(hoaLabel, 4, 0);
    entry->addWidget(edtHoa, 4, 1);
    entry->addWidget(miLabel, 4, 2);
    entry->addWidget(edtMi, 4, 3, Qt::AlignLeft);
    // Column 4 holds nothing; it takes the spare width, so the fields stay together on the left.
    entry->setColumnStretch(4, 1);
    QHBoxLayout* buttons = WindowButtonRow(this, {btnUse});
    // On a screen too low for all of it the window scrolls; its button stays in view.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // The window's own layout supplies the margins. Margins here would indent the content twice.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(entry);
    layout->addWidget(terms);
    layout->addWidget(lblLoan);
    layout->addWidget(lblAnswer);
    layout->addWidget(grdAfford);
    layout->addStretch(1);
    QVBoxLayout* window =
        ScrollingWindowLayout(this, content, buttons, QStringLiteral("affordScroller"));
    // Runs before anything is measured: the heading texts and the answer's sentences affect the
    // heights taken below.
    Recalculate();
    // The grid as high as its rows, so no empty space shows under them.
    grdAfford->setFixedHeight(grdAfford->horizontalHeader()->sizeHint().height() +
                              grdAfford->verticalHeader()->length() + 2 * grdAfford->frameWidth());
    // As high as all of it, where the screen has room (FitOnScreen sees to that).
    const QMargins margins = window->contentsMargins();
    // Adds the content, one spacing, the button row and the top and bottom margins, the parts
    // stacked in the window's layout.
    resize(820, content->sizeHint().height() + window->spacing() + buttons->sizeHint().height() +
                    margins.top() + margins.bottom());
}

// Recomputes everything from the controls. The old answer and cells go first, so a failure further
// down can't leave an earlier loan on show or within reach of btnUseClick.
void TfrmAfford::Recalculate() {
    answer_.reset();
    grdAfford->clearContents();
    // An income above zero selects the lender's rule; zero or an empty field falls back to the
    // typed payment. The budget field is disabled meanwhile but keeps its value for when the
    // income is cleared.
    const bool byRule = edtIncome->value() > 0;
    // An income puts the lender's rule, a monthly budget spread over the payments, in place of
    // the typed payment.
    edtBudget->setEnabled(!byRule);
    // Each box item carries its enum value as an integer, so the choice doesn't depend on the
    // item's position or its translated caption.
    const auto frequency = static_cast<Frequency>(cmbFrequency->currentData().toInt());
    const auto compounding = static_cast<Compounding>(cmbCompounding->currentData().toInt());
    const bool monthly = frequency == Frequency::Monthly;
    const QString word = FromUtf8(FrequencyWord(frequency));
    // The caption and the accessible name change together, so a screen reader announces the same
    // frequency that is shown. Both captions keep P as the access key.
    lblBudget->setText(monthly ? tr("Monthly &payment you can afford:")
                               : tr("&Payment you can afford, %1:").arg(word));
    edtBudget->setAccessibleName(monthly ? tr("Monthly payment you can afford")
                                         : tr("Payment you can afford, %1").arg(word));
    try {
        // Conversion and calculation share one try block, so an Exception from any field, the rule
        // or the calculation itself ends in the same message.
        OwnershipCosts given;
        given.tax = FieldCents(edtTax->value(), Regional());
        given.insurance = FieldCents(edtInsurance->value(), Regional());
        given.hoa = FieldCents(edtHoa->value(), Regional());
        given.mi = FieldCents(edtMi->value(), Regional());
        const Cents beside = MonthlyBeside(given);
        // The costs of owning count on both paths; the other debts and the rule text matter only
        // with an income.
        answer_ = byRule ? RuleAfford(edtRule->text().trimmed().toStdString(),
                                      FieldCents(edtIncome->value(), Regional()),
                                      FieldCents(edtDebts->value(), Regional()), beside, table_,
                                      Regional(), frequency, compounding)
                         : PaymentAfford(FieldCents(edtBudget->value(), Regional()), beside, table_,
                                         Regional(), frequency, compounding);
    } catch (const Exception& e) {
        // The message takes the place of the answer and the cells stay empty. The button is
        // disabled because answer_ holds nothing to hand over.
        lblLoan->setText(QStringLiteral("-"));
        lblAnswer->setText(FromUtf8(e.Message()));
        btnUse->setEnabled(false);
        return;
    }
    lblLoan->setText(FromUtf8(FormatCents(answer_->loan, Regional())));
    // The rule's sentence comes first, and only when the answer carries a rule.
    lblAnswer->setText(
        (answer_->rule ? FromUtf8(RuleSentence(*answer_->rule, Regional())) + QStringLiteral(". ")
                       : QString()) +
        FromUtf8(AffordSentence(*answer_, Regional())) + QStringLiteral("."));
    // Needed after an earlier failure, which left the button disabled.
    btnUse->setEnabled(true);
    QStringList rates;
    for (Real48 rate : answer_->rates)
        rates << Percent(rate);
    grdAfford->setHorizontalHeaderLabels(rates);
    for (int t = 0; t < grdAfford->rowCount(); ++t)
        for (int r = 0; r < grdAfford->columnCount(); ++r) {
            // A term and rate without a loan has no value here and gives a blank cell rather than
            // a zero.
            const std::optional<Cents> loan =
                answer_->loans[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)];
            // The grid takes ownership in setItem; clearContents deletes these items on the next
            // run.
            auto* item = new QTableWidgetItem(loan ? FromUtf8(FormatCents(*loan, Regional())) : "");
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdAfford->setItem(t, r, item);
        }
}

void TfrmAfford::btnUseClick() {
    // Both are checked: there may be no answer, and calling an empty std::function would throw.
    // The loan is in cents and is cast before dividing, so 25000050 is handed over as 250000.5.
    // The window stays open afterwards.
    if (answer_ && useLoan_)
        useLoan_(static_cast<Extended>(answer_->loan) / 100);
}

bool TfrmAfford::event(QEvent* event) {
    // The help key check comes first; QWidget sees the event only when that check declines it.
    return ClaimsHelpKey(event) || QWidget::event(event);
}

void TfrmAfford::keyPressEvent(QKeyEvent* event) {
    // The shared handler gets the first try at each key, with this window's budget field, grid and
    // help context. Keys it leaves alone keep their usual QWidget behaviour.
    if (!HandleWindowKey(this, event, edtBudget, grdAfford, kHelpContext))
        QWidget::keyPressEvent(event);
}

} // namespace quorbel
