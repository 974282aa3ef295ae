/*
 * Drives the print preview window as a user would, with key presses, button clicks and a real save
 * dialog, and checks what the widgets then show. Open builds a report, prepares its pages, hands
 * the preview a pointer to them and waits until the window is active, so the pages have to outlive
 * the window. Child widgets are looked up by object name. Messages and help calls go to handlers
 * that record them, installed before and removed after each test, so no test waits on a message
 * box.
 */
#include "FindChild.h"
#include "HelpCall.h"
#include "Messages.h"
#include "PageView.h"
#include "Preview.h"
#include "ReportEngine.h"
#include "TestReport.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

using namespace quorbel;

namespace {

// What the paging controls show at one moment: the page number, counted from 1, and whether the
// previous and next buttons are enabled.
struct State {
    int page;
    bool prev;
    bool next;
};

State Now(const TfrmPreview& p) {
    return {Child<TQRPreview>(p, "QRPreview1")->PageNumber(),
            Child<QToolButton>(p, "bbPrev")->isEnabled(),
            Child<QToolButton>(p, "bbNext")->isEnabled()};
}

// The "-" makes pdftotext write to its standard output, which is collected once it has ended. If
// the program can't be started or the file can't be read, the result is an empty string, so a
// search for text in it fails in the calling test.
QString PdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Acts on the save dialog as soon as it is up.
void OnFileDialog(std::function<void(QFileDialog*)> act) {
    // The test's own code is stuck in the click while the dialog is open, so the work has to come
    // from a timer that the dialog's event loop runs. Anything the action captures by reference
    // must live until that click returns.
    QTimer::singleShot(5, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                // The timer is single-shot and this path returns without starting another, so the
                // action runs once per call of OnFileDialog.
                act(dialog);
                return;
            }
        // No visible dialog yet: look again in 5 ms, with a copy of the same action.
        OnFileDialog(act);
    });
}

// Calls back when the watched window is shown.
class ShowSpy : public QObject {
public:
    explicit ShowSpy(std::function<void()> onShow) : onShow_(std::move(onShow)) {}
    // A filter sees the event before the watched window handles it, so the callback finds the
    // window as it is at the moment of being shown.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            onShow_();
        // False lets the event go on to the window; true would swallow the show event.
        return false;
    }

private:
    std::function<void()> onShow_;
};

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestReport> report_;
    // The preview holds a pointer into this optional. It is declared before preview_, so it is
    // also destroyed after it.
    std::optional<TQRPrinter> pages_;
    std::unique_ptr<TfrmPreview> preview_;
    QStringList messages_;
    // Created with the fixture and deleted with it, so all tests of a run share one home folder.
    QTemporaryDir home_;

    // The number of rows decides the number of pages: 3 rows fit on one page and 25 rows take
    // three, which the tests below count on.
    TfrmPreview& Open(int rows) {
        report_ = std::make_unique<TestReport>(rows);
        pages_ = report_->report.Prepare(TestReport::Paper());
        preview_ = std::make_unique<TfrmPreview>();
        // The address stays valid as long as pages_ is neither reset nor destroyed, which is why
        // cleanup drops the preview first.
        preview_->SetPages(&*pages_);
        preview_->show();
        preview_->activateWindow();
        // QVERIFY returns without a value and so can't be used in a function that returns a
        // reference. A window that never gets active gives a warning here, and the test goes on to
        // its own checks.
        if (!QTest::qWaitForWindowActive(preview_.get()))
            qWarning("preview not active");
        return *preview_;
    }

