/*
 * Checks printing and the choice of paper against a real CUPS scheduler that the test starts for
 * itself. initTestCase writes its configuration, starts it, points CUPS_SERVER at its socket and
 * adds the TestPDF queue, on which the tests depend. They compare the paper found by the helper
 * with the one Qt reports, run the built program and measure its PDFs, and send one job through
 * the preview, then follow it through the scheduler's logs and spool. A test that changes the
 * default printer sets it back to TestPDF.
 */
#include "FindChild.h"
#include "PaperHelper.h"
#include "Parts.h"
#include "PaymentTable.h"
#include "Preview.h"
#include "Qrchart.h"
#include "ReportEngine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/prctl.h>

#include <csignal>
#include <memory>
#include <optional>
#include <variant>

using namespace quorbel;

namespace {

// Standard output and error output come back as one text, and the exit code is not looked at.
// Callers judge by the text, as with chmod, where empty means no complaint, or by checking the
// effect afterwards.
QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Creates the file or replaces what was in it. It gets no execute permission, so a script written
// this way needs that set separately.
bool Write(const QString& name, const QString& text) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// A loan of 100000 over 30 years at 8.75 percent. That works out at 786.70 a month, one of the
// amounts looked for in the printed text at the end.
ChartSource DefaultChart() {
    const TableInputs inputs{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
    return {MakePaymentTable(inputs, RegionalSettings::UnitedStates()), true, inputs.loan,
            inputs.interest, inputs.term};
}

// The sheet in points as pdfinfo shows it, or what went wrong.
QString PdfPageSize(QProcess& quorbel, const QString& file) {
    // A failure comes back as text starting with "failed: ", which can't equal a page size, so the
    // caller's comparison fails and shows the program's error output.
    if (!quorbel.waitForFinished(30000) || quorbel.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(quorbel.readAllStandardError());
    // For a line such as "Page size: 595 x 842 pts (A4)" the captured part is "595 x 842 pts".
    // Without a match the result is empty.
    static const QRegularExpression size(QStringLiteral(R"(Page size:\s+(\S+ x \S+ pts))"));
    return size.match(Run(QStringLiteral("pdfinfo"), {file})).captured(1);
}

} // namespace

// Prints, and writes PDFs on the default printer's paper, through a CUPS scheduler of the
// test's own, listening on a socket in a temporary folder with one PDF queue that prints into a
// file in that folder; the system's printing service and the home folder are never touched,
// and nothing of an earlier run is seen.
class PrinterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    // Declared after folder_ and so destroyed before it: the scheduler is gone by the time its
    // folder is deleted.
    std::unique_ptr<QProcess> cupsd_;

    void StopScheduler() {
        // The pointer is still null if initTestCase stopped before the scheduler was created, and
        // then there is nothing to end.
        if (cupsd_ && cupsd_->state() != QProcess::NotRunning) {
            // Asks politely first and kills only after 5 seconds. The second wait collects the
            // killed process before its QProcess is destroyed.
            cupsd_->terminate();
            if (!cupsd_->waitForFinished(5000))
                cupsd_->kill();
            cupsd_->waitForFinished(2000);
        }
        cupsd_.reset();
    }

private slots:
    void initTestCase() {
        const QString cupsd = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        // On a build server a missing scheduler is a failure, so that these tests can't drop out
        // unnoticed; elsewhere they are skipped.
        const bool ci = qEnvironmentVariableIsSet("CI");
        if (cupsd.isEmpty() || !QFile::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf"))) {
            if (ci)
                QFAIL("cupsd or the cups-pdf backend is missing (scripts/setup installs them)");
            QSKIP("no CUPS scheduler with the cups-pdf backend on this machine");
        }
        // The path of a Unix socket is limited to about 108 bytes on Linux, and a folder directly
        // under /tmp leaves plenty of room for cups.sock.
        folder_ = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/quorbel-cups-XXXXXX"));
        QVERIFY(folder_->isValid());
        const QString dir = folder_->path();
        // The filters run as the scheduler's own user: they must reach the folder.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther);
        // The configuration below names each of these folders except the one Qt does not need to
        // know about, so they have to exist before the scheduler starts.
        for (const char* sub : {"spool", "cache", "state", "tmp", "log"})
            QVERIFY(QDir(dir).mkpath(QString::fromLatin1(sub)));
        // Mode 1777 lets every user create files there but delete only their own. The sticky bit
        // has no counterpart in Qt's file permissions, hence chmod.
        QVERIFY(Run(QStringLiteral("chmod"), {QStringLiteral("1777"), dir + "/tmp"}).isEmpty());
        const QString socket = dir + QStringLiteral("/cups.sock");
        // With no authentication and everything allowed, lpadmin can set up queues without a
        // password. PreserveJobFiles keeps the documents of finished jobs in the spool folder,
        // where the last test reads one.
        QVERIFY(Write(
            dir + "/cupsd.conf",
            QStringLiteral("Listen %1\nWebInterface No\nDefaultAuthType None\n"
                           "LogLevel warn\nPreserveJobFiles Yes\n<Policy default>\n  <Limit All>\n"
                           "    Order allow,deny\n    Allow all\n  </Limit>\n"
                           "</Policy>\n")
                .arg(socket)));
        QVERIFY(Write(dir + "/cups-files.conf",
                      QStringLiteral("SystemGroup root\nServerRoot %1\nRequestRoot %1/spool\n"
                                     "CacheDir %1/cache\nStateDir %1/state\nTempDir %1/tmp\n"
                                     "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                     "PageLog %1/log/page_log\nServerBin /usr/lib/cups\n"
                                     "DataDir /usr/share/cups\nFileDevice Yes\n")
                          .arg(dir)));

        cupsd_ = std::make_unique<QProcess>();
        // The scheduler ends with this test program, however it ends.
        cupsd_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // With -f the scheduler stays in the foreground. Otherwise it would move to a background
        // process, and neither StopScheduler nor the signal set above would reach it.
        cupsd_->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), dir + "/cupsd.conf",
                              QStringLiteral("-s"), dir + "/cups-files.conf"});
        QVERIFY(cupsd_->waitForStarted());
        // A started process is not yet listening. The socket appears when it is, and lpadmin would
        // find nobody to talk to before that.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);

        // Before anything in this process asks for a printer.
        qputenv("CUPS_SERVER", QFile::encodeName(socket));
        // After -p, the -E option enables the queue and lets it accept jobs. What lpadmin prints
        // is not checked; the comparison below fails if either call went wrong.
        Run(QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), QStringLiteral("TestPDF"), QStringLiteral("-E"),
             QStringLiteral("-v"), QStringLiteral("file://") + dir + QStringLiteral("/printed.ps"),
             QStringLiteral("-P"), QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")});
        Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("TestPDF")});
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QStringLiteral("TestPDF"));
    }

    void cleanupTestCase() { StopScheduler(); }

    // The helper asks CUPS alone and answers as Qt Print Support does for the default printer:
    // the sheet and the area printed on, as the PDF writer and the layout see them. Where the
    // driver leaves it in doubt it fails, and the print part answers in its place.
    void helperFindsThePrintPartsPaper_data() {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("driver"); // empty for a queue without one
        QTest::addColumn<bool>("helperAnswers");
        QTest::addColumn<bool>("byLpdest"); // the user's choice, not the scheduler's
        // Printer descriptions kept with the tests, so these rows don't depend on which drivers
        // the machine has installed.
        const QString own = QStringLiteral(QUORBEL_SOURCE_DIR "/tests/gui/printers/");
        QTest::newRow("A4 printing to the edge")
            << QStringLiteral("TestPDF") << QString() << true << false;
        QTest::newRow("margins with fractions")
            << QStringLiteral("Fractions")
            << QStringLiteral("/usr/share/ppd/cupsfilters/Fuji_Xerox-DocuPrint_CM305_df-PDF.ppd")
            << true << false;
        QTest::newRow("Letter by default, A4 in fractions")
            << QStringLiteral("LetterFirst") << own + "a4.ppd" << true << false;
        QTest::newRow("no A4: the custom margins")
            << QStringLiteral("LetterOnly") << own + "letter.ppd" << true << false;
        // The same queue as in the row before, but named only by the environment. Every row ends
        // with TestPDF as the scheduler's default, so LetterOnly can come from nowhere else here.
        QTest::newRow("chosen by LPDEST")
            << QStringLiteral("LetterOnly") << own + "letter.ppd" << true << true;
        QTest::newRow("no driver") << QStringLiteral("Raw") << QString() << true << false;
        QTest::newRow("no A4, an A4 Small instead")
            << QStringLiteral("A4Small") << own + "a4small.ppd" << false << false;
    }

    // The paper is found twice and compared: first with no question put to the helper, then with
    // its answer waiting. In between, the answer is looked at directly to see whether the helper
    // gave a paper or failed.
    void helperFindsThePrintPartsPaper() {
        QFETCH(QString, printer);
        QFETCH(QString, driver);
        QFETCH(bool, helperAnswers);
        QFETCH(bool, byLpdest);
        // TestPDF exists already; any other queue is added here, or changed if an earlier row made
        // it, and prints to /dev/null.
        if (printer != QLatin1String("TestPDF")) {
            QStringList args{QStringLiteral("-p"), printer, QStringLiteral("-E"),
                             QStringLiteral("-v"), QStringLiteral("file:///dev/null")};
            if (!driver.isEmpty()) {
                QVERIFY2(QFile::exists(driver), qPrintable(driver));
                args << QStringLiteral("-P") << driver;
            }
            Run(QStringLiteral("lpadmin"), args);
        }
        if (byLpdest)
            qputenv("LPDEST", printer.toUtf8());
        else
            Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), printer});
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), printer);
        // Taken before the first Ask, so this is the print part's own result and serves as the
        // measure for the helper's.
        const ReportPaper here = DefaultPaper();

        paper_helper::Ask();
        const auto answer = paper_helper::TakeAnswer();
        QVERIFY(answer);
        // The answer is either a paper or a failure. A row that expects no paper must get Failed,
        // which the next line checks.
        QCOMPARE(std::holds_alternative<paper_helper::Paper>(*answer), helperAnswers);
        QVERIFY(helperAnswers || std::holds_alternative<paper_helper::Failed>(*answer));

        // TakeAnswer has used up the first answer, so a new question is needed for DefaultPaper.
        // In the A4 Small row the helper fails again, and the paper still has to match.
        paper_helper::Ask();
        const ReportPaper asked = DefaultPaper();
        // Put back before the comparisons, because a failing one returns at once and would leave
        // this row's printer to the next.
        qunsetenv("LPDEST");
        Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("TestPDF")});
        QCOMPARE(asked.pageSize.id(), here.pageSize.id());
        QCOMPARE(asked.pageSize.size(QPageSize::Point), here.pageSize.size(QPageSize::Point));
        QCOMPARE(asked.printable, here.printable);
        // The answer is taken once.
        QVERIFY(!paper_helper::TakeAnswer());
    }

    void commandLinePdfIsOnThePrintersPaper() {
        const QString dir = folder_->path();
        const QString file = dir + QStringLiteral("/cli.pdf");
        // The expected size comes from the printer itself. For A4 the text is "595 x 842 pts",
        // while Letter would be "612 x 792 pts".
        const QSizeF sheet = DefaultPaper().pageSize.size(QPageSize::Point);
        const QString printersPaper =
            QStringLiteral("%1 x %2 pts").arg(sheet.width()).arg(sheet.height());
        const QStringList modes[] = {{QStringLiteral("--table")}, {QStringLiteral("--schedule")}};
        // The program runs in US English, whose paper, Letter, is not the printer's: a PDF on the
        // locale's paper cannot pass.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        QVERIFY(sheet != QPageSize(QPageSize::Letter).size(QPageSize::Point));

        // The program asks its helper: the printing system loads there, never in the program.
        const QString loads = dir + QStringLiteral("/loaded");
        QVERIFY(QDir(loads).mkpath(QStringLiteral(".")));
        QProcessEnvironment traced = env;
        // Makes the dynamic loader log each library it loads. With LD_DEBUG_OUTPUT every process
        // writes a log of its own, with its process id added to the name, as in by.1234, and child
        // processes inherit both settings.
        traced.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        traced.insert(QStringLiteral("LD_DEBUG_OUTPUT"), loads + QStringLiteral("/by"));
        for (const QStringList& mode : modes) {
            // Logs of the mode before would otherwise be read as if they belonged to this one.
            for (const QString& old : QDir(loads).entryList(QDir::Files))
                QFile::remove(loads + "/" + old);
            QProcess quorbel;
            quorbel.setProcessEnvironment(traced);
            quorbel.start(QStringLiteral(QUORBEL_PROGRAM), QStringList(mode) << "--pdf" << file);
            // The process id is known only once the program has started, and the name of its log
            // is built from it.
            QVERIFY(quorbel.waitForStarted());
            const QString program = QStringLiteral("by.%1").arg(quorbel.processId());
            QCOMPARE(PdfPageSize(quorbel, file), printersPaper);
            // The program's own log is kept apart from those of the processes it starts, which are
            // joined into one text.
            QString programLoaded, othersLoaded;
            for (const QString& name : QDir(loads).entryList(QDir::Files)) {
                QFile log(loads + "/" + name);
                QVERIFY(log.open(QIODevice::ReadOnly));
                (name == program ? programLoaded : othersLoaded) +=
                    QString::fromUtf8(log.readAll());
            }
            // Shows that the log was really written and read. Without this, the checks for missing
            // libraries would also pass on an empty text.
            QVERIFY2(programLoaded.contains(QStringLiteral("file=libQt6Gui.so")),
                     qPrintable(mode[0]));
            for (const char* library : {"file=libQt6PrintSupport.so", "file=libcups.so"})
                QVERIFY2(!programLoaded.contains(QLatin1String(library)), library);
            // The helper asks CUPS without Qt.
            QVERIFY(othersLoaded.contains(QLatin1String("file=libcups.so")));
            for (const char* library : {"file=libQt6PrintSupport.so", "file=libQt6Gui.so"})
                QVERIFY2(!othersLoaded.contains(QLatin1String(library)), library);
        }

        // A copy of the program and its part folder, at the same places under a folder of its
        // own, whose helper is missing or says nonsense: the printer is asked all the same.
        const QString copy = dir + QStringLiteral("/copy");
        const QString parts = QString::fromStdString(parts::PartFolder().string());
        // The part folder's path is absolute, so appending it to the copy's folder gives the same
        // path one root further down.
        QVERIFY(QDir(copy + parts).mkpath(QStringLiteral(".")));
        for (QDirIterator it(parts, QDir::Files); it.hasNext();) {
            const QString part = it.next();
            QVERIFY(QFile::copy(part, copy + part));
        }
        const QString program = copy + QStringLiteral(QUORBEL_PROGRAM);
        QVERIFY(QDir(QFileInfo(program).path()).mkpath(QStringLiteral(".")));
        // QFile::copy takes the permissions along, so the copied program can still be run.
        QVERIFY(QFile::copy(QStringLiteral(QUORBEL_PROGRAM), program));
        const QString helper = copy + parts + "/" + paper_helper::kProgramName;
        // Succeeds only if the helper was among the copied parts, which makes sure the right name
        // is being removed.
        QVERIFY(QFile::remove(helper));
        // The null entry stands for a missing helper and has to come first, as the second round
        // writes a script in its place. The script ends normally but prints only "A4".
        const char* const helpers[] = {nullptr, "#!/bin/sh\necho A4\n"};
        for (const char* script : helpers) {
            if (script) {
                QVERIFY(Write(helper, QString::fromLatin1(script)));
                // Borrows the program's permissions, which include the right to execute; Write
                // doesn't give that.
                QVERIFY(QFile::setPermissions(helper, QFile::permissions(program)));
            }
            for (const QStringList& mode : modes) {
                QProcess quorbel;
                quorbel.setProcessEnvironment(env);
                quorbel.start(program, QStringList(mode) << "--pdf" << file);
                // The same size as with a working helper is expected in all four runs, two helpers
                // times two modes.
                QCOMPARE(PdfPageSize(quorbel, file), printersPaper);
            }
        }
    }

    void printGoesToTheDefaultPrinterAndCloses() {
        TQRPaymentChart chart;
        const ChartSource source = DefaultChart();
        chart.SetSource(source);
        // The pages are declared before the preview, which points to them, and so outlive it.
        const std::optional<TQRPrinter> pages = chart.Rep.Prepare(DefaultPaper());
        QVERIFY(pages);
        TfrmPreview preview;
        preview.SetPages(&*pages);
        preview.show();
        Child<QToolButton>(preview, "bbPrint")->click();
        // The window closes once the job has been handed over. The printer's side goes on in the
        // scheduler, so everything after this has to wait for it.
        QVERIFY(!preview.isVisible());

        const QString dir = folder_->path();
        // lpstat prints nothing until a job is completed, so text of any kind ends the wait.
        QTRY_VERIFY_WITH_TIMEOUT(
            !Run(QStringLiteral("lpstat"),
                 {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")})
                 .trimmed()
                 .isEmpty(),
            20000);
        QFile pageLog(dir + "/log/page_log");
        // The log is not among the files set up at the start, so both its existence and some
        // content are waited for before it is opened.
        QTRY_VERIFY_WITH_TIMEOUT(pageLog.exists() && pageLog.size() > 0, 10000);
        QVERIFY(pageLog.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(pageLog.readAll());
        QVERIFY2(log.contains(QStringLiteral("of Results")), qPrintable(log));

        // The queue's driver turns the job into PostScript for the printer: one page.
        QFile printed(dir + QStringLiteral("/printed.ps"));
        QTRY_VERIFY_WITH_TIMEOUT(printed.size() > 0, 10000);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        const QByteArray postScript = printed.readAll();
        QVERIFY2(postScript.startsWith("%!PS"), postScript.left(40).constData());
        // The line breaks on both sides make this the whole line, so "%%Pages: 12" doesn't match.
        QVERIFY(postScript.contains("\n%%Pages: 1\n"));

        // The chart's texts are read from the document the job carried.
        const QStringList documents =
            QDir(dir + "/spool").entryList({QStringLiteral("d*")}, QDir::Files);
        // No other test prints, they only write PDFs, so the spool holds the document of this one
        // job. CUPS gives document files names starting with d and control files names starting
        // with c.
        QCOMPARE(documents.size(), 1);
        const QString text =
            Run(QStringLiteral("pdftotext"), {dir + "/spool/" + documents[0], QStringLiteral("-")});
        // Heading, labels, amounts and footer are each looked up separately, and a failure names
        // the piece that is missing.
        for (const char* piece :
             {"Chart of Monthly Payments", "Printed at", "Loan Amount:", "$100000", "Loan / Rate",
              "$786.70", "$882.90", "Quorbel, 2.3", "NO WARRANTY"})
            QVERIFY2(text.contains(QString::fromUtf8(piece)), piece);
    }
};

QTEST_MAIN(PrinterTest)
#include "Printer_test.moc"
