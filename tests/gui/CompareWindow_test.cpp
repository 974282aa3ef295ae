/*
 * Checks the loan comparison window on loan files written for the purpose, by calling its methods
 * and clicking its buttons. Loan writes a file whose path goes to AddLoanFile; the figures are
 * then read from the table, from PDFs turned back into text, or from the bytes of saved
 * spreadsheets. A handler collects message texts in a list and answers OK, so an empty list means
 * that nothing was refused. The save dialog is worked by a timer set before the click that opens
 * it.
 */
#include "CompareWindow.h"
#include "FindChild.h"
#include "Messages.h"
#include "NumCtrl.h"
#include "ReportEngine.h"
#include "WindowTestMain.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorbel;

namespace {

// Acts on the save dialog as soon as it is up.
void OnFileDialog(std::function<void(QFileDialog*)> act) {
    // The click that opens the dialog does not return until it closes, so the action has to be
    // armed beforehand and run from the dialog's own event loop. With no visible file dialog after
    // 5 ms the timer is set again; once one is found, the action runs a single time. The action is
    // copied into the timer, but the locals it refers to must live until then.
    QTimer::singleShot(5, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                act(dialog);
                return;
            }
        OnFileDialog(act);
    });
}

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened gives an empty array, which fails the callers' check for PK.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CompareWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QStringList shown_;

    static QString PdfText(const QString& pdf) {
        QProcess text;
        // The pdftotext tool has to be installed. -layout keeps the cells of a table row on one
        // line, and the last dash sends the text to standard output. Without the tool the result
        // is empty and the callers' checks fail.
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        text.waitForFinished(30000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    QString Loan(const QString& name, const QString& terms) const {
        const QString path = dir_.filePath(name + QStringLiteral(".quorbel"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The terms are pasted in as raw JSON members, so the caller writes their quotes and
        // commas. The name is not escaped and also serves as the file name, so it must suit both.
        file.write((R"({"format":"quorbel-loan","version":1,"name":")" + name + R"(","terms":{)" +
                    terms + "}}")
                       .toUtf8());
        // The file object closes on return, which writes out its buffer before the path is opened
        // again.
        return path;
    }

private slots:
    void init() {
        shown_.clear();
        messages::SetHandler([this](const messages::Request& request) {
            shown_ << request.text;
            return messages::Answer::Ok;
        });
    }
    // The handler refers to this object and its list, so it does not stay installed between tests.
    void cleanup() { messages::SetHandler({}); }

    // 400,000 over 30 years: 7.0 % without points against 6.5 % with 1.5 points.
    void figuresBreakEvenPdfAndPrint() {
        const QString printed = dir_.filePath(QStringLiteral("printed.pdf"));
        int previews = 0;
        // The third argument takes the place of the preview, so the report can be written to a
        // file and read back. A QVERIFY that fails in here leaves only the lambda, and the test
        // function runs on.
        TfrmCompare window({}, nullptr, [&](TQuickReport& report, const QString&) {
            ++previews;
            const std::optional<TQRPrinter> pages =
                report.Prepare(PaperOf(QPageSize(QPageSize::A4)));
            QVERIFY(pages);
            pages->WritePdf(printed, QPageSize(QPageSize::A4));
        });
        QVERIFY(window.AddLoanFile(
            Loan(QStringLiteral("Seven"), R"("loan":"400000","years":30,"rate":"7.0")")));
        QVERIFY(window.AddLoanFile(Loan(QStringLiteral("SixFive"),
                                        R"("loan":"400000","years":30,"rate":"6.5",)"
                                        R"("points":"1.5")")));
        auto* grid = Child<QTableWidget>(window, "grdCompare");
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("$2,661.21"));
        // Row 0 is the monthly payment. The star marks the lowest figure of its own row, so it can
        // stand in different columns from row to row.
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("$2,528.27 *"));
        QVERIFY(grid->item(0, 1)->font().bold());
        // Closing costs: the loan without points is the lower.
        QVERIFY(grid->item(3, 0)->text().endsWith(QStringLiteral(" *")));
        // 1.5 points on 400,000 cost 6,000, and 2,661.21 - 2,528.27 saves 132.94 a month. 6,000 /
        // 132.94 is 45.13 months, so payment 46 is the first by which the cost has been won back.
        const QString lines = Child<QLabel>(window, "lblBreakEven")->text();
        QVERIFY2(lines.contains(QStringLiteral("from payment 46 on")), qPrintable(lines));
        QVERIFY2(lines.contains(QStringLiteral("$132.94 a month")), qPrintable(lines));
        QVERIFY2(lines.contains(QStringLiteral("45.13 months")), qPrintable(lines));

        const QString pdf = dir_.filePath(QStringLiteral("comparison.pdf"));
        QVERIFY(window.SavePdf(pdf));
        const QString read = PdfText(pdf);
        QVERIFY2(read.contains(QStringLiteral("45.13 months")), qPrintable(read));

        // Print hands the preview the comparison's report: the names over their columns, the
        // figures with the lowest marked, and the break-even.
        Child<QPushButton>(window, "btnPrint")->click();
        QCOMPARE(previews, 1);
        const QString report = PdfText(printed);
        for (const char* text : {"Loan Comparison", "Seven", "SixFive", "$2,661.21", "$2,528.27 *",
                                 "45.13 months", "Page 1"})
            QVERIFY2(report.contains(QString::fromUtf8(text)), qPrintable(report));
        QVERIFY(shown_.isEmpty());
    }

    // Save as Spreadsheet writes the format of the chosen filter when the name has no
    // extension, and of the extension when it has one; the next dialog starts in the folder
    // of the last. The spreadsheet test reads the comparison's workbook back in Calc.
    void saveAsSpreadsheet() {
        TfrmCompare window({});
        QVERIFY(window.AddLoanFile(
            Loan(QStringLiteral("Seven"), R"("loan":"400000","years":30,"rate":"7.0")")));
        QVERIFY(window.AddLoanFile(
            Loan(QStringLiteral("SixFive"), R"("loan":"400000","years":30,"rate":"6.5")")));
        const QString offer = dir_.filePath(QStringLiteral("offers"));
        QString filters;
        OnFileDialog([&](QFileDialog* dialog) {
            filters = dialog->nameFilters().join(u';');
            // Index 1 is the OpenDocument filter. Choosing the second one shows up a save that
            // just takes the first format.
            dialog->selectNameFilter(dialog->nameFilters().value(1));
            dialog->selectFile(offer);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Child<QPushButton>(window, "btnSheet")->click();
        QCOMPARE(filters, QStringLiteral("Excel spreadsheets (*.xlsx);OpenDocument spreadsheets "
                                         "(*.ods)"));
        const QByteArray ods = Contents(offer + QStringLiteral(".ods"));
        // Both formats are ZIP archives, which begin with PK. An OpenDocument package keeps its
        // media type uncompressed and ZIP keeps entry names in plain bytes, so the type here and
        // xl/workbook.xml below can be found without unpacking.
        QVERIFY(ods.startsWith("PK"));
        QVERIFY(ods.contains("application/vnd.oasis.opendocument.spreadsheet"));

        QString proposed;
        OnFileDialog([&](QFileDialog* dialog) {
            // The proposed name must be read before selectFile replaces it.
            proposed = dialog->selectedFiles().value(0);
            dialog->selectFile(offer + QStringLiteral(".xlsx"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Child<QPushButton>(window, "btnSheet")->click();
        QCOMPARE(proposed, dir_.filePath(QStringLiteral("comparison.xlsx")));
        const QByteArray xlsx = Contents(offer + QStringLiteral(".xlsx"));
        QVERIFY(xlsx.startsWith("PK"));
        QVERIFY(xlsx.contains("xl/workbook.xml"));
        QVERIFY(shown_.isEmpty());

        // A folder cannot be opened for writing as a file, so this save has to fail, and its
        // message is the first in the list.
        QVERIFY(!window.SaveSpreadsheet(dir_.path()));
        QCOMPARE(shown_.size(), 1);
        QVERIFY2(shown_[0].startsWith(QStringLiteral("The comparison could not be saved in")),
                 qPrintable(shown_[0]));
    }

    // Typed terms add a column beside the files' loans; terms out of range are refused with
    // the reason, and the row stops taking loans at four.
    void typedLoans() {
        TfrmCompare window({});
        QVERIFY(window.AddLoanFile(
            Loan(QStringLiteral("Seven"), R"("loan":"400000","years":30,"rate":"7.0")")));
        Child<TNumEdit>(window, "edtTypedLoan")->setValue(400000);
        Child<TNumEdit>(window, "edtTypedYears")->setValue(30);
        Child<TNumEdit>(window, "edtTypedRate")->setValue(6.5);
        auto* add = Child<QPushButton>(window, "btnAddTyped");
        add->click();
        auto* grid = Child<QTableWidget>(window, "grdCompare");
        QCOMPARE(grid->columnCount(), 2);
        // The number counts typed loans, not columns: this is the second column but the first
        // typed loan.
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Typed loan 1"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("$2,528.27 *"));
        QVERIFY(shown_.isEmpty());

        // A term of 0 years brings one message, no new column and no used-up number, so the loans
        // typed next are 2 and 3.
        Child<TNumEdit>(window, "edtTypedYears")->setValue(0);
        add->click();
        QCOMPARE(shown_.size(), 1);
        QCOMPARE(grid->columnCount(), 2);
        Child<TNumEdit>(window, "edtTypedYears")->setValue(15);
        add->click();
        // The same terms again make a column of their own, and with it the row is full.
        add->click();
        QCOMPARE(grid->columnCount(), 4);
        QCOMPARE(grid->horizontalHeaderItem(3)->text(), QStringLiteral("Typed loan 3"));
        QVERIFY(!add->isEnabled());
        // Called directly, past the disabled button, the method must keep the limit itself and
        // give a second message.
        QVERIFY(!window.AddTypedLoan());
        QCOMPARE(shown_.size(), 2);
        QCOMPARE(grid->columnCount(), 4);
    }

    // A file that cannot be read, or a fifth loan, is refused with its reason.
    void refusals() {
        TfrmCompare window({});
        const QString bad = dir_.filePath(QStringLiteral("bad.quorbel"));
        QFile file(bad);
        file.open(QIODevice::WriteOnly);
        // An empty array is valid JSON but not the object that a loan file holds, so parsing alone
        // would not refuse it.
        file.write("[]");
        // Closed by hand because the file object is still alive when the window reads the path.
        file.close();
        QVERIFY(!window.AddLoanFile(bad));
        QCOMPARE(shown_.size(), 1);
        QVERIFY(shown_[0].contains(QStringLiteral("it is not a Quorbel loan file")));
        QVERIFY(window.CurrentComparison().loans.empty());
        const QString good =
            Loan(QStringLiteral("Any"), R"("loan":"100000","years":10,"rate":"5")");
        for (int i = 0; i < 4; ++i)
            QVERIFY(window.AddLoanFile(good));
        // Each pair of loans has its own break-even, and four loans make 4 x 3 / 2 = 6 pairs.
        // Adding one file four times also shows that duplicates are taken.
        QCOMPARE(window.CurrentComparison().breakEven.size(), 6u);
        QVERIFY(!window.AddLoanFile(good));
        QCOMPARE(shown_.size(), 2);
        QCOMPARE(window.CurrentComparison().loans.size(), 4u);
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<CompareWindowTest>(argc, argv);
}

#include "CompareWindow_test.moc"
