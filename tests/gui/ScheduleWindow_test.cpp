#include "AlignGrid.h"
#include "Application.h"
#include "EuroSettings.h"
#include "Fonts.h"
#include "Main.h"
#include "Messages.h"
#include "NumCtrl.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"
#include "ScheduleWindow.h"
#include "SettingsPath.h"

#include <QAction>
#include <QBarSet>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorbel;

namespace {

QPoint CellCentre(TStringAlignGrid* grid, int column, int row) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

QString Money(Cents cents) {
    return QString::fromStdString(FormatCents(cents, Regional()));
}

} // namespace

class ScheduleWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TfrmMain> form_;
    QStringList shown_;

    bool Start() {
        form_ = std::make_unique<TfrmMain>();
        form_->show();
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get());
    }

    TfrmSchedule* Opened() const { return form_->findChild<TfrmSchedule*>(); }

    void DoubleClick(int column, int row) {
        // Through the window, which sends the press, release, press, double click and release
        // a user's double click makes.
        TStringAlignGrid* grid = form_->grdPayment;
        QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {},
                           grid->viewport()->mapTo(form_.get(), CellCentre(grid, column, row)));
        QCoreApplication::processEvents();
    }

    static std::unique_ptr<TfrmSchedule> Window(Extended loan = 100000, Extended years = 30,
                                                Extended rate = 8.75L) {
        const TableInputs table{loan, years, rate, kDefaultStepIndex, kDefaultStepIndex};
        auto window = std::make_unique<TfrmSchedule>(
            CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()), nullptr);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

    static void TypeExtra(TfrmSchedule* window, const QString& text) {
        window->edtExtra->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->edtExtra, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window->edtExtra, text);
        QTest::keyClick(window->edtExtra, Qt::Key_Return);
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        qputenv(kConfigDirVariable, QFile::encodeName(dir_->path()));
        shown_.clear();
        messages::SetHandler([this](const messages::Request& request) {
            shown_ << request.text;
            return messages::Answer::Ok;
        });
    }

    void cleanup() {
        form_.reset();
        TApplication::Instance()->setOnException({});
        messages::SetHandler({});
        SetRegionalSettings(RegionalSettings::UnitedStates());
        dir_.reset();
    }

    void doubleClickOpensTheCellsSchedule() {
        QVERIFY(Start());
        TStringAlignGrid* grid = form_->grdPayment;
        DoubleClick(2, 9);
        QTRY_VERIFY(Opened());
        TfrmSchedule* window = Opened();
        QCOMPARE(window->windowTitle(), QStringLiteral("Amortization Schedule"));
        // The window shows the cell's own loan and payment, as the table does.
        QCOMPARE(" " + window->lblLoan->text(), grid->cell(0, 9));
        QCOMPARE(" " + window->lblPayment->text(), grid->cell(2, 9));
        QCOMPARE(window->lblRate->text(), grid->cell(2, 0).trimmed());
        QCOMPARE(window->lblTerm->text(), QStringLiteral("30 years"));
        // The clicks still rebuild the table and bring the mark back.
        QCOMPARE(grid->selectedCell(), QPoint(4, 6));
        window->close();
        QTRY_VERIFY(!Opened());

        // Headings have no schedule.
        DoubleClick(0, 5);
        DoubleClick(3, 0);
        QCoreApplication::processEvents();
        QVERIFY(!Opened());
        QVERIFY(shown_.isEmpty());
    }

    void popUpItemFollowsPrinting() {
        QVERIFY(Start());
        const QList<QAction*> items = form_->mnuPop->actions();
        const qsizetype print = items.indexOf(form_->mnuPopPrint);
        QCOMPARE(items.value(print + 1), form_->mnuPopSchedule);
        QCOMPARE(form_->mnuPopSchedule->text(), QStringLiteral("Amortization &Schedule ..."));
        QVERIFY(!form_->mnuPopSchedule->isEnabled());
        // Before a table is built nothing opens, not even by a double click's handler.
        form_->ShowSchedule(4, 6);
        QCoreApplication::processEvents();
        QVERIFY(!Opened());

        form_->CalculatePaymentTable();
        QVERIFY(form_->mnuPopSchedule->isEnabled());
        form_->mnuPopSchedule->trigger();
        QTRY_VERIFY(Opened());
        QCOMPARE(Opened()->lblPayment->text(), QStringLiteral("$786.70"));
        Opened()->close();
        QTRY_VERIFY(!Opened());

        form_->DisallowPrinting();
        QVERIFY(!form_->mnuPopSchedule->isEnabled());
        form_->AllowPrinting();
        QVERIFY(form_->mnuPopSchedule->isEnabled());
    }

    void cellsWithoutScheduleSayWhy() {
        QVERIFY(Start());
        form_->edtTerm->setValue(0);
        form_->CalculatePaymentTable();
        DoubleClick(4, 6);
        QTRY_COMPARE(shown_.size(), 1);
        QCOMPARE(shown_[0], QStringLiteral("There is no schedule for a term of 0 years: the term "
                                           "must be a whole number of years from 1 to 100."));
        QVERIFY(!Opened());
    }

    void extraAmountRedrawsTableSummaryAndPicture() {
        const auto window = Window();
        QVERIFY(window);
        QCOMPARE(window->grdSchedule->model()->rowCount(), 360);
        QVERIFY(window->lblSavings->isHidden());
        const auto* bars = window->chtSchedule->chart()->findChild<QStackedBarSeries*>();
        const auto* balance = window->chtSchedule->chart()->findChild<QLineSeries*>();
        QVERIFY(bars && balance);
        QCOMPARE(bars->barSets().front()->count(), 30);
        QCOMPARE(balance->count(), 30);

        TypeExtra(window.get(), QStringLiteral("100"));
        const Schedule& s = window->CurrentSchedule();
        QCOMPARE(s.inputs.extra, 10000);
        QCOMPARE(s.totals.payments, 238);
        QCOMPARE(window->grdSchedule->model()->rowCount(), 238);
        QCOMPARE(window->edtExtra->text(), QStringLiteral("$100.00"));
        QCOMPARE(window->lblSummary->text(),
                 QStringLiteral("Payments: 238    Total paid: $210,882.68    Total interest: "
                                "$110,882.68    Paid off in 19 years 10 months"));
        QVERIFY(!window->lblSavings->isHidden());
        QCOMPARE(window->lblSavings->text(),
                 QStringLiteral("The extra amount saves 10 years 2 months and $72,330.29 of "
                                "interest"));
        bars = window->chtSchedule->chart()->findChild<QStackedBarSeries*>();
        QCOMPARE(bars->barSets().front()->count(), 20);
        QCOMPARE(balance->count(), 20);
        QCOMPARE(balance->at(19).y(), 0.0);
        // The bars of a year add up to what was paid in it.
        const std::vector<ScheduleYear> years = s.ByYear();
        QCOMPARE(bars->barSets()[0]->at(0) + bars->barSets()[1]->at(0),
                 static_cast<double>(years[0].interest + years[0].principal) / 100);

        // Too large an extra amount is refused by the field itself; the schedule stays.
        TypeExtra(window.get(), QStringLiteral("99999999999"));
        QCOMPARE(shown_.size(), 1);
        QCOMPARE(window->CurrentSchedule().totals.payments, 238);
    }

    void byYearAndRegionalAmounts() {
        SetRegionalSettings(EuroSettings());
        const auto window = Window();
        QVERIFY(window);
        const QAbstractItemModel* model = window->grdSchedule->model();
        QCOMPARE(model->columnCount(), 6);
        QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Balance"));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("729,17 \u20AC"));
        QCOMPARE(window->lblLoan->text(), QStringLiteral("100.000,00 \u20AC"));
        QCOMPARE(window->lblRate->text(), QStringLiteral("8,75%"));

        window->rbByYear->click();
        QCOMPARE(model->columnCount(), 5);
        QCOMPARE(model->rowCount(), 30);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Year"));
        const ScheduleYear first = window->CurrentSchedule().ByYear().front();
        QCOMPARE(model->index(0, 1).data().toString(), Money(first.interest));
        QCOMPARE(model->index(29, 4).data().toString(), QStringLiteral("0,00 \u20AC"));
        window->rbByMonth->click();
        QCOMPARE(model->rowCount(), 360);
    }

    void saveAsCsv() {
        const auto window = Window();
        QVERIFY(window);
        window->rbByYear->click();
        const QString fileName = dir_->filePath(QStringLiteral("schedule.csv"));
        QVERIFY(window->SaveCsv(fileName));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), RenderScheduleCsv(window->CurrentSchedule(), true));

        QVERIFY(!window->SaveCsv(dir_->filePath(QStringLiteral("missing/schedule.csv"))));
        QCOMPARE(shown_.size(), 1);
        QVERIFY(shown_[0].startsWith(QStringLiteral("The schedule could not be saved in ")));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Q_INIT_RESOURCE(app);
    MapDesignFonts();
    ScheduleWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScheduleWindow_test.moc"
