/*
 * Works the schedule window as a user does: double clicks in the payment table, typed amounts,
 * buttons and Enter, then reads back labels, rows, chart, files and printed pages. Some tests
 * start the main window and open the schedule from a cell; others make a TfrmSchedule alone
 * through Window(). session_ supplies a folder for files and collects the messages shown, so tests
 * check session_->shown both for refusals and for silence. A click that opens the preview returns
 * only once it closes, so WhenShown is set up before the click. The last test runs the program
 * itself from the command line.
 */
#include "AlignGrid.h"
#include "Application.h"
#include "EuroSettings.h"
#include "ExplorerButton.h"
#include "FindChild.h"
#include "Fonts.h"
#include "Main.h"
#include "MainWindowStart.h"
#include "NumCtrl.h"
#include "Preview.h"
#include "Qrchart.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"
#include "ScheduleReport.h"
#include "ScheduleWindow.h"
#include "Spreadsheet.h"
#include "WindowSession.h"
#include "WindowTestMain.h"

#include <QAction>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace quorbel;

namespace {

// The point is in the grid's viewport coordinates; a cell scrolled out of view gives a point
// outside it.
QPoint CellCentre(TStringAlignGrid* grid, int column, int row) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// Uses the settings in force at the call, so the expected text follows those a test has set.
QString Money(Cents cents) {
    return QString::fromStdString(FormatCents(cents, Regional()));
}

// Acts on the first visible top-level widget of type T as soon as it is shown.
template <typename T> void WhenShown(std::function<void(T*)> act) {
    // Looks every 5 ms until it finds such a widget, acts once and stops. Set it up before the
    // click that opens a modal window: the timer fires from that window's own event loop while the
    // click is still waiting. The action must close the window, or the click never returns.
    QTimer::singleShot(5, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* widget = qobject_cast<T*>(w); widget && widget->isVisible()) {
                act(widget);
                return;
            }
        // Nothing is up yet, so it tries again; there is no limit to the tries.
        WhenShown<T>(act);
    });
}

// Returns standard output only. A program that cannot be started gives an empty text, which then
// fails the caller's comparison.
QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The layout option keeps the columns of a row on one line, as RowNumbers needs, and "-" sends the
// text to standard output.
QString PdfText(const QString& file) {
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// The numbers that begin the rows of a schedule's text: months or years.
QList<int> RowNumbers(const QString& text) {
    // A row is a number, perhaps a date, then a dollar amount: "12  12/2027  $786.70" gives 12,
    // while "Page 1" and "Loan $100,000.00" give nothing. It depends on the dollar form, so it
    // does not read schedules in other currencies.
    static const QRegularExpression row(QStringLiteral(R"(^\s*(\d+)\s+(?:\d+/\d+\s+)?\$)"),
                                        QRegularExpression::MultilineOption);
    QList<int> numbers;
    for (auto it = row.globalMatch(text); it.hasNext();)
        numbers << it.next().captured(1).toInt();
    return numbers;
}

QList<int> OneTo(int n) {
    QList<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers << i;
    return numbers;
}

// Each piece found in `text` after the one before.
bool InOrder(const QString& text, const QStringList& pieces) {
    // Each search starts after the last match, so a piece listed twice must also occur twice.
    qsizetype at = 0;
    for (const QString& piece : pieces) {
        const qsizetype found = text.indexOf(piece, at);
        if (found < 0) {
            // Names the first piece missing, which the bare result would not tell.
            qWarning("not found in order: %s", qPrintable(piece));
            return false;
        }
        at = found + piece.size();
    }
    return true;
}

// Types `text` over what the field holds and leaves it with Tab, as a person would.
void TypeInto(QWidget* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    // Selects what is there, so the typed text replaces it rather than adding to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    // Leaving the field makes it take in the typed value; before that the window still works with
    // the old one.
    QTest::keyClick(field, Qt::Key_Tab);
}

} // namespace

class ScheduleWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSession> session_;
    // Declared after session_, so it is also destroyed before it, as in cleanup.
    std::unique_ptr<TfrmMain> form_;

    bool Start() { return StartMainWindow(form_); }

    // Gives null when none is open. Tests wait for that after close(), since the window leaves the
    // form's children only when it is deleted.
    TfrmSchedule* Opened() const { return form_->findChild<TfrmSchedule*>(); }

    void DoubleClick(int column, int row) {
        // Through the window, which sends the press, release, press, double click and release
        // a user's double click makes.
        TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        // The event goes to the whole window, so the cell's centre is mapped from the viewport to
        // the form.
        QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {},
                           grid->viewport()->mapTo(form_.get(), CellCentre(grid, column, row)));
        QCoreApplication::processEvents();
    }

    // Makes a schedule window without the main one. It returns null if the window does not become
    // active or its picture does not come: QVERIFY cannot be used in a function that returns a
    // value, so each caller checks the pointer.
    static std::unique_ptr<TfrmSchedule> Window(Extended loan = 100000, Extended years = 30,
                                                Extended rate = 8.75L) {
        const TableInputs table{loan, years, rate, kDefaultStepIndex, kDefaultStepIndex};
        auto window = std::make_unique<TfrmSchedule>(
            CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()), nullptr);
        // A fixed first payment, so that the calendar does not move the results.
        Child<QDateEdit>(window, "edtStart")->setDate(QDate(2027, 1, 1));
        window->show();
        window->activateWindow();
        // Typed keys and focus changes need an active window.
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        // The picture comes once the window has painted.
        if (!QTest::qWaitFor([&] { return window->findChild<QChartView*>("chtSchedule"); }))
            return nullptr;
        return window;
    }

    // Takes the amount in with Enter, where TypeInto leaves the field with Tab.
    static void TypeExtra(TfrmSchedule* window, const QString& text) {
        auto* extra = Child<TNumEdit>(window, "edtExtra");
        extra->setFocus(Qt::TabFocusReason);
        QTest::keyClick(extra, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(extra, text);
        QTest::keyClick(extra, Qt::Key_Return);
    }

private slots:
    // A new session for each test, so messages and files of one are not seen by the next.
    void init() {
        session_ = std::make_unique<WindowSession>();
        QVERIFY(session_->dir.isValid());
    }

    void cleanup() {
        // The window goes first, while the session it was started in still exists.
        form_.reset();
        SetRegionalSettings(RegionalSettings::UnitedStates());
        session_.reset();
    }

    void doubleClickOpensTheCellsSchedule() {
        QVERIFY(Start());
        TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        // Away from the marked cell 4, 6, so a window opened for the mark instead of the clicked
        // cell would show other amounts.
        DoubleClick(2, 9);
        QTRY_VERIFY(Opened());
        TfrmSchedule* window = Opened();
        // The title tells one cell's window from another's.
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Amortization Schedule - $103,000.00 at 8.25% for 30 years"));
        // The window shows the cell's own loan and payment, as the table does.
        QCOMPARE(" " + Child<QLabel>(window, "lblLoan")->text(), grid->cell(0, 9));
        // Cells carry a leading space that the labels lack: it is added before comparing, or
        // trimmed off the rate's heading.
        QCOMPARE(" " + Child<QLabel>(window, "lblPayment")->text(), grid->cell(2, 9));
        QCOMPARE(Child<QLabel>(window, "lblRate")->text(), grid->cell(2, 0).trimmed());
        QCOMPARE(Child<QLabel>(window, "lblTerm")->text(), QStringLiteral("30 years"));
        // The clicks still rebuild the table and bring the mark back.
        QCOMPARE(grid->selectedCell(), QPoint(4, 6));
        window->close();
        // A closed window is deleted from the event loop, so this waits rather than looking once.
        QTRY_VERIFY(!Opened());

        // Headings have no schedule.
        DoubleClick(0, 5);
        // Column 0 holds the loans and row 0 the rates, so neither click names a payment.
        DoubleClick(3, 0);
        // Lets a window that was only queued to open appear before the check that there is none.
        QCoreApplication::processEvents();
        QVERIFY(!Opened());
        QVERIFY(session_->shown.isEmpty());
    }

    void popUpItemFollowsPrinting() {
        QVERIFY(Start());
        const QList<QAction*> items = Child<QMenu>(form_, "mnuPop")->actions();
        const qsizetype print = items.indexOf(Child<QAction>(form_, "mnuPopPrint"));
        // value() gives null past the end, so an item missing after Print fails the comparison
        // instead of reading outside the list.
        QCOMPARE(items.value(print + 1), Child<QAction>(form_, "mnuPopSchedule"));
        QCOMPARE(Child<QAction>(form_, "mnuPopSchedule")->text(),
                 QStringLiteral("Amortization &Schedule ..."));
        QVERIFY(!Child<QAction>(form_, "mnuPopSchedule")->isEnabled());
        // Before a table is built nothing opens, not even by a double click's handler.
        form_->ShowSchedule(4, 6);
        QCoreApplication::processEvents();
        QVERIFY(!Opened());

        // Building the table is what enables the item; from then on it follows AllowPrinting and
        // DisallowPrinting.
        form_->CalculatePaymentTable();
        QVERIFY(Child<QAction>(form_, "mnuPopSchedule")->isEnabled());
        Child<QAction>(form_, "mnuPopSchedule")->trigger();
        QTRY_VERIFY(Opened());
        // The menu names no cell, so the schedule is that of the table's own loan and rate.
        QCOMPARE(Child<QLabel>(Opened(), "lblPayment")->text(), QStringLiteral("$786.70"));
        Opened()->close();
        QTRY_VERIFY(!Opened());

        form_->DisallowPrinting();
        QVERIFY(!Child<QAction>(form_, "mnuPopSchedule")->isEnabled());
        form_->AllowPrinting();
        QVERIFY(Child<QAction>(form_, "mnuPopSchedule")->isEnabled());
    }

    void cellsWithoutScheduleSayWhy() {
        QVERIFY(Start());
        Child<TNumEdit>(form_, "edtTerm")->setValue(0);
        // A term of 0 still builds a table that can be clicked; only the schedule is refused.
        form_->CalculatePaymentTable();
        DoubleClick(4, 6);
        QTRY_COMPARE(session_->shown.size(), 1);
        QCOMPARE(session_->shown[0],
                 QStringLiteral("There is no schedule for a term of 0 years: the term "
                                "must be a whole number of years from 1 to 100."));
        QVERIFY(!Opened());
    }

    // The picture comes from its own part, loaded with the first window.
    void pictureFromItsPartDrawsTheChart() {
        const auto window = Window();
        QVERIFY(window);
        const auto* balance =
            Child<QChartView>(window, "chtSchedule")->chart()->findChild<QLineSeries*>();
        QVERIFY(balance);
        // One point for each year, so the last one, at index 29, is the end of the loan.
        QCOMPARE(balance->count(), 30);
        QCOMPARE(balance->at(29).y(), 0.0);
    }

    void extraAmountRedrawsTableSummaryAndPicture() {
        const auto window = Window();
        QVERIFY(window);
        QCOMPARE(Child<QTableView>(window, "grdSchedule")->model()->rowCount(), 360);
        // Without extra payments there is nothing to save, and the label is hidden rather than
        // left empty.
        QVERIFY(Child<QLabel>(window, "lblSavings")->isHidden());
        const auto* bars =
            Child<QChartView>(window, "chtSchedule")->chart()->findChild<QStackedBarSeries*>();
        const auto* balance =
            Child<QChartView>(window, "chtSchedule")->chart()->findChild<QLineSeries*>();
        QVERIFY(bars && balance);
        QCOMPARE(bars->barSets().front()->count(), 30);
        QCOMPARE(balance->count(), 30);

        TypeExtra(window.get(), QStringLiteral("100"));
        // A reference to the window's own schedule, not a copy, so it is read before the next
        // change.
        const Schedule& s = window->CurrentSchedule();
        // The field is in dollars and the schedule in cents.
        QCOMPARE(s.inputs.extra, 10000);
        // 238 payments are 19 * 12 + 10, so 19 years 10 months, and the 238th from 1/2027 falls in
        // 10/2046. The 122 payments fewer than 360 are the 10 years 2 months saved, and 183,212.97
        // - 110,882.68 gives the 72,330.29 of interest.
        QCOMPARE(s.totals.payments, 238);
        QCOMPARE(Child<QTableView>(window, "grdSchedule")->model()->rowCount(), 238);
        QCOMPARE(Child<TNumEdit>(window, "edtExtra")->text(), QStringLiteral("$100.00"));
        QCOMPARE(Child<QLabel>(window, "lblSummary")->text(),
                 QStringLiteral("Payments: 238    Total paid: $210,882.68    Total interest: "
                                "$110,882.68    Paid off in 19 years 10 months, in 10/2046"));
        QVERIFY(!Child<QLabel>(window, "lblSavings")->isHidden());
        QCOMPARE(Child<QLabel>(window, "lblSavings")->text(),
                 QStringLiteral("The extra amount saves 10 years 2 months and $72,330.29 of "
                                "interest"));
        // The bars are looked up again after the redraw, but the balance line is used through the
        // old pointer, so drawing has to keep that series object and only change its points.
        bars = Child<QChartView>(window, "chtSchedule")->chart()->findChild<QStackedBarSeries*>();
        // Nineteen full years and one of ten months.
        QCOMPARE(bars->barSets().front()->count(), 20);
        QCOMPARE(balance->count(), 20);
        QCOMPARE(balance->at(19).y(), 0.0);
        // The bars of a year add up to what was paid in it.
        const std::vector<ScheduleYear> years = s.ByYear();
        // The picture is drawn in whole currency units, so the cents are divided by 100. Principal
        // already contains the extra amounts, so two sets make up the whole payment.
        QCOMPARE(bars->barSets()[0]->at(0) + bars->barSets()[1]->at(0),
                 static_cast<double>(years[0].interest + years[0].principal) / 100);

        // Too large an extra amount is refused by the field itself; the schedule stays.
        TypeExtra(window.get(), QStringLiteral("99999999999"));
        // One message, and still 238 payments: a refused value never reaches the schedule.
        QCOMPARE(session_->shown.size(), 1);
        QCOMPARE(window->CurrentSchedule().totals.payments, 238);
    }

    void byYearAndRegionalAmounts() {
        // Set before the window is made, so that its first texts already use this form; cleanup
        // puts the usual settings back.
        SetRegionalSettings(EuroSettings());
        const auto window = Window();
        QVERIFY(window);
        // The same model is read through both switches, so changing between months and years must
        // refill it, not replace it.
        const QAbstractItemModel* model = Child<QTableView>(window, "grdSchedule")->model();
        QCOMPARE(model->columnCount(), 7);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date"));
        QCOMPARE(model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Balance"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("1/2027"));
        // Row 12 is the 13th payment, one year after the first.
        QCOMPARE(model->index(12, 1).data().toString(), QStringLiteral("1/2028"));
        QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("729,17 \u20AC"));
        QCOMPARE(Child<QLabel>(window, "lblLoan")->text(), QStringLiteral("100.000,00 \u20AC"));
        QCOMPARE(Child<QLabel>(window, "lblRate")->text(), QStringLiteral("8,75%"));

        Child<QRadioButton>(window, "rbByYear")->click();
        // Years have no date and no payment column, which leaves five, with the balance at index
        // 4.
        QCOMPARE(model->columnCount(), 5);
        QCOMPARE(model->rowCount(), 30);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Year"));
        // The first payment is in January, so calendar years and loan years coincide and there are
        // 30 rows.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("2027"));
        const ScheduleYear first = window->CurrentSchedule().ByYear().front();
        QCOMPARE(model->index(0, 1).data().toString(), Money(first.interest));
        QCOMPARE(model->index(29, 4).data().toString(), QStringLiteral("0,00 \u20AC"));
        Child<QRadioButton>(window, "rbByMonth")->click();
        QCOMPARE(model->rowCount(), 360);
    }

    void startMonthMakesCalendarYears() {
        const auto window = Window();
        QVERIFY(window);
        auto* start = Child<QDateEdit>(window, "edtStart");
        start->setDate(QDate(2026, 11, 1));
        const Schedule& s = window->CurrentSchedule();
        QCOMPARE(s.inputs.start, (YearMonth{2026, 11}));
        // The last of 360 payments comes 359 months after 11/2026.
        QCOMPARE(s.Payoff(), (YearMonth{2056, 10}));
        QVERIFY(
            Child<QLabel>(window, "lblSummary")->text().endsWith(QStringLiteral(", in 10/2056")));
        Child<QRadioButton>(window, "rbByYear")->click();
        const QAbstractItemModel* model = Child<QTableView>(window, "grdSchedule")->model();
        QCOMPARE(model->rowCount(), 31); // two months of 2026, ten of 2056
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("2026"));
        QCOMPARE(model->index(30, 0).data().toString(), QStringLiteral("2056"));
        // The picture's years are the calendar's, its balance axis in the currency form.
        auto* balance =
            Child<QChartView>(window, "chtSchedule")->chart()->findChild<QLineSeries*>();
        // Points lie at the calendar year itself, not at a count from 1.
        QCOMPARE(balance->at(0).x(), 2026.0);
        QStringList labels;
        for (QAbstractAxis* axis : balance->attachedAxes())
            if (auto* amounts = qobject_cast<QCategoryAxis*>(axis))
                labels = amounts->categoriesLabels();
        // Even steps of $20,000 from zero up to the loan, without cents.
        QCOMPARE(labels,
                 QStringList({"$0", "$20,000", "$40,000", "$60,000", "$80,000", "$100,000"}));
    }

    void oneTimePaymentsAreAddedAndRemoved() {
        const auto window = Window();
        QVERIFY(window);
        auto* month = Child<QSpinBox>(window, "spnLumpMonth");
        auto* amount = Child<TNumEdit>(window, "edtLump");
        auto* list = Child<QListWidget>(window, "lstLumps");
        // Nothing is listed yet, so there is nothing to remove.
        QVERIFY(!Child<QPushButton>(window, "btnRemoveLump")->isEnabled());
        // Sets the fields directly and presses Add; enterAddsTheOneTimePayment covers the typed
        // way.
        const auto add = [&](int payment, Extended value) {
            month->setValue(payment);
            amount->setValue(value);
            Child<QPushButton>(window, "btnAddLump")->click();
        };
        add(12, 5000);
        add(12, 1000);
        const Schedule& s = window->CurrentSchedule();
        // Two payments for the same month add up in its row, 5,000 + 1,000 in cents, yet stay two
        // entries in the list. Row 11 is payment 12.
        QCOMPARE(s.rows[11].extra, Cents{600000});
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Payment 12 (12/2027): $5,000.00"));
        QVERIFY(Child<QLabel>(window, "lblSavings")
                    ->text()
                    .startsWith(QStringLiteral("The extra payments save ")));
        // One that pays the loan off leaves those of month 12 after the payoff: refused with
        // the reason, the list and the schedule as they were.
        const int payments = s.totals.payments;
        // 200,000 is more than the whole loan, so payment 3 would end it and payment 12 would no
        // longer exist.
        add(3, 200000);
        QCOMPARE(session_->shown.size(), 1);
        QCOMPARE(session_->shown[0],
                 QStringLiteral("There is no payment 12 (2027-12) for a one-time "
                                "payment: the loan is paid off with payment 3 "
                                "(2027-03)."));
        QCOMPARE(list->count(), 2);
        QCOMPARE(window->CurrentSchedule().totals.payments, payments);

        add(100, 20000);
        QCOMPARE(list->count(), 3);
        QVERIFY(window->CurrentSchedule().totals.payments < payments);
        // The entry for payment 100 is the last of the three.
        list->setCurrentRow(2);
        Child<QPushButton>(window, "btnRemoveLump")->click();
        QCOMPARE(list->count(), 2);
        // Removing an entry must bring back exactly the schedule from before it was added.
        QCOMPARE(window->CurrentSchedule().totals.payments, payments);
        // The file names the inputs and lists the one-time payments.
        const QString fileName = session_->dir.filePath(QStringLiteral("lumps.csv"));
        QVERIFY(window->SaveCsv(fileName));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        // Amounts in the file are plain numbers with a point, without currency sign or grouping.
        QVERIFY(csv.startsWith(QStringLiteral("loan,100000.00\nrate,8.75\nyears,30\n")));
        QVERIFY(csv.contains(
            QStringLiteral("\nstart,2027-01\none-time,12,5000.00\none-time,12,1000.00\n")));
    }

    // The Costs section: typed costs give the APR beside the payment, the rows their escrow,
    // insurance and total, the monthly cost by phase and when mortgage insurance ends; the
    // file and the report show them too.
    void costsGiveTheAprAndTheMonthlyCost() {
        const auto window = Window(162000, 30, 3.875L);
        QVERIFY(window);
        // With no costs the APR is just the loan's own rate.
        QCOMPARE(Child<QLabel>(window, "lblApr")->text(), QStringLiteral("3.875%"));
        auto* costsGroup = Child<QGroupBox>(window, "grpCosts");
        // While the group is unchecked its fields are hidden.
        QVERIFY(!Child<TNumEdit>(window, "edtMi")->isVisible());
        costsGroup->setChecked(true);
        // Leaves each field with Tab, so every call works the costs out again with the fields
        // filled so far.
        const auto type = [&](const char* name, const QString& text) {
            TypeInto(Child<TNumEdit>(window, name), text);
        };
        // Insurance without the home's value says what it lacks, beside the fields.
        type("edtMi", QStringLiteral("82.35"));
        QCOMPARE(Child<QLabel>(window, "lblApr")->text(), QStringLiteral("-"));
        QVERIFY(Child<QLabel>(window, "lblCosts")
                    ->text()
                    .startsWith(QStringLiteral("Mortgage insurance needs the home's value")));
        // Costs not yet complete are a normal state while typing, so no message box may interrupt.
        QVERIFY(session_->shown.isEmpty());
        type("edtPrice", QStringLiteral("180000"));
        type("edtTax", QStringLiteral("1263.60"));
        type("edtInsurance", QStringLiteral("1209.96"));
        // The expected months add up so: 761.78 for the loan, 1,263.60 / 12 = 105.30 tax and
        // 1,209.96 / 12 = 100.83 insurance make 967.91; with 82.35 of mortgage insurance it is
        // 1,050.26.
        QCOMPARE(Child<QLabel>(window, "lblApr")->text(), QStringLiteral("4.174%"));
        const QString costs = Child<QLabel>(window, "lblCosts")->text();
        QVERIFY2(InOrder(costs, {QStringLiteral("Amount financed: $162,000.00"),
                                 QStringLiteral("payments 1 to 80: $1,050.26"),
                                 QStringLiteral("payments 81 to 360: $967.91"),
                                 QStringLiteral("Mortgage insurance ends after payment 80, in "
                                                "8/2033")}),
                 qPrintable(costs));
        auto* grid = Child<QTableView>(window, "grdSchedule");
        // Costs add three columns to the seven for months: escrow, mortgage insurance and total.
        QCOMPARE(grid->model()->columnCount(), 10);
        QCOMPARE(grid->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Total"));
        // Row 79 is payment 80, the last with mortgage insurance; the next row has none, and its
        // total drops by that amount.
        QCOMPARE(grid->model()->index(79, 8).data().toString(), QStringLiteral("$82.35"));
        QCOMPARE(grid->model()->index(80, 8).data().toString(), QStringLiteral("$0.00"));
        QCOMPARE(grid->model()->index(80, 9).data().toString(), QStringLiteral("$967.91"));
        // Points and fees raise the APR.
        type("edtPoints", QStringLiteral("1"));
        type("edtFees", QStringLiteral("1500"));
        // Compared as text, which orders like the numbers only while the rate has one digit before
        // the point.
        QVERIFY(Child<QLabel>(window, "lblApr")->text() > QStringLiteral("4.3"));
        // Unchecked, the costs count no more: the rows and the APR are those of the loan.
        costsGroup->setChecked(false);
        QCOMPARE(Child<QLabel>(window, "lblApr")->text(), QStringLiteral("3.875%"));
        QCOMPARE(grid->model()->columnCount(), 7);
        // Checked again without typing anything: the fields must have kept their values for the
        // file and the report below.
        costsGroup->setChecked(true);

        const QString fileName = session_->dir.filePath(QStringLiteral("costs.csv"));
        QVERIFY(window->SaveCsv(fileName));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        // The line gives the first and last payment of a phase and its monthly cost.
        QVERIFY(csv.contains(QStringLiteral("\nmi-payments,80\ncost-with-mi,1,80,1050.26\n")));
        QVERIFY(csv.contains(QStringLiteral(",balance,escrow,mi,total\n1,2027-01,761.78,")));

        TQRSchedule report;
        // Dereferences both values, so they have to exist: the group is checked and its fields are
        // filled at this point.
        report.SetSchedule(window->CurrentSchedule(), false, &*window->CurrentCosts(),
                           &*window->CurrentApr());
        const QString pdf = session_->dir.filePath(QStringLiteral("costs.pdf"));
        report.Rep.WritePdf(PaperOf(QPageSize(QPageSize::A4)), pdf);
        const QString text = PdfText(pdf);
        QVERIFY2(InOrder(text, {QStringLiteral("Escrow"), QStringLiteral("Total"),
                                QStringLiteral("What the loan costs"),
                                QStringLiteral("Loan amount: $162,000.00"),
                                QStringLiteral("Annual percentage rate: ")}),
                 qPrintable(text.right(1500)));
    }

    // Enter in a field of the one-time payment adds it as Add does: an amount the field
    // takes, never one it refuses; the window stays open.
    // The terms section: off, the table's schedule; on, each term as the core makes it.
    void termsChangeThePaymentPayoffAndBalance() {
        auto window = Window();
        QVERIFY(window);
        auto* terms = Child<QGroupBox>(window, "grpTerms");
        auto* payment = Child<QLabel>(window, "lblPayment");
        QCOMPARE(payment->text(), QStringLiteral("$786.70"));
        terms->setChecked(true);
        auto* frequency = Child<QComboBox>(window, "cmbFrequency");
        auto* compounding = Child<QComboBox>(window, "cmbCompounding");
        // Checking the group must show every control, and each needs a name of its own for screen
        // readers.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 frequency, compounding, Child<QSpinBox>(window, "spnFixed"),
                 Child<QSpinBox>(window, "spnInterestOnly"),
                 Child<QListWidget>(window, "lstRateChanges")})
            QVERIFY(!control->accessibleName().isEmpty() && control->isVisible());
        // Entries are chosen by their text, so their order in the box does not matter here.
        compounding->setCurrentIndex(compounding->findText(QStringLiteral("semi-annually")));
        frequency->setCurrentIndex(frequency->findText(QStringLiteral("bi-weekly")));
        LoanTerms expected =
            CellScheduleInputs(TableInputs{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex},
                               kRateColumn, kLoanRow, 0, Regional());
        expected.frequency = Frequency::Biweekly;
        expected.compounding = Compounding::SemiAnnual;
        // The term is counted in payments, 26 a year for 30 years, so 780 in place of 360.
        expected.periods = 30 * 26;
        // Worked out last, because it depends on the frequency, compounding and periods set above.
        expected.payment = TermsPayment(expected, Regional());
        QCOMPARE(payment->text(),
                 QString::fromStdString(FormatCents(expected.payment, Regional())));

        // A fixed rate's end names the balance then owed.
        auto* fixed = Child<QSpinBox>(window, "spnFixed");
        fixed->setValue(5);
        // setValue does not send this signal, which a user causes by leaving the field, so the
        // test sends it.
        emit fixed->editingFinished();
        // Five years are counted in bi-weekly payments too: 130.
        expected.fixedPeriods = 5 * 26;
        expected.start = YearMonth{2027, 1};
        const Schedule schedule = MakeSchedule(expected, Regional());
        QVERIFY(Child<QLabel>(window, "lblSavings")
                    ->text()
                    .contains(QString::fromStdString(
                        FormatCents(schedule.fixedEnd->balance, Regional()))));

        // A rate change is listed and can be taken out again.
        Child<QSpinBox>(window, "spnRateChangeAt")->setValue(27);
        Child<TNumEdit>(window, "edtRateChange")->setValue(6.5L);
        // Adds a change from 8.75% to 6.5% at payment 27, the first of the second year.
        QTest::mouseClick(Child<QPushButton>(window, "btnAddRateChange"), Qt::LeftButton);
        auto* changes = Child<QListWidget>(window, "lstRateChanges");
        QCOMPARE(changes->count(), 1);
        QVERIFY(changes->item(0)->text().startsWith(QStringLiteral("Payment 27")));
        // Kept through the lower rate, the payment ends the loan sooner.
        const QString recomputed = Child<QLabel>(window, "lblSummary")->text();
        // Until now the payment was worked out anew at the change; the summary kept above is the
        // one to differ from.
        Child<QCheckBox>(window, "chkKeepPayment")->setChecked(true);
        QVERIFY(Child<QLabel>(window, "lblSummary")->text() != recomputed);
        changes->setCurrentRow(0);
        // Remove works on the selected entry, hence the row set just before.
        QTest::mouseClick(Child<QPushButton>(window, "btnRemoveRateChange"), Qt::LeftButton);
        QCOMPARE(changes->count(), 0);

        // Off again: the table's own schedule.
        terms->setChecked(false);
        QCOMPARE(payment->text(), QStringLiteral("$786.70"));
    }

    // An initial repayment sets the payment and the term follows; a day of the month dates
    // the rows; a rate change found by its day; the costs' insurance months, funding day and
    // EU method.
    void initialRepaymentDaysAndCostOptions() {
        const auto window = Window(200000, 30, 2);
        QVERIFY(window);
        Child<QGroupBox>(window, "grpTerms")->setChecked(true);
        const auto type = [&](const char* name, const QString& text) {
            TypeInto(Child<TNumEdit>(window, name), text);
        };
        // The first year's payments are interest and repayment together: 200,000 * (2% + 3%) / 12
        // = 833.33.
        type("edtInitialRepayment", QStringLiteral("3"));
        QCOMPARE(Child<QLabel>(window, "lblPayment")->text(), QStringLiteral("$833.33"));
        auto* fixed = Child<QSpinBox>(window, "spnFixed");
        // The first payment repays about 500.00, and the share grows as the interest falls, so
        // some 66,359 is repaid in ten years.
        fixed->setValue(10);
        emit fixed->editingFinished();
        QVERIFY2(
            Child<QLabel>(window, "lblSavings")->text().contains(QStringLiteral("$133,640.67")),
            qPrintable(Child<QLabel>(window, "lblSavings")->text()));
        // With a payment of its own the initial repayment is refused, and says why.
        type("edtChosen", QStringLiteral("900"));
        // Looks at the newest message only.
        QVERIFY(session_->shown.last().contains(QStringLiteral("initial repayment")));
        // Zero takes the chosen payment away again, so the rest runs with the initial repayment.
        type("edtChosen", QStringLiteral("0"));

        auto* grid = Child<QTableView>(window, "grdSchedule");
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("2/2027"));
        // Day 31 does not exist in every month: the second payment moves to February 28, and the
        // cell now shows a full date.
        Child<QSpinBox>(window, "spnStartDay")->setValue(31);
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("2/28/2027"));
        Child<QDateEdit>(window, "edtRateChangeOn")->setDate(QDate(2027, 3, 15));
        // Payments fall on 2/28 and 3/31, so March 15 belongs to payment 3. The number and date
        // fields follow each other, as the next lines show for payment 5.
        QCOMPARE(Child<QSpinBox>(window, "spnRateChangeAt")->value(), 3);
        Child<QSpinBox>(window, "spnRateChangeAt")->setValue(5);
        QCOMPARE(Child<QDateEdit>(window, "edtRateChangeOn")->date(), QDate(2027, 5, 31));

        Child<QGroupBox>(window, "grpCosts")->setChecked(true);
        type("edtPrice", QStringLiteral("250000"));
        type("edtMi", QStringLiteral("100"));
        auto* costs = Child<QLabel>(window, "lblCosts");
        // First makes sure the insurance does not end there by itself; otherwise the check after
        // setting 12 months would prove nothing.
        QVERIFY2(!costs->text().contains(QStringLiteral("after payment 12,")),
                 qPrintable(costs->text()));
        Child<QSpinBox>(window, "spnMiMonths")->setValue(12);
        QVERIFY2(
            costs->text().contains(QStringLiteral("Mortgage insurance ends after payment 12,")),
            qPrintable(costs->text()));
        // Funded 46 days before the first payment's period, the odd days' interest is prepaid.
        QVERIFY(costs->text().contains(QStringLiteral("Amount financed: $200,000.00")));
        Child<QCheckBox>(window, "chkFunded")->setChecked(true);
        // The first payment is on 1/31/2027 and its period starts on 12/31/2026, 46 days after
        // funding. The interest is 200,000 * 2% / 360 * 46 = 511.11, which leaves 199,488.89.
        Child<QDateEdit>(window, "edtFunded")->setDate(QDate(2026, 11, 15));
        QVERIFY2(costs->text().contains(QStringLiteral("Amount financed: $199,488.89")),
                 qPrintable(costs->text()));
        Child<QCheckBox>(window, "chkEuMethod")->setChecked(true);
        QVERIFY2(costs->text().contains(QStringLiteral("EU method")), qPrintable(costs->text()));
    }

    void enterAddsTheOneTimePayment() {
        const auto window = Window();
        QVERIFY(window);
        auto* month = Child<QSpinBox>(window, "spnLumpMonth");
        auto* amount = Child<TNumEdit>(window, "edtLump");
        auto* list = Child<QListWidget>(window, "lstLumps");
        // Like TypeInto, but ends with Enter, the key under test.
        const auto enter = [](QWidget* field, const QString& typed) {
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        };
        enter(amount, QStringLiteral("2500"));
        QCOMPARE(list->count(), 1);
        // The month field was not touched, so the payment goes to number 1.
        QCOMPARE(list->item(0)->text(), QStringLiteral("Payment 1 (1/2027): $2,500.00"));
        // Enter in the month field adds as well, with the amount left from the first entry.
        enter(month, QStringLiteral("12"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("Payment 12 (12/2027): $2,500.00"));
        QCOMPARE(window->CurrentSchedule().rows[11].extra, Cents{250000});
        QVERIFY(session_->shown.isEmpty());
        // Refused, too large or unreadable (pasted): the field says why, and nothing is added.
        enter(amount, QStringLiteral("99999999999"));
        // The refused amount keeps the focus, so it can be corrected at once.
        QCOMPARE(QApplication::focusWidget(), amount);
        QApplication::clipboard()->setText(QStringLiteral("1.2.3"));
        amount->selectAll();
        QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(amount, Qt::Key_Return);
        // One message for each refusal, and none for the two payments added before.
        QCOMPARE(session_->shown.size(), 2);
        QCOMPARE(list->count(), 2);
        // Enter must not act as a dialog's default button and close the window.
        QVERIFY(window->isVisible());
    }

    void newWindowsCascade() {
        QVERIFY(Start());
        DoubleClick(kRateColumn, kLoanRow);
        QTRY_VERIFY(Opened());
        TfrmSchedule* first = Opened();
        // A known place near the top left, which usually leaves room for the step.
        first->move(100, 100);
        QCoreApplication::processEvents();
        // The same cell again: it opens a second window rather than raising the first.
        DoubleClick(kRateColumn, kLoanRow);
        QList<TfrmSchedule*> windows;
        // The assignment inside the macro runs on every try, so the list is up to date once the
        // wait ends.
        QTRY_COMPARE((windows = form_->findChildren<TfrmSchedule*>()).size(), 2);
        // Does not rely on the order in which the form lists its children.
        TfrmSchedule* second = windows[0] == first ? windows[1] : windows[0];
        // A step lower and across, or back at the work area's top left when the step would
        // take some of it outside.
        const QRect area = first->screen()->availableGeometry();
        const QPoint step = first->frameGeometry().topLeft() + QPoint(28, 28);
        // From a frame at 100, 100 the second goes to 128, 128 if all of it fits there. Frames are
        // compared, title bar included.
        QCOMPARE(second->frameGeometry().topLeft(),
                 area.contains(QRect(step, second->frameGeometry().size())) ? step
                                                                            : area.topLeft());
    }

    // The spreadsheets hold what the core makes of the schedule shown, in the format the name
    // asks for; the spreadsheet test reads them back in Calc.
    void saveAsSpreadsheet() {
        const auto window = Window();
        QVERIFY(window);
        const Workbook book = ScheduleWorkbook(window->CurrentSchedule(), false, Regional());
        const QString ods = session_->dir.filePath(QStringLiteral("schedule.ods"));
        QVERIFY(window->SaveSpreadsheet(ods));
        QFile odsFile(ods);
        QVERIFY(odsFile.open(QIODevice::ReadOnly));
        // Compared byte for byte, so the same workbook must always give the same file, with
        // nothing in it that depends on the time of saving.
        QCOMPARE(odsFile.readAll().toStdString(), OdsBytes(book));
        const QString xlsx = session_->dir.filePath(QStringLiteral("schedule.xlsx"));
        QVERIFY(window->SaveSpreadsheet(xlsx));
        QFile xlsxFile(xlsx);
        QVERIFY(xlsxFile.open(QIODevice::ReadOnly));
        // An xlsx file is a zip archive, and those begin with these two letters.
        QVERIFY(xlsxFile.readAll().startsWith("PK"));
        QVERIFY(session_->shown.isEmpty());
        // The session's folder itself is given as the file name.
        QVERIFY(!window->SaveSpreadsheet(session_->dir.path()));
        QCOMPARE(session_->shown.size(), 1);
        QVERIFY(session_->shown[0].endsWith(QStringLiteral("It is a folder")));
    }

    void saveAsCsv() {
        const auto window = Window();
        QVERIFY(window);
        // The file follows the view on screen, so years are expected below.
        Child<QRadioButton>(window, "rbByYear")->click();
        const QString fileName = session_->dir.filePath(QStringLiteral("schedule.csv"));
        QVERIFY(window->SaveCsv(fileName));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), RenderScheduleCsv(window->CurrentSchedule(), true));

        // A folder that does not exist is not created; saving fails with one message.
        QVERIFY(!window->SaveCsv(session_->dir.filePath(QStringLiteral("missing/schedule.csv"))));
        QCOMPARE(session_->shown.size(), 1);
        QVERIFY(
            session_->shown[0].startsWith(QStringLiteral("The schedule could not be saved in ")));

        // Only a regular file is replaced: a pipe, a device node (a null device of the test's
        // own, where it may make one) or a folder stays what it is.
        const QString fifo = session_->dir.filePath(QStringLiteral("pipe.csv"));
        // Opening a pipe for writing waits for a reader, so a save that did not look at the target
        // first would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QStringList targets = {fifo, session_->dir.path()};
        const QString device = session_->dir.filePath(QStringLiteral("null.csv"));
        // Making a device node needs rights most users lack; without them this target is simply
        // left out.
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
            targets << device;
        for (const QString& target : targets) {
            session_->shown.clear();
            QVERIFY(!window->SaveCsv(target));
            QCOMPARE(session_->shown.size(), 1);
            QVERIFY2(session_->shown[0].endsWith(target == session_->dir.path()
                                                     ? QStringLiteral("It is a folder")
                                                     : QStringLiteral("It is not a regular file")),
                     qPrintable(session_->shown[0]));
            // The target must not have been replaced by an ordinary file, even though the save
            // reported failure.
            QVERIFY(!QFileInfo(target).isFile());
        }
    }

    void printOpensThePreview() {
        QVERIFY(Start());
        TfrmPreview preview;
        // No chart is given, as only the schedule is printed here.
        form_->SetReports(&preview, nullptr);
        DoubleClick(kRateColumn, kLoanRow);
        QTRY_VERIFY(Opened());
        TfrmSchedule* window = Opened();

        // As many pages as the report makes on the paper the preview uses.
        TQRSchedule expected;
        expected.SetSchedule(window->CurrentSchedule(), false);
        const std::optional<TQRPrinter> made = expected.Rep.Prepare(DefaultPaper());
        QVERIFY(made);
        const int pages = made->PageCount();
        // Needed for the Next button below to have pages to turn.
        QVERIFY(pages > 1);

        const QString file = session_->dir.filePath(QStringLiteral("printed.pdf"));
        QString label, lastLabel, document, pdfName;
        int shownPages = 0;
        // Everything is read while the preview is up, since its pages are gone after it closes.
        // The locals can be taken by reference because the click below waits for the close.
        WhenShown<TfrmPreview>([&](TfrmPreview* p) {
            shownPages = p->Pages()->PageCount();
            document = p->Pages()->DocumentName();
            pdfName = p->Pages()->PdfName();
            label = Child<QLabel>(p, "Label1")->text();
            // One click fewer than there are pages ends on the last one.
            for (int i = 1; i < shownPages; ++i)
                Child<QToolButton>(p, "bbNext")->click();
            lastLabel = Child<QLabel>(p, "Label1")->text();
            // The pages as the PDF button saves them.
            p->Pages()->WritePdf(file, p->Pages()->Paper().pageSize);
            // Ends the preview's event loop, and so lets the click on Print return.
            Child<QToolButton>(p, "bbClose")->click();
        });
        Child<QPushButton>(window, "btnPrint")->click();
        QCOMPARE(shownPages, pages);
        QCOMPARE(document, QStringLiteral("Amortization Schedule"));
        QCOMPARE(pdfName, QStringLiteral("Amortization Schedule"));
        QCOMPARE(label, QStringLiteral("Page 1 of %1").arg(pages));
        QCOMPARE(lastLabel, QStringLiteral("Page %1 of %1").arg(pages));
        QVERIFY(!preview.Pages()); // discarded once the preview closed
        QVERIFY(session_->shown.isEmpty());

        const QString text = PdfText(file);
        // Every month appears exactly once and in order across the page breaks.
        QCOMPARE(RowNumbers(text), OneTo(360));
        QVERIFY(InOrder(text, {"Amortization Schedule", "Loan $100,000.00 at 8.75% for 30 years",
                               "Month", "Balance", "Page 1", "Total paid: $283,212.97",
                               QStringLiteral("Page %1").arg(pages)}));

        // By year, as the window shows it: one page.
        Child<QRadioButton>(window, "rbByYear")->click();
        int yearPages = 0;
        WhenShown<TfrmPreview>([&](TfrmPreview* p) {
            yearPages = p->Pages()->PageCount();
            Child<QToolButton>(p, "bbClose")->click();
        });
        Child<QPushButton>(window, "btnPrint")->click();
        // Thirty yearly rows and the totals fit on a single page.
        QCOMPARE(yearPages, 1);
    }

    // The program makes the preview and the chart on the first print, whichever window
    // prints first, and only once.
    void reportsAreMadeOnTheFirstPrint() {
        QVERIFY(Start());
        std::unique_ptr<TfrmPreview> preview;
        std::unique_ptr<TQRPaymentChart> chart;
        int made = 0;
        // Stands in for the program's own maker: it counts its calls and hands over the reports
        // before the print goes on.
        form_->SetReportMaker([&] {
            ++made;
            preview = std::make_unique<TfrmPreview>();
            chart = std::make_unique<TQRPaymentChart>();
            form_->SetReports(preview.get(), chart.get());
        });
        DoubleClick(kRateColumn, kLoanRow);
        QTRY_VERIFY(Opened());
        TfrmSchedule* window = Opened();
        // Opening a schedule is not printing, so nothing may have been made yet.
        QCOMPARE(made, 0);

        // Presses a print button, closes the preview that follows and returns its page label; an
        // empty label would mean the preview was never seen.
        const auto printed = [&](QAbstractButton* button) {
            QString label;
            WhenShown<TfrmPreview>([&](TfrmPreview* p) {
                label = Child<QLabel>(p, "Label1")->text();
                Child<QToolButton>(p, "bbClose")->click();
            });
            button->click();
            return label;
        };
        QVERIFY(printed(Child<QPushButton>(window, "btnPrint"))
                    .startsWith(QStringLiteral("Page 1 of ")));
        QCOMPARE(made, 1);
        // The second print comes from the main window, after the window that printed first has
        // closed.
        window->close();
        QCOMPARE(printed(Child<TExplorerButton>(form_, "btnPrint")), QStringLiteral("Page 1 of 1"));
        // The second print finds the reports there and does not ask for them again.
        QCOMPARE(made, 1);
        QVERIFY(session_->shown.isEmpty());
        form_.reset(); // before the preview and the chart it refers to
    }

    void commandLineWritesTheSchedule() {
        QProcess quorbel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Writing a PDF must work without a screen, so the program gets no display and no platform
        // choice from the surroundings.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        quorbel.setProcessEnvironment(env);
        // The process object is used again for each run; its error text can be read until the next
        // start.
        const auto run = [&](const QStringList& args) {
            quorbel.start(QStringLiteral(QUORBEL_PROGRAM), args);
            quorbel.waitForFinished();
            return quorbel.exitCode();
        };
        const QString file = session_->dir.filePath(QStringLiteral("schedule.pdf"));

        QCOMPARE(run({"--schedule", "--loan", "100000", "--pdf", file, "--paper", "a4"}), 0);
        // A4 is 595 x 842 points, rounded, so this shows that the paper option was obeyed.
        QVERIFY(Run(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("595 x 842")));
        QString text = PdfText(file);
        QCOMPARE(RowNumbers(text), OneTo(360));
        QStringList pieces = {"Amortization Schedule",
                              "Printed at ",
                              "Loan $100,000.00 at 8.75% for 30 years, monthly payment $786.70",
                              "Month",
                              "Payment",
                              "Interest",
                              "Principal",
                              "Extra",
                              "Balance"};
        // A4 takes seven pages for 360 months, as in the report's own test.
        for (int page = 1; page <= 7; ++page)
            pieces << QStringLiteral("Page %1").arg(page);
        QVERIFY(InOrder(text, pieces));
        // Searches from the top again, this time for the last month, the totals and the last page.
        QVERIFY(
            InOrder(text, {"360", "$787.67", "$0.00", "Payments: 360", "Total paid: $283,212.97",
                           "Total interest: $183,212.97", "Paid off in 30 years", "Page 7"}));

        // Writes over the file of the first run, so the text has to be read anew.
        QCOMPARE(run({"--schedule", "--extra", "100", "--by-year", "--pdf", file}), 0);
        text = PdfText(file);
        const QList<int> years = RowNumbers(text);
        // The extra amount ends the loan early, so fewer than 30 years are left; without a start
        // month they are numbered from 1.
        QVERIFY(!years.isEmpty() && years.size() < 30);
        QCOMPARE(years, OneTo(static_cast<int>(years.size())));
        QVERIFY(InOrder(text, {"extra each month $100.00", "Year", "Balance",
                               "Total paid: ", "The extra amount saves ", "Page 1"}));

        const QString unwritable = QStringLiteral("/proc/quorbel-schedule.pdf");
        // Exit code 1 stands for a schedule that could not be made or written, 2 for an option
        // value the program does not accept, such as the paper below.
        QCOMPARE(run({"--schedule", "--pdf", unwritable}), 1);
        QVERIFY(QString::fromUtf8(quorbel.readAllStandardError())
                    .contains(QStringLiteral("Cannot create file ") + unwritable));
        const QString refused = session_->dir.filePath(QStringLiteral("refused.pdf"));
        QCOMPARE(run({"--schedule", "--loan", "0", "--pdf", refused}), 1);
        QVERIFY(QString::fromUtf8(quorbel.readAllStandardError())
                    .contains(QStringLiteral("There is no schedule for a loan of $0.00")));
        // The loan is refused before any output starts, so no empty file stays behind.
        QVERIFY(!QFile::exists(refused));
        QCOMPARE(run({"--schedule", "--pdf", file, "--paper", "a3"}), 2);
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<ScheduleWindowTest>(argc, argv);
}

#include "ScheduleWindow_test.moc"
