/*
 * Checks the payment chart from the print command through to finished PDF pages. Most tests build
 * a main window, preview and chart with Start, hook the chart's row callback to record what it
 * delivers, and press print. Printing blocks while the preview is open, so whatever must happen in
 * the preview is queued as a timer beforehand. PDFs are read back with the poppler tools
 * pdftotext, pdftoppm and pdfinfo. The command-line tests run the built program as a child process
 * instead and look at its exit code, error text and files.
 */
#include "AlignGrid.h"
#include "Application.h"
#include "EuroSettings.h"
#include "ExplorerButton.h"
#include "FindChild.h"
#include "Fonts.h"
#include "Main.h"
#include "Messages.h"
#include "NumCtrl.h"
#include "Preview.h"
#include "Qrchart.h"
#include "RegionalState.h"
#include "SettingsPath.h"
#include "WindowTestMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace quorbel;

namespace {

// PDF points are 1/72 inch and design units 1/96 inch, so 72 / 96 = 0.75; a box 100 units wide
// measures 75 points.
constexpr double kPointsPerUnit = 0.75;

// Coordinates count from the top left corner of the page, so yMin is the upper edge of the word.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
    double CentreX() const { return (xMin + xMax) / 2; }
};

// Only standard output comes back. The exit code is not looked at, so a tool that cannot be
// started yields an empty string, and the caller's own checks have to notice it.
QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of page 1 with their boxes in points, from pdftotext -bbox.
QList<Word> Words(const QString& pdf) {
    const QString html =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Captures 1 to 4 are the box and 5 is the text. The text stays as it stands in the HTML, with
    // entities undecoded, so search for words without characters such as an ampersand.
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// Returns the first match in the order pdftotext lists the words, so a word that occurs twice is
// found only once. An absent word gets a box at -1, outside the page, instead of an error.
Word Find(const QList<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text)
            return w;
    return {text, -1, -1, -1, -1};
}

// Every line of the chart's text but the moment it was printed.
QString WithoutMoment(QString text) {
    // The match stops before the line break, so the lines around the moment stay and two printouts
    // can be compared whole.
    static const QRegularExpression moment(QStringLiteral("Printed at [^\n]*"));
    return text.remove(moment);
}

// One call of the chart's OnNeedData: the flag as it came in, the flag as RepNeedData left it, and
// the eight column captions after the call.
struct NeedDataCall {
    bool moreIn;
    bool moreOut;
    QStringList row;
};

// Acts on the window as soon as it is shown: the command makes its pages first.
void WhenShown(QWidget* window, std::function<void()> act) {
    // Looks again every 5 ms until the window is visible, then acts once. The timer holds a plain
    // pointer and a copy of act, so the window, and any locals that act refers to, must live until
    // then.
    QTimer::singleShot(5, [window, act] {
        if (window->isVisible())
            act();
        else
            WhenShown(window, act);
    });
}

void CancelProgressSoon() {
    // With no delay this runs on the next pass of the event loop, which comes while the pages are
    // being made. It looks once only, so the progress window must already be visible by then.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && w->isVisible())
                for (QPushButton* b : progress->findChildren<QPushButton*>())
                    b->click();
    });
}

} // namespace

