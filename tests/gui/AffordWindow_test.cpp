/*
 * Drives the affordability window from the main window's menus and compares its labels, table and
 * buttons with exact texts. A fresh main window over an empty settings folder is made for each
 * test, and the expected amounts rest on the terms it then starts with, 30 years at 8.75%. The
 * tests reach widgets by object name, set a value, emit the signal that a user's leaving the field
 * would send, and read the answer straight away. Pointers to the window stay good only while the
 * main window that owns it lives.
 */
#include "AffordWindow.h"
#include "AlignGrid.h"
#include "Application.h"
#include "FindChild.h"

#include "Fonts.h"
#include "HelpCall.h"
#include "Main.h"
#include "MainWindowStart.h"
#include "Messages.h"
#include "NumCtrl.h"
#include "RegionalState.h"
#include "SettingsPath.h"
#include "WindowTestMain.h"
#include <QComboBox>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorbel;

class AffordWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Declared after the folder so that it is destroyed first, the order cleanup uses too.
    std::unique_ptr<TfrmMain> form_;

    // Looks among the main window's children on every call, so null means that none is open. A
    // window closed but not yet deleted would still be found.
    TfrmAfford* Opened() const { return form_->findChild<TfrmAfford*>(); }

    // Returns straight after the trigger without waiting for events, so callers check the pointer
    // for null before they use it. The action has to exist under the main window.
    TfrmAfford* OpenedBy(const char* action) {
        form_->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        return Opened();
    }

    // A budget taken as leaving the field takes it.
    static void SetBudget(TfrmAfford* window, Extended budget) {
        auto* field = Child<TNumEdit>(window, "edtBudget");
        field->setValue(budget);
        emit field->exited();
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // The variable must be set before the main window starts, so that neither the user's own
        // settings nor those of an earlier test change the terms the amounts are based on.
        qputenv(kConfigDirVariable, QFile::encodeName(dir_->path()));
        QVERIFY(StartMainWindow(form_));
    }

    void cleanup() {
        // The window goes first, while its settings folder and the message handler are still there
        // for whatever it does on closing.
        form_.reset();
        messages::SetHandler({});
        dir_.reset();
    }

    // From the menu and the pop-up alike, with the fields' term and rate.
    void opensFromTheMenus() {
        // The pop-up menu's A belongs to "&About...".
        const struct {
            const char* name;
            const char* text;
        } items[] = {{"mnuFileAfford", "What Can I &Afford ..."},
                     {"mnuPopAfford", "What Can I A&fford ..."}};
        for (const auto& [name, text] : items) {
            auto* action = form_->findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY(action);
            QCOMPARE(action->text(), QString::fromLatin1(text));
            action->trigger();
            QTRY_VERIFY(Opened());
            TfrmAfford* window = Opened();
            QCOMPARE(window->windowTitle(), QStringLiteral("What Can I Afford"));
            QCOMPARE(Child<QLabel>(window, "lblTerms")->text(),
                     QStringLiteral("Term: 30 years    Rate: 8.75%"));
            window->close();
            // Deletion may wait for the event loop, so this polls. The window must be gone before
            // the next round, or Opened would find the old one and the second action would prove
            // nothing.
            QTRY_VERIFY(!Opened());
        }
    }

    void budgetGivesTheLargestLoanAndItsTable() {
        TfrmAfford* window = OpenedBy("mnuFileAfford");
        QVERIFY(window);
        // It starts from the payment the entered cell has.
        QCOMPARE(Child<TNumEdit>(window, "edtBudget")->text(), QStringLiteral("$786.70"));
        // The loan is a little above 100,000 because payments are rounded to the cent: 100,000.58
        // costs about 786.70497 a month, which rounds to 786.70, while 100,000.59 costs about
        // 786.70505 and rounds to 786.71.
        QCOMPARE(Child<QLabel>(window, "lblLoan")->text(), QStringLiteral("$100,000.58"));

        SetBudget(window, 1500);
        QCOMPARE(Child<QLabel>(window, "lblLoan")->text(), QStringLiteral("$190,670.42"));
        auto* table = Child<QTableWidget>(window, "grdAfford");
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("8.75%"));
        QCOMPARE(table->verticalHeaderItem(4)->text(), QStringLiteral("30 years"));
        // The cell for the window's own terms must repeat the loan in the label: the given rate is
        // the middle one of the seven columns, the given term the last of the five rows.
        QCOMPARE(table->item(4, 3)->text(), QStringLiteral("$190,670.42"));

        // Another frequency and compounding: the core's answer for them, named in the sentence.
        auto* frequency = Child<QComboBox>(window, "cmbFrequency");
        auto* compounding = Child<QComboBox>(window, "cmbCompounding");
        QVERIFY(!frequency->accessibleName().isEmpty() && !compounding->accessibleName().isEmpty());
        // findText gives -1 for a text that is not in the list, which would clear the selection,
        // so a renamed entry shows up in the comparisons below.
        compounding->setCurrentIndex(compounding->findText(QStringLiteral("semi-annually")));
        frequency->setCurrentIndex(frequency->findText(QStringLiteral("bi-weekly")));
        // The core counts money in whole cents, so 150000 here is the 1,500 put in the field.
        const Affordability biweekly =
            Afford(150000, TableInputs{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex},
                   RegionalSettings::UnitedStates(), Frequency::Biweekly, Compounding::SemiAnnual);
        QCOMPARE(
            Child<QLabel>(window, "lblLoan")->text(),
            QString::fromStdString(FormatCents(biweekly.loan, RegionalSettings::UnitedStates())));
        QVERIFY(Child<QLabel>(window, "lblAnswer")
                    ->text()
                    .startsWith(QStringLiteral("A bi-weekly payment of $1,500.00")));
        QVERIFY(Child<QLabel>(window, "lblAnswer")
                    ->text()
                    .contains(QStringLiteral("(compounded semi-annually)")));
        QCOMPARE(Child<TNumEdit>(window, "edtBudget")->accessibleName(),
                 QStringLiteral("Payment you can afford, bi-weekly"));
        // With the first entry of both lists chosen, the earlier answer must come back to the
        // cent.
        frequency->setCurrentIndex(0);
        compounding->setCurrentIndex(0);
        QCOMPARE(Child<QLabel>(window, "lblLoan")->text(), QStringLiteral("$190,670.42"));

        // F1 opens the window's own help topic.
        QList<std::pair<int, quintptr>> calls;
        // The handler refers to the local list, so it is taken out again before the list goes out
        // of scope.
        help::SetHandler([&](int command, quintptr data) {
            calls.append({command, data});
            return true;
        });
        QTest::keyClick(window, Qt::Key_F1);
        help::SetHandler({});
        QCOMPARE(calls, (QList<std::pair<int, quintptr>>{{help::HELP_CONTEXT, 16}}));

        // A budget that buys nothing says so and offers no loan.
        SetBudget(window, 0);
        QVERIFY(!Child<QPushButton>(window, "btnUse")->isEnabled());
        QCOMPARE(Child<QLabel>(window, "lblAnswer")->text(),
                 QStringLiteral("A payment of $0.00 buys no loan: the payment must be at least "
                                "$0.01."));

        // Nor is the largest loan the program handles given as what a larger budget buys.
        SetBudget(window, 100000000);
        // A month's payment is about 0.007867 of the loan, so 100,000,000 would repay some 12.7
        // billion, above the limit. The loan shows as a dash and the button is off, so that the
        // limit cannot be taken for the answer.
        QVERIFY(!Child<QPushButton>(window, "btnUse")->isEnabled());
        QCOMPARE(Child<QLabel>(window, "lblLoan")->text(), QStringLiteral("-"));
        QCOMPARE(Child<QLabel>(window, "lblAnswer")->text(),
                 QStringLiteral("A payment of $100,000,000.00 a month buys more at 8.75% for 30 "
                                "years than the largest loan this program handles, "
                                "$9,999,999,999.99."));
        // A half cent typed is taken as typed.
        SetBudget(window, 786.695L);
        // 786.695 rounds up to 786.70. The L suffix keeps the literal from being rounded to double
        // first, which could tip a half cent either way. The 33 characters compared end just after
        // "for".
        QCOMPARE(Child<QLabel>(window, "lblAnswer")->text().left(33),
                 QStringLiteral("A monthly payment of $786.70 for "));
    }

    // An income puts a lender's rule in place of the payment: 35 % of 3,000 is 1,050 for all
    // debts; 28/36 takes the lower of its two shares after the other debts.
    void lendersRuleGivesTheBudget() {
        TfrmAfford* window = OpenedBy("mnuFileAfford");
        QVERIFY(window);
        auto* rule = Child<QLineEdit>(window, "edtRule");
        QCOMPARE(rule->text(), QStringLiteral("28/36"));
        // setText sends no editingFinished; the rule counts at the latest when the income field's
        // signal follows.
        rule->setText(QStringLiteral("35"));
        auto* income = Child<TNumEdit>(window, "edtIncome");
        income->setValue(3000);
        emit income->exited();
        // With an income given the budget comes from the rule, so the field for typing one is
        // locked.
        QVERIFY(!Child<TNumEdit>(window, "edtBudget")->isEnabled());
        QVERIFY(Child<QLabel>(window, "lblAnswer")
                    ->text()
                    .startsWith(QStringLiteral("Under the rule 35 an income of $3,000.00 a month "
                                               "allows $1,050.00 for housing. A monthly payment "
                                               "of $1,050.00 ")));
        // The costs of owning come off what the rule allows.
        auto* tax = Child<TNumEdit>(window, "edtTax");
        // The tax is a yearly amount: 1,200 / 12 is 100 a month, and 1,050 - 100 leaves 950 for
        // the loan.
        tax->setValue(1200);
        emit tax->exited();
        QVERIFY2(Child<QLabel>(window, "lblAnswer")
                     ->text()
                     .contains(QStringLiteral("$100.00 of it for taxes, insurance and dues. A "
                                              "monthly payment of $950.00 ")),
                 qPrintable(Child<QLabel>(window, "lblAnswer")->text()));
        tax->setValue(0);
        emit tax->exited();
        // Paid weekly, the month's 1,050 is spread over the year's 52 payments.
        auto* frequency = Child<QComboBox>(window, "cmbFrequency");
        // 1,050 x 12 is 12,600 a year, and a 52nd of it is 242.307. It is cut to 242.30 rather
        // than rounded to 242.31, as 52 payments of that would come to 12,600.12, more than the
        // rule allows.
        frequency->setCurrentIndex(frequency->findText(QStringLiteral("weekly")));
        QVERIFY(Child<QLabel>(window, "lblAnswer")
                    ->text()
                    .contains(QStringLiteral("allows $1,050.00 for housing. A weekly payment of "
                                             "$242.30 ")));
        frequency->setCurrentIndex(0);
        QCOMPARE(Child<TNumEdit>(window, "edtBudget")->accessibleName(),
                 QStringLiteral("Monthly payment you can afford"));
        rule->setText(QStringLiteral("28/36"));
        auto* debts = Child<TNumEdit>(window, "edtDebts");
        // 28% of 3,000 is 840. 36% is 1,080, and less the debts of 400 it leaves 680, the lower of
        // the two.
        debts->setValue(400);
        emit debts->exited();
        QVERIFY(Child<QLabel>(window, "lblAnswer")
                    ->text()
                    .startsWith(QStringLiteral("Under the rule 28/36 an income of $3,000.00 a "
                                               "month allows $680.00 for housing after other "
                                               "debts of $400.00.")));
        rule->setText(QStringLiteral("0"));
        // No number field is left this time, so the rule field's own signal has to bring the new
        // answer.
        emit rule->editingFinished();
        QVERIFY(!Child<QPushButton>(window, "btnUse")->isEnabled());
        QCOMPARE(Child<QLabel>(window, "lblAnswer")->text(),
                 QStringLiteral("The rule 0 is not 28/36 or a percent of income above 0 up to "
                                "100."));
        // Without an income the rule no longer counts, not even the bad one still in its field.
        // The loan is back at 100,000.58, so the payment the window opened with is in force again.
        income->setValue(0);
        emit income->exited();
        QVERIFY(Child<TNumEdit>(window, "edtBudget")->isEnabled());
        QCOMPARE(Child<QLabel>(window, "lblLoan")->text(), QStringLiteral("$100,000.58"));
    }

    // The loan goes into the Loan field and the table is built; the entered cell's payment
    // is within the budget.
    void useThisLoanBuildsTheTable() {
        TfrmAfford* window = OpenedBy("mnuPopAfford");
        QVERIFY(window);
        SetBudget(window, 1234.56L);
        Child<QPushButton>(window, "btnUse")->click();
        TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        // The window's label is read after the click, so using the loan must not delete the window
        // at once.
        QCOMPARE(grid->cell(0, kLoanRow).trimmed(), Child<QLabel>(window, "lblLoan")->text());
        QCOMPARE(Child<TNumEdit>(form_, "edtLoan")->text(),
                 Child<QLabel>(window, "lblLoan")->text());
        // One cent of loan moves the payment by far less than a cent, so the largest loan meets
        // the budget exactly instead of falling a little short.
        QCOMPARE(grid->cell(kRateColumn, kLoanRow).trimmed(), QStringLiteral("$1,234.56"));
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<AffordWindowTest>(argc, argv);
}

#include "AffordWindow_test.moc"