private slots:
    void initTestCase() {
        // A home with a documents folder of the test's own: the save dialog lists it.
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        // With this variable unset, the configuration folder is looked up under the new HOME, so a
        // user's own setting for the documents folder can't come in.
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Documents")));
    }
    void init() {
        messages_.clear();
        // The handler writes into messages_ through this and answers at once, so a click that
        // raises a message returns to the test.
        messages::SetHandler([this](const messages::Request& r) {
            messages_ << r.text;
            return messages::Answer::Ok;
        });
    }
    void cleanup() {
        // The order matters: the window goes first, then the pages it points to.
        preview_.reset();
        pages_.reset();
        messages::SetHandler({});
        // A test's help handler may hold references to its local variables, so it must not stay
        // installed once the test has returned.
        help::SetHandler({});
    }

    void windowAndToolbar() {
        namespace geometry = preview_geometry;
        TfrmPreview& p = Open(3);
        QCOMPARE(p.windowTitle(), QStringLiteral("Print Preview - Quorbel"));
        QVERIFY(!(p.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(p.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(p.windowFlags() & Qt::WindowCloseButtonHint);
        // Only the buttons that keep their place are in this table. Print, Close and PDF are moved
        // on activation, so their positions are checked against the window's width further down.
        const struct {
            QToolButton* button;
            int x;
            const char* caption;
            const char* hint;
        } buttons[] = {
            {Child<QToolButton>(p, "bbPrev"), geometry::bbPrev.x(), "", "Displays previous page"},
            {Child<QToolButton>(p, "bbNext"), geometry::bbNext.x(), "", "Displays next page"},
            {Child<QToolButton>(p, "bbZoomOut"), geometry::bbZoomOut.x(), " Zoom &Out",
             "Fits the full page into the window"},
            {Child<QToolButton>(p, "bbZoomIn"), geometry::bbZoomIn.x(), " &100%",
             "Displays page at actual size"},
            {Child<QToolButton>(p, "bbZoomW"), geometry::bbZoomW.x(), " Zoom &in",
             "Fits the width of the page into the window"},
        };
        for (const auto& b : buttons) {
            // A failing comparison returns from the whole test, so the first wrong button ends it.
            QCOMPARE(b.button->x(), b.x);
            QCOMPARE(b.button->text(), QString::fromLatin1(b.caption));
            QCOMPARE(b.button->toolTip(), QString::fromLatin1(b.hint));
        }
        QCOMPARE(Child<QToolButton>(p, "bbPrint")->text(), QStringLiteral(" &Print"));
        QCOMPARE(Child<QToolButton>(p, "bbClose")->toolTip(), QStringLiteral("Exit print preview"));
        QCOMPARE(Child<QToolButton>(p, "bbPdf")->text(), QStringLiteral(" PD&F"));
        QCOMPARE(Child<QToolButton>(p, "bbPdf")->toolTip(),
                 QStringLiteral("Saves the chart as a PDF file"));

        // Activation fills the work area (maximized here: the screen has no taskbar) and
        // moves Print and Close to the right end, the PDF button left of Print.
        const int width = p.frameGeometry().width();
        QCOMPARE(p.frameGeometry(), p.screen()->availableGeometry());
        QCOMPARE(Child<QToolButton>(p, "bbClose")->x(), width - geometry::bbCloseFromRight);
        QCOMPARE(Child<QToolButton>(p, "bbPrint")->x(), width - geometry::bbPrintFromRight);
        QVERIFY(Child<QToolButton>(p, "bbPdf")->geometry().right() <
                Child<QToolButton>(p, "bbPrint")->x());

        // Re-applied on every activation, also after the user moved it.
        p.setWindowState(Qt::WindowNoState);
        p.setGeometry(50, 50, 400, 300);
        // The window is active already and wouldn't get this event again by itself, so it is sent
        // by hand. sendEvent handles it before returning, and the checks can follow directly.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&p, &activate);
        QCOMPARE(p.frameGeometry(), p.screen()->availableGeometry());
        QCOMPARE(Child<QToolButton>(p, "bbClose")->x(),
                 p.frameGeometry().width() - geometry::bbCloseFromRight);
    }

    void firstShownAtItsFullSize() {
        // Placed before it is mapped: its first layout and paint are at the full size.
        report_ = std::make_unique<TestReport>(3);
        pages_ = report_->report.Prepare(TestReport::Paper());
        preview_ = std::make_unique<TfrmPreview>();
        preview_->SetPages(&*pages_);
        // A default QSize is invalid, -1 by -1, so the comparison also fails if no show event
        // comes at all.
        QSize shownAt;
        ShowSpy spy([&] { shownAt = preview_->size(); });
        preview_->installEventFilter(&spy);
        preview_->show();
        QCOMPARE(shownAt, preview_->screen()->availableGeometry().size());
    }

    void onePageHasNothingToPage() {
        TfrmPreview& p = Open(3);
        QCOMPARE(preview_->Pages()->PageCount(), 1);
        QCOMPARE(Child<QLabel>(p, "Label1")->text(), QStringLiteral("Page 1 of 1"));
        // With a single page each key has to leave page 1, both disabled buttons and the label as
        // they are. Ctrl+PageDown is included because it takes a path of its own, to the last
        // page.
        for (auto [key, mods] : {std::pair{Qt::Key_End, Qt::NoModifier},
                                 {Qt::Key_Home, Qt::NoModifier},
                                 {Qt::Key_PageDown, Qt::NoModifier},
                                 {Qt::Key_PageUp, Qt::NoModifier},
                                 {Qt::Key_PageDown, Qt::ControlModifier}}) {
            QTest::keyClick(&p, key, mods);
            QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->PageNumber(), 1);
            QVERIFY(!Child<QToolButton>(p, "bbPrev")->isEnabled());
            QVERIFY(!Child<QToolButton>(p, "bbNext")->isEnabled());
            QCOMPARE(Child<QLabel>(p, "Label1")->text(), QStringLiteral("Page 1 of 1"));
        }
    }

    // Tab goes from button to button; Enter presses the one with the focus.
    void tabReachesTheButtons() {
        TfrmPreview& p = Open(25);
        auto* next = Child<QToolButton>(p, "bbNext");
        // The number of tabs needed depends on where the focus starts, so the loop stops as soon
        // as the button has it. The limit of 10 ends the loop if the focus never arrives. Keys go
        // to the focused widget, or to the window while there is none.
        for (int i = 0; i < 10 && !next->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget*>(&p),
                            Qt::Key_Tab);
        QVERIFY(next->hasFocus());
        QTest::keyClick(next, Qt::Key_Return);
        // Keeps the event loop running until the label changes, so a press that takes effect with
        // a delay still counts.
        QTRY_COMPARE(Child<QLabel>(p, "Label1")->text(), QStringLiteral("Page 2 of 3"));
    }

    void pagingKeysAndButtons() {
        TfrmPreview& p = Open(25);
        QCOMPARE(preview_->Pages()->PageCount(), 3);
        QCOMPARE(Child<QLabel>(p, "Label1")->text(), QStringLiteral("Page 1 of 3"));
        // Ctrl alone turns PageUp and PageDown into jumps to the first and last page. With Shift
        // or Alt added they move by one page again.
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // Each step starts from the page the one before it left, so the order is part of the test.
        // The pages run 1, 2, 3, 3, 3, 2, 1, 1, 3, 1, 2; a new row in the middle shifts what the
        // rows after it must expect.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            State after;
        } steps[] = {
            {Qt::Key_PageDown, Qt::NoModifier, {2, true, true}},
            {Qt::Key_PageDown, ctrl, {3, true, false}},
            {Qt::Key_PageDown, Qt::NoModifier, {3, true, false}}, // already at the end
            {Qt::Key_End, Qt::NoModifier, {3, true, false}},
            {Qt::Key_PageUp, ctrl | Qt::ShiftModifier, {2, true, true}}, // not exactly Ctrl
            {Qt::Key_Home, Qt::ShiftModifier, {1, false, true}},
            {Qt::Key_PageUp, ctrl, {1, false, true}},
            {Qt::Key_End, ctrl, {3, true, false}},
            {Qt::Key_PageUp, ctrl, {1, false, true}},
            {Qt::Key_PageDown, ctrl | Qt::AltModifier, {2, true, true}},
        };
        for (const auto& s : steps) {
            QTest::keyClick(&p, s.key, s.mods);
            const State now = Now(p);
            QCOMPARE(now.page, s.after.page);
            QCOMPARE(now.prev, s.after.prev);
            QCOMPARE(now.next, s.after.next);
            QCOMPARE(Child<QLabel>(p, "Label1")->text(),
                     QStringLiteral("Page %1 of 3").arg(s.after.page));
        }
        // The table ends on page 2, so one step forward reaches page 3, the last, and two steps
        // back reach page 1.
        p.bbNextClick();
        QCOMPARE(Now(p).page, 3);
        QVERIFY(!Child<QToolButton>(p, "bbNext")->isEnabled());
        p.bbPrevClick();
        p.bbPrevClick();
        QCOMPARE(Now(p).page, 1);
        QVERIFY(!Child<QToolButton>(p, "bbPrev")->isEnabled());
        QCOMPARE(Child<QLabel>(p, "Label1")->text(), QStringLiteral("Page 1 of 3"));
    }

    void zoomButtons() {
        TfrmPreview& p = Open(25);
        // The button of the zoom in force is the disabled one, so this list should hold one entry,
        // which names the current mode.
        const auto disabled = [&] {
            QList<QToolButton*> off;
            for (QToolButton* b :
                 {Child<QToolButton>(p, "bbZoomOut"), Child<QToolButton>(p, "bbZoomIn"),
                  Child<QToolButton>(p, "bbZoomW")})
                if (!b->isEnabled())
                    off << b;
            return off;
        };
        // A fresh preview is at 100%, hence the disabled bbZoomIn.
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->Zoom(), 100);
        QCOMPARE(disabled(), QList<QToolButton*>{Child<QToolButton>(p, "bbZoomIn")});

        Child<QToolButton>(p, "bbZoomOut")->click();
        QCOMPARE(disabled(), QList<QToolButton*>{Child<QToolButton>(p, "bbZoomOut")});
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->Mode(), TQRPreview::zmWholePage);
        // A scroll bar range of 0 means nothing is left to scroll to: the whole page lies inside
        // the view in both directions.
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->verticalScrollBar()->maximum(), 0);
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->horizontalScrollBar()->maximum(), 0);
        const int fitted = Child<TQRPreview>(p, "QRPreview1")->Zoom();
        // The fit is not worked out just once at the click: halving the window must bring the zoom
        // down by itself.
        p.resize(p.width() / 2, p.height() / 2);
        QVERIFY(Child<TQRPreview>(p, "QRPreview1")->Zoom() <
                fitted); // fitted again to the smaller view

        Child<QToolButton>(p, "bbZoomW")->click();
        QCOMPARE(disabled(), QList<QToolButton*>{Child<QToolButton>(p, "bbZoomW")});
        // Fitting the width rules out sideways scrolling only, so the vertical bar is not checked.
        // The next check sets the other bound: the page may be at most 30 pixels narrower than the
        // view, so a page that is merely small doesn't pass.
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->horizontalScrollBar()->maximum(), 0);
        QVERIFY(Child<TQRPreview>(p, "QRPreview1")->widget()->width() >
                Child<TQRPreview>(p, "QRPreview1")->viewport()->width() - 30);

        Child<QToolButton>(p, "bbZoomIn")->click();
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->Zoom(), 100);
        QCOMPARE(disabled(), QList<QToolButton*>{Child<QToolButton>(p, "bbZoomIn")});

        // The next showing starts at 100% again.
        Child<QToolButton>(p, "bbZoomOut")->click();
        p.close();
        p.show();
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->Zoom(), 100);
        QCOMPARE(disabled(), QList<QToolButton*>{Child<QToolButton>(p, "bbZoomIn")});
    }

    void arrowsScrollWithinTheRange() {
        TfrmPreview& p = Open(3);
        // At 400% the page is much larger than the view, which gives both scroll bars a range to
        // move in.
        Child<TQRPreview>(p, "QRPreview1")->SetZoom(400);
        QScrollBar* h = Child<TQRPreview>(p, "QRPreview1")->horizontalScrollBar();
        QScrollBar* v = Child<TQRPreview>(p, "QRPreview1")->verticalScrollBar();
        QVERIFY(h->maximum() > 100);
        QTest::keyClick(&p, Qt::Key_Right);
        QTest::keyClick(&p, Qt::Key_Down);
        QTest::keyClick(&p, Qt::Key_Down);
        // One press moves 50: Right once gives 50, Down twice gives 100, and Up then takes it back
        // to 50.
        QCOMPARE(h->value(), 50);
        QCOMPARE(v->value(), 100);
        QTest::keyClick(&p, Qt::Key_Up);
        QCOMPARE(v->value(), 50);
        // With only 10 left, a step of 50 has to stop at the maximum, and one more press must not
        // move it. In the same way Left from 20 ends at 0 and not at -30.
        h->setValue(h->maximum() - 10);
        QTest::keyClick(&p, Qt::Key_Right);
        QCOMPARE(h->value(), h->maximum());
        QTest::keyClick(&p, Qt::Key_Right);
        QCOMPARE(h->value(), h->maximum());
        h->setValue(20);
        QTest::keyClick(&p, Qt::Key_Left);
        QCOMPARE(h->value(), 0);
    }

    void closingResetsPageAndScroll() {
        TfrmPreview& p = Open(25);
        // Page, zoom and both scroll positions are moved off their starting values first, so that
        // each check after the close can tell a reset from a value that never changed.
        QTest::keyClick(&p, Qt::Key_End);
        Child<TQRPreview>(p, "QRPreview1")->SetZoom(400);
        Child<TQRPreview>(p, "QRPreview1")->horizontalScrollBar()->setValue(120);
        Child<TQRPreview>(p, "QRPreview1")->verticalScrollBar()->setValue(80);
        Child<QToolButton>(p, "bbClose")->click();
        QVERIFY(!p.isVisible());
        // Read while the window is still hidden: the reset belongs to closing, not to the next
        // show.
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->PageNumber(), 1);
        QVERIFY(!Child<QToolButton>(p, "bbPrev")->isEnabled());
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->horizontalScrollBar()->value(), 0);
        QCOMPARE(Child<TQRPreview>(p, "QRPreview1")->verticalScrollBar()->value(), 0);
        p.show();
        QCOMPARE(Now(p).page, 1);
        QVERIFY(Child<QToolButton>(p, "bbNext")->isEnabled());
        QCOMPARE(Child<QLabel>(p, "Label1")->text(), QStringLiteral("Page 1 of 3"));
    }

    // The message and the PDF button's hint name what is printed.
    void printWithoutPrinterNamesWhatIsPrinted() {
        const std::pair<TQRSubject, QString> subjects[] = {{TQRSubject::Chart, "chart"},
                                                           {TQRSubject::Schedule, "schedule"}};
        for (const auto& [kind, subject] : subjects) {
            report_ = std::make_unique<TestReport>(3);
            // The subject has to be set before Prepare, since the preview is given only the
            // prepared pages and takes its wording from them.
            report_->report.Subject = kind;
            pages_ = report_->report.Prepare(TestReport::Paper());
            preview_ = std::make_unique<TfrmPreview>();
            preview_->SetPages(&*pages_);
            preview_->show();
            QCOMPARE(Child<QToolButton>(preview_, "bbPdf")->toolTip(),
                     "Saves the " + subject + " as a PDF file");
            messages_.clear();
            Child<QToolButton>(preview_, "bbPrint")->click();
            // value(0) gives an empty string if no message came, so the comparison fails where an
            // index into an empty list would stop the program.
            QCOMPARE(messages_.value(0),
                     "No printer is set up on this computer, so the " + subject +
                         " cannot be printed.\nUse the PDF button to save the " + subject +
                         " as a PDF file instead.");
        }
    }

    void printWithoutPrinterSaysSoAndStaysOpen() {
        TfrmPreview& p = Open(3);
        Child<QToolButton>(p, "bbPrint")->click();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(QStringLiteral("No printer is set up")),
                 qPrintable(messages_[0]));
        QVERIFY(messages_[0].contains(QStringLiteral("PDF")));
        QVERIFY(p.isVisible());
        // A null override cursor means that none, such as a wait cursor, was left in place after
        // printing was refused.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void saveAsPdf() {
        TfrmPreview& p = Open(25);
        QTemporaryDir folder;
        // Given without a suffix; the text is later read from chart.pdf, so the dialog or the
        // preview has to add it.
        const QString file = folder.filePath(QStringLiteral("chart"));
        QString filter, proposed, directory;
        OnFileDialog([&](QFileDialog* dialog) {
            filter = dialog->nameFilters().join(u';');
            proposed = dialog->selectedFiles().value(0);
            directory = dialog->directory().absolutePath();
            dialog->selectFile(file);
            // accept is protected in QFileDialog, but it is a slot and can be called by name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Returns only after the dialog has closed, so the values the action captured are filled
        // in from here on.
        Child<QToolButton>(p, "bbPdf")->click();
        QCOMPARE(filter, QStringLiteral("PDF files (*.pdf)"));
        QVERIFY2(proposed.endsWith(QStringLiteral("/Mortgage Payment Chart.pdf")),
                 qPrintable(proposed));
        QCOMPARE(directory,
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .absolutePath());
        QVERIFY(messages_.isEmpty());
        // Row 25 is the report's last row, while the preview still stands on page 1: the file has
        // to hold the whole report and not just the page on the screen.
        const QString text = PdfText(file + QStringLiteral(".pdf"));
        QVERIFY(text.contains(QStringLiteral("Row 1")));
        QVERIFY(text.contains(QStringLiteral("Row 25")));
        QVERIFY(p.isVisible());

        // The next PDF of the session starts where this one went.
        OnFileDialog([&](QFileDialog* dialog) {
            directory = dialog->directory().absolutePath();
            // Cancelling is enough, as only the folder the dialog opened in matters here.
            dialog->reject();
        });
        Child<QToolButton>(p, "bbPdf")->click();
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
    }

    void pdfThatCannotBeWrittenNamesTheFile() {
        Open(3);
        // The kernel lets no one create a file in /proc, not even root, so the write fails whoever
        // runs the test.
        const QString file = QStringLiteral("/proc/quorbel-chart.pdf");
        try {
            pages_->WritePdf(file, QPageSize(QPageSize::A4));
            QFAIL("written");
        } catch (const EFileError& e) {
            // The message must start with the full path and a colon, after which the reason can
            // follow.
            QVERIFY2(QString::fromStdString(e.Message())
                         .startsWith(QStringLiteral("Cannot create file ") + file + u':'),
                     e.what());
        }
    }

    void f1ShowsTheTopic() {
        TfrmPreview& p = Open(3);
        QList<std::pair<int, quintptr>> calls;
        // Returning true tells the caller the request was handled. The whole list is compared, so
        // a second help call for one key press would fail the test too.
        help::SetHandler([&](int command, quintptr data) {
            calls.append({command, data});
            return true;
        });
        QTest::keyClick(&p, Qt::Key_F1);
        QCOMPARE(calls, (QList<std::pair<int, quintptr>>{{help::HELP_CONTEXT, 35}}));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below it.
QTEST_MAIN(PreviewTest)
#include "Preview_test.moc"