// Qt Test runs each private slot as a test of its own, with init before it and cleanup after it,
// even when a check has failed. Start and ChartText are ordinary methods, so they are not run as
// tests.
class ChartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Holds plain pointers to the preview and the chart once SetReports is called, so it has to be
    // destroyed before them.
    std::unique_ptr<TfrmMain> form_;
    std::unique_ptr<TfrmPreview> preview_;
    std::unique_ptr<TQRPaymentChart> chart_;
    // Grows across printings within a test; a test that counts the calls of a second printing
    // clears it first.
    QList<NeedDataCall> calls_;
    // Texts of the messages the program asked to show, collected by the handler that init
    // installs.
    QStringList shown_;

    // A main window with its preview and chart, and a table built for these values.
    void Start(long double loan = 100000, long double interest = 8.75L, long double term = 30) {
        // A test may call Start repeatedly. Assigning in this order destroys the old form first,
        // while the preview and chart it points to still exist.
        form_ = std::make_unique<TfrmMain>();
        preview_ = std::make_unique<TfrmPreview>();
        chart_ = std::make_unique<TQRPaymentChart>();
        form_->SetReports(preview_.get(), chart_.get());
        Child<TNumEdit>(form_, "edtLoan")->setValue(loan);
        Child<TNumEdit>(form_, "edtInterest")->setValue(interest);
        Child<TNumEdit>(form_, "edtTerm")->setValue(term);
        // The table is built from the fields, so their values have to be set before this.
        form_->CalculatePaymentTable();
        TQRLabel* const columns[] = {chart_->lblColumn1, chart_->lblColumn2, chart_->lblColumn3,
                                     chart_->lblColumn4, chart_->lblColumn5, chart_->lblColumn6,
                                     chart_->lblColumn7, chart_->lblColumn8};
        // Replaces the chart's callback with one that passes the call on to RepNeedData and
        // records it. The captions are read after that call, because it is what puts the row into
        // the labels.
        chart_->Rep.OnNeedData = [this, columns](bool& more) {
            NeedDataCall call{more, false, {}};
            chart_->RepNeedData(more);
            call.moreOut = more;
            for (TQRLabel* label : columns)
                call.row << label->Caption();
            calls_ << call;
        };
    }

    // Makes the chart from the main window and returns its text, as PDF read back.
    QString ChartText() {
        // Filled by the queued action below. The reference to it stays valid because btnPrintClick
        // does not return until that action has closed the preview.
        QString text;
        WhenShown(preview_.get(), [&] {
            const QString file = dir_->filePath(QStringLiteral("chart.pdf"));
            // The pages are discarded when the preview closes, so the PDF has to be written before
            // the click on bbClose.
            preview_->Pages()->WritePdf(file, QPageSize(QPageSize::A4));
            text = Run(QStringLiteral("pdftotext"),
                       {QStringLiteral("-layout"), file, QStringLiteral("-")});
            Child<QToolButton>(preview_, "bbClose")->click();
        });
        form_->btnPrintClick();
        return text;
    }

private slots:
    void init() {
        // Each test gets an empty settings folder, named in the environment before any window is
        // created, so settings from the user or from another test play no part.
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv(kConfigDirVariable, QFile::encodeName(dir_->path()));
        calls_.clear();
        shown_.clear();
        // Answering Ok at once lets a test run on without anybody to press a button, and shown_
        // keeps the text for checking.
        messages::SetHandler([this](const messages::Request& r) {
            shown_ << r.text;
            return messages::Answer::Ok;
        });
    }

    // The form goes first because it refers to the other two. The progress delay, regional
    // settings and message handler are shared by the whole process, so they are put back for the
    // next test; the handler also captures this object.
    void cleanup() {
        form_.reset();
        preview_.reset();
        chart_.reset();
        TQRPrinter::SetProgressDelay(200);
        SetRegionalSettings(RegionalSettings::UnitedStates());
        messages::SetHandler({});
        dir_.reset();
    }

    void everyPrintCommandOpensThePreview() {
        Start();
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"toolbar",
             [this] {
                 Child<TExplorerButton>(form_, "btnPrint")->click();
             }},
            {"File > Print",
             [this] {
                 Child<QAction>(form_, "mnuFilePrint")->trigger();
             }},
            {"pop-up",
             [this] {
                 Child<QAction>(form_, "mnuPopPrint")->trigger();
             }},
        };
        QString title;
        for (const auto& [name, command] : commands) {
            QString label;
            int pages = 0;
            // Queued before the command runs, because the command opens a modal preview and
            // returns only after this action has closed it.
            WhenShown(preview_.get(), [&] {
                QCOMPARE(QApplication::activeModalWidget(), preview_.get());
                label = Child<QLabel>(preview_, "Label1")->text();
                pages = preview_->Pages()->PageCount();
                title = preview_->Pages()->Title;
                Child<QToolButton>(preview_, "bbClose")->click();
            });
            command();
            QVERIFY2(!preview_->isVisible(), name);
            QCOMPARE(label, QStringLiteral("Page 1 of 1"));
            QCOMPARE(pages, 1);
            QVERIFY(!preview_->Pages()); // discarded once the preview closed
        }
        // Title outlives the loop, so this looks at the value read during the last command.
        QCOMPARE(title, QStringLiteral("Preparing Mortgage Payment Chart"));
        QVERIFY(shown_.isEmpty());
    }

    void twelveRowsThenTheEndTwiceAlike() {
        Start();
        const QString first = ChartText();
        // Twelve grid rows, one heading and eleven loans, plus a final call that reports the end.
        QCOMPARE(calls_.size(), 13);
        for (int i = 0; i < 13; ++i) {
            // The flag comes in true on the first call only, and goes out true for calls 0 to 11
            // and false for call 12.
            QCOMPARE(calls_[i].moreIn, i == 0);
            QCOMPARE(calls_[i].moreOut, i < 12);
        }
        // Row 0 first: the corner and the rate headings; the last row the highest loan.
        const TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        // The recorded calls are indexed row first, while the grid's cell takes the column first.
        for (int row : {0, 11})
            for (int column = 0; column < 8; ++column)
                QCOMPARE(calls_[row].row[column], grid->cell(column, row));
        QCOMPARE(calls_[0].row[0], QStringLiteral(" Loan / Rate"));
        QCOMPARE(chart_->lblApplicationTitle->Caption(), QStringLiteral("Quorbel, 2.3"));

        calls_.clear();
        const QString second = ChartText();
        QCOMPARE(calls_.size(), 13);
        // The second printing must begin at the heading again, not go on from where the first one
        // ended.
        QCOMPARE(calls_[0].row[0], QStringLiteral(" Loan / Rate"));
        QCOMPARE(WithoutMoment(second), WithoutMoment(first));
    }

    void afterResetTheFirstRowIsEmpty() {
        Start();
        form_->Reset();
        ChartText();
        // The number of rows does not depend on their contents: an emptied table still gives
        // twelve rows and the end.
        QCOMPARE(calls_.size(), 13);
        for (const QString& cell : calls_[0].row)
            QVERIFY(cell.isEmpty());
    }

    void headerShowsTheFieldValues() {
        const struct {
            const char* name;
            RegionalSettings regional;
            long double loan, interest, term;
            const char *loanText, *interestText, *termText;
        } cases[] = {
            {"US", RegionalSettings::UnitedStates(), 100000.5L, 7, 15, "$100000.5", "7%",
             "15 years"},
            // The regional currency's symbol and place, still without grouping.
            {"decimal comma", EuroSettings(), 250000.5L, 8.75L, 30, "250000,5 €", "8,75%",
             "30 years"},
        };
        for (const auto& c : cases) {
            // Set before Start, so that the fields, the table and the chart are all made under the
            // same regional settings.
            SetRegionalSettings(c.regional);
            Start(c.loan, c.interest, c.term);
            const QString text = ChartText();
            QCOMPARE(chart_->lblOne->Caption(), QString::fromUtf8(c.loanText));
            QCOMPARE(chart_->lblTwo->Caption(), QString::fromUtf8(c.interestText));
            QCOMPARE(chart_->lblThree->Caption(), QString::fromUtf8(c.termText));
            QVERIFY2(text.contains(QStringLiteral("Loan Amount: ") + c.loanText), c.name);
            // The labels' right edges stay where they were laid out.
            QCOMPARE(chart_->lbl1->Left + chart_->lbl1->Width, chart_geometry::loanCaptionRight);
            QCOMPARE(chart_->lbl2->Left + chart_->lbl2->Width, chart_geometry::rateCaptionRight);
            QCOMPARE(chart_->lbl3->Left + chart_->lbl3->Width, chart_geometry::termCaptionRight);
        }
    }

    void cancelOpensNoPreview() {
        Start();
        // Without a delay the progress window appears at once, so the queued click finds it even
        // though the chart is made quickly.
        TQRPrinter::SetProgressDelay(0);
        bool opened = false;
        // Should the preview open after all, this notes it and closes it; otherwise the modal
        // window would keep btnPrintClick from returning.
        QTimer::singleShot(50, [&] {
            opened = preview_->isVisible();
            preview_->close();
        });
        CancelProgressSoon();
        form_->btnPrintClick();
        // Waits past the 50 ms timer, so that opened has been set before it is checked and the
        // timer no longer refers to locals of this function.
        QTest::qWait(80);
        QVERIFY(!opened);
        // A complete chart takes 13 calls, so fewer show that cancelling stopped the work midway.
        QVERIFY(calls_.size() < 13);
        QVERIFY(shown_.isEmpty());
    }

    void layoutOnThePage() {
        Start();
        const QString file = dir_->filePath(QStringLiteral("layout.pdf"));
        WriteChartPdf(form_->ChartData(), file, QPageSize(QPageSize::A4));
        const QList<Word> words = Words(file);
        namespace geometry = chart_geometry;
        // A4 in design units.
        const double footerTop = 842 / kPointsPerUnit - geometry::pageFooterHeight;

        // The first word of the title, so its left edge is the left edge of the whole title.
        const Word title = Find(words, QStringLiteral("Chart"));
        QVERIFY(std::abs(title.xMin - geometry::title.x() * kPointsPerUnit) < 2);
        QVERIFY(title.yMin > geometry::title.y() * kPointsPerUnit - 2 &&
                title.yMax < (geometry::title.y() + geometry::title.height()) * kPointsPerUnit + 2);
        // The first and the last column's texts are centred in their boxes.
        const auto centre = [](const geometry::Column& column) {
            return (column.boxLeft + column.boxWidth / 2) * kPointsPerUnit;
        };
        QVERIFY(std::abs(Find(words, QStringLiteral("$95,000.00")).CentreX() -
                         centre(geometry::columns[0])) < 1.5);
        // $798.81 is the monthly payment on $95,000 over 30 years at 9.5%, which stands in the
        // last column of the first loan row.
        QVERIFY(std::abs(Find(words, QStringLiteral("$798.81")).CentreX() -
                         centre(geometry::columns[kGridColumns - 1])) < 1.5);
        // The footer stands at the foot of the page.
        const Word program = Find(words, QStringLiteral("Quorbel,"));
        QVERIFY(std::abs(program.xMin - geometry::ruleLeft * kPointsPerUnit) < 2);
        // The local footerTop is where the band starts on the page, and geometry::footerTop is the
        // offset of the text within that band.
        QVERIFY(std::abs(program.yMin - (footerTop + geometry::footerTop) * kPointsPerUnit) < 3);
        QVERIFY(std::abs(Find(words, QStringLiteral("NOTE:")).yMin -
                         (footerTop + geometry::noteLine1.y()) * kPointsPerUnit) < 3);
        QVERIFY(std::abs(Find(words, QStringLiteral("applicability")).yMin -
                         (footerTop + geometry::noteLine2.y()) * kPointsPerUnit) < 3);
        const Word address = Find(words, QStringLiteral("www.corvella.example"));
        // This text is set flush right, so its right edge is compared, where the program name was
        // checked by its left edge.
        QVERIFY(std::abs(address.xMax - geometry::addressRight * kPointsPerUnit) < 2);

        // The boxes, from the page drawn at 96 dots per inch: one design unit a pixel.
        Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-gray"),
             QStringLiteral("-png"), QStringLiteral("-singlefile"), file,
             dir_->filePath(QStringLiteral("page"))});
        const QImage page(dir_->filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        // Grey runs from 0 for black to 255 for white; a limit of 160 still counts a line softened
        // by antialiasing as dark.
        const auto dark = [&](int x, int y) {
            return qGray(page.pixel(x, y)) < 160;
        };
        // Halfway down a box the only dark pixels near its sides are the vertical edges, so the
        // horizontal rules cannot be mistaken for them.
        const int middleOfFirstRow =
            geometry::titleHeight + geometry::pageHeaderHeight + geometry::boxHeight / 2;
        const int firstBoxLeft = geometry::columns[0].boxLeft;
        const geometry::Column& last = geometry::columns[kGridColumns - 1];
        // The last pixel inside the box: one at 10 with a width of 5 covers 10 to 14, so 15 would
        // lie outside.
        const int lastBoxRight = last.boxLeft + last.boxWidth - 1;
        QVERIFY(dark(firstBoxLeft, middleOfFirstRow));
        QVERIFY(dark(lastBoxRight, middleOfFirstRow));
        QVERIFY(!dark(firstBoxLeft - 4, middleOfFirstRow));
        QVERIFY(!dark(lastBoxRight + 4, middleOfFirstRow));
        QVERIFY(dark(400, geometry::titleHeight + geometry::headerUpperRule + 2)); // upper rule
    }

    void commandLineWritesTheChart() {
        const QString file = dir_->filePath(QStringLiteral("cli.pdf"));
        QProcess quorbel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With neither variable set, the program has to write the chart without a display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        quorbel.setProcessEnvironment(env);
        const auto run = [&](const QStringList& args) {
            quorbel.start(QStringLiteral(QUORBEL_PROGRAM), args);
            quorbel.waitForFinished();
            return quorbel.exitCode();
        };
        // Interest and term are left out, yet 8.75% and 30 years are expected below, so this
        // covers the program's defaults too.
        QCOMPARE(run({"--table", "--loan", "100000", "--pdf", file, "--paper", "letter"}), 0);
        const QString text = Run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QStringList expected = {
            "Chart of Monthly Payments", "Printed at ",    "Loan Amount: $100000",
            "Interest Rate: 8.75%",      "Term: 30 years", "Loan / Rate"};
        for (int loan = 95; loan <= 105; ++loan)
            expected << QStringLiteral("$%1,000.00").arg(loan);
        expected << "Quorbel, 2.3"
                 << "NOTE:  While effort was made"
                 << "applicability of this information";
        qsizetype at = 0;
        for (const QString& piece : expected) {
            // Each piece is sought after the start of the one before, which checks the order as
            // well as the presence. Double spaces are reduced to one because the text reads back
            // that way.
            const qsizetype found = text.indexOf(QString(piece).replace("  ", " "), at);
            QVERIFY2(found >= 0, qPrintable(piece));
            at = found + 1;
        }
        // Letter paper in points: 8.5 x 72 = 612 and 11 x 72 = 792.
        QVERIFY(Run(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("612 x 792")));

        // Without a printer (the tests' CUPS_SERVER leads nowhere), the locale's paper.
        const struct {
            const char* measurement;
            const char* pageSize;
        } localePapers[] = {{"en_US.UTF-8", "612 x 792"}, {"de_DE.UTF-8", "595 x 842"}};
        for (const auto& locale : localePapers) {
            QProcessEnvironment measured = env;
            measured.insert(QStringLiteral("LC_MEASUREMENT"),
                            QString::fromLatin1(locale.measurement));
            quorbel.setProcessEnvironment(measured);
            QCOMPARE(run({"--table", "--pdf", file}), 0);
            QVERIFY2(
                Run(QStringLiteral("pdfinfo"), {file}).contains(QLatin1String(locale.pageSize)),
                locale.measurement);
        }
        quorbel.setProcessEnvironment(env);

        // New files cannot be created under /proc, not even by root, so this fails whoever runs
        // the test.
        const QString unwritable = QStringLiteral("/proc/quorbel.pdf");
        QCOMPARE(run({"--table", "--pdf", unwritable}), 1);
        QVERIFY(QString::fromUtf8(quorbel.readAllStandardError())
                    .contains(QStringLiteral("Cannot create file ") + unwritable));
        // Exit code 2 stands for arguments the program does not accept, as against 1 for a file it
        // could not write.
        QCOMPARE(run({"--table", "--pdf", file, "--paper", "a3"}), 2);
    }

    void failedPdfWritesLeaveTheOldFile() {
        const QString file = dir_->filePath(QStringLiteral("old.pdf"));
        QProcess quorbel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        quorbel.setProcessEnvironment(env);
        // The child gets a file-size limit of `limit` bytes before it starts; the program
        // itself must keep the limit's signal from ending it, so that the write fails.
        const auto run = [&](rlim_t limit, const QString& target) {
            // Runs in the child between fork and exec, so the limit binds the program and not the
            // test. Each run installs it anew, replacing the limit of the run before.
            quorbel.setChildProcessModifier([limit] {
                const rlimit size{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &size);
            });
            quorbel.start(QStringLiteral(QUORBEL_PROGRAM),
                          {QStringLiteral("--table"), QStringLiteral("--pdf"), target});
            if (!quorbel.waitForFinished(20000))
                quorbel.kill();
            // The exit code means something only after a normal exit, so an end by signal becomes
            // -1, which none of the checks expects.
            return quorbel.exitStatus() == QProcess::NormalExit ? quorbel.exitCode() : -1;
        };
        QCOMPARE(run(RLIM_INFINITY, file), 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The contents that each failing run below must leave unchanged, byte for byte.
        const QByteArray old = written.readAll();
        written.close();
        QVERIFY(old.size() > 20000);

        // Far less than the chart needs; Qt's write buffer, where only the last flush fails;
        // and beyond it, where the last flush is cut short.
        for (const rlim_t limit : {rlim_t{4096}, rlim_t{16384}, rlim_t{20480}}) {
            QCOMPARE(run(limit, file), 1);
            const QString error = QString::fromUtf8(quorbel.readAllStandardError());
            QVERIFY2(
                error.contains(QStringLiteral("Cannot create file %1: File too large").arg(file)),
                qPrintable(error));
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), old);
            written.close();
            // The same failure with no earlier file in place: the target must not be left behind
            // half written.
            const QString fresh = dir_->filePath(QStringLiteral("new.pdf"));
            QCOMPARE(run(limit, fresh), 1);
            QVERIFY(!QFileInfo::exists(fresh));
            // The folder listing also shows that no visible temporary file remains next to the old
            // one.
            QCOMPARE(QDir(dir_->path()).entryList(QDir::Files),
                     QStringList{QStringLiteral("old.pdf")});
        }

        // A pipe or a folder is refused at once, never opened.
        const QString fifo = dir_->filePath(QStringLiteral("pipe.pdf"));
        // Opening a pipe for writing waits for a reader, and there is none here, so a program that
        // opened it would hang until the 20 second limit in run.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const struct {
            QString target;
            QString reason;
        } refused[] = {{fifo, QStringLiteral("It is not a regular file")},
                       {dir_->path(), QStringLiteral("It is a folder")}};
        for (const auto& r : refused) {
            QCOMPARE(run(RLIM_INFINITY, r.target), 1);
            const QString error = QString::fromUtf8(quorbel.readAllStandardError());
            QVERIFY2(
                error.contains(QStringLiteral("Cannot create file %1: %2").arg(r.target, r.reason)),
                qPrintable(error));
        }
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<ChartTest>(argc, argv);
}

#include "Qrchart_test.moc"
