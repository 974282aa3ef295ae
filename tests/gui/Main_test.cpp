/*
 * Drives the loan calculator's main window through Qt's simulated input and checks what a user
 * would see: the payment grid, the message boxes, the focus, the help commands and the settings
 * file. Each test gets its own temporary settings folder from init(), opens the window through
 * Start(), acts on it and compares the results. Message boxes and links do not reach the screen:
 * handlers set in init() record them in shown_ and opened_, which the tests then read. Modal
 * dialogs block the command that opens them, so OnModal() must be called before that command.
 * cleanup() restores the process-wide state the tests change.
 */
#include "About.h"
#include "AlignGrid.h"
#include "Application.h"
#include "BuildSettings.h"
#include "Disclaim.h"
#include "EuroSettings.h"
#include "ExplorerButton.h"
#include "FindChild.h"
#include "Fonts.h"
#include "HelpViewer.h"
#include "Main.h"
#include "MainWindowStart.h"
#include "Messages.h"
#include "Nstatln.h"
#include "NumCtrl.h"
#include "RadioGroup.h"
#include "RegionalState.h"
#include "SettingsPath.h"
#include "UrlLabel.h"
#include "WindowTestMain.h"
#if QUORBEL_UPDATE_CHECK
#include "../update/TestHttpServer.h"
#include "WebFileInfo.h"
#endif

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <memory>
#include <new>

using namespace quorbel;

namespace {

// The help file is read from the source tree, so the tests need no installed copy.
// QUORBEL_SOURCE_DIR has to be a string literal for the two parts to join.
const QString kHelpFile = QStringLiteral(QUORBEL_SOURCE_DIR "/resources/tolva.hlp");
// The box for failures that are not about the arithmetic, such as a term of 30.5 years. It names
// no cause, so tests tell a failed conversion from a failed calculation by comparing with this and
// kMathError.
const QString kCaughtError = QStringLiteral("An unidentified error has occurred.");
// The breaks are "\n\r", in that order, and the tests compare the whole text, so changing them
// here to the usual order would make the comparisons fail.
const QString kMathError = QStringLiteral("Results of this calculation cannot be determined\n\r"
                                          "using the values you have entered.\n\r\n\r"
                                          "Please try again with different values.");
// The loan headings of rows 1 to 11 before a table is built: 100,000 in row 6 and steps of 1,000
// either way. Each has the one leading space that built headings have too.
const QStringList kPlaceholderLoans = {
    " $95,000.00",  " $96,000.00",  " $97,000.00",  " $98,000.00",  " $99,000.00", " $100,000.00",
    " $101,000.00", " $102,000.00", " $103,000.00", " $104,000.00", " $105,000.00"};
// The rate headings of columns 1 to 7 before a table is built. They have two decimals and no
// leading space, while a built table writes "  8%" for "8.00%", so the heading's form shows which
// of the two the grid holds.
const QStringList kPlaceholderRates = {"8.00%", "8.25%", "8.50%", "8.75%",
                                       "9.00%", "9.25%", "9.50%"};
// Marks the row and the column that cross at the selected cell.
const QColor kYellow(255, 255, 0);
// cleanup() leaves HELP_QUIT as the last help command. Start() overwrites it with this value, so a
// test that expects HELP_QUIT on closing cannot pass on the previous test's leftover.
constexpr int kNoHelpCommand = 0;

using Grid = QList<QStringList>; // [column][row]

// Copies the grid's text, headings included, so that two moments can be compared with one
// QCOMPARE. The outer list runs over columns, to match the argument order of cell(column, row).
Grid Contents(const TStringAlignGrid* grid) {
    Grid cells;
    for (int column = 0; column < grid->columnCount(); ++column) {
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row)
            rows << grid->cell(column, row);
        cells << rows;
    }
    return cells;
}

// The keys of the settings file as written, value text untouched.
QMap<QString, QString> SavedKeys(const QString& fileName) {
    // A file that cannot be opened gives an empty map, which then differs from whatever Keys()
    // expects, so a missing file fails the comparison without a check of its own.
    QFile file(fileName);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    for (QByteArray line : file.readAll().split('\n')) {
        // Takes off the carriage return of a "\r\n" ending. It also strips blanks at the end of
        // the value, but blanks directly after the equals sign stay and would show up in a
        // comparison.
        line = line.trimmed();
        const qsizetype equals = line.indexOf('=');
        // Skips lines without an equals sign, where indexOf gives -1, such as the section heading,
        // and lines with nothing before it, where it gives 0.
        if (equals > 0)
            keys.insert(QString::fromLatin1(line.left(equals)),
                        QString::fromLatin1(line.mid(equals + 1)));
    }
    return keys;
}

// The expected counterpart of SavedKeys(). The values are text, not numbers, so "8.75" and "8.750"
// differ, and as whole maps are compared an extra key in the file fails the test as well.
QMap<QString, QString> Keys(const char* loan, const char* interest, const char* term) {
    return {{"Loan", loan}, {"Interest", interest}, {"Term", term}};
}

// Presses the radio item on its indicator, where a user would.
void ClickItem(QAbstractButton* item) {
    // The style decides where the circle lies, so its rectangle is asked for rather than assumed.
    // It comes back in the item's own coordinates, which is what mouseClick expects.
    QStyleOptionButton option;
    option.initFrom(item);
    const QRect indicator =
        item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
    QTest::mouseClick(item, Qt::LeftButton, {}, indicator.center());
}

void ClickCell(TStringAlignGrid* grid, int column, int row,
               Qt::MouseButton button = Qt::LeftButton) {
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the grid itself. The model's index takes the row first, the other way round from this
    // function's arguments.
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), button, {}, cell.center());
}

// Runs act on the modal window that the next command opens, from inside its loop.
void OnModal(std::function<void(QWidget*)> act) {
    // A timer of 0 ms fires at the next turn of an event loop. If the caller goes straight on to a
    // command that opens a modal window, that turn is the window's own loop, while the caller is
    // still blocked in the command.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        // QVERIFY leaves just this lambda when it fails. The test is marked as failed, act is not
        // run, and control goes back to the event loop.
        QVERIFY(modal);
        act(modal);
    });
}

// A box as one line: its caption, icon and buttons, then its text.
QString Described(const messages::Request& box) {
    // The text goes in last because each arg() call replaces the lowest place marker in the string
    // so far; a "%1" inside the text is then never taken for a marker. Icon and buttons appear as
    // their enum numbers, which is enough to compare two boxes.
    return QStringLiteral("%1 [icon %2, buttons %3] %4")
        .arg(box.caption)
        .arg(static_cast<int>(box.icon))
        .arg(static_cast<int>(box.buttons))
        .arg(box.text);
}

// The one-line form of a box with the caption and icon "Information" and an OK button, which is
// how the window reports its calculation, conversion and file errors.
QString Information(const QString& text) {
    return Described(
        {text, QStringLiteral("Information"), messages::Icon::Information, messages::Buttons::Ok});
}

// The help system belongs to the application object, not to the window, so it outlives form_ and
// keeps its last command from one test to the next.
HelpSystem& Help() {
    return TApplication::Instance()->help();
}

} // namespace

// Tests of the main window, each starting from a fresh window and an empty settings folder.
// Members carry state between init(), the test and cleanup(); the private helpers above the slots
// are not run as tests, because Qt Test runs private slots only. Functions ending in _data supply
// the rows for the test of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Filled by Start() and destroyed in cleanup(). A test that needs a second window resets it
    // first, as the one on a change of language does.
    std::unique_ptr<TfrmMain> form_;
    // The boxes the program asked for, in order. The handler from init() answers Ok at once, so
    // none of them stops a test to wait for a user.
    QList<messages::Request> shown_;
    // The targets of links and mail commands, in the order they were opened; no browser or mail
    // program starts.
    QStringList opened_;

    // The file the window reads as it starts and writes as it closes, inside this test's own
    // folder.
    QString IniPath() const { return dir_->filePath(QStringLiteral("tolva.ini")); }

    // Starts the main window on the given settings file text (none: no file) and waits
    // until it is the active window with the focus in the loan field.
    bool Start(const QByteArray& ini = {}) {
        // Null and empty differ here: a default argument or QByteArray() is null and writes no
        // file, while an empty but non-null array would create an empty file. The QFile closes at
        // the end of this block, so its contents are on disk before the window starts to read
        // them.
        if (!ini.isNull()) {
            QFile file(IniPath());
            if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size())
                return false;
        }
        // False from here, like false from the file block, means the window did not reach its
        // starting state. Callers wrap the call in QVERIFY, so that they stop before touching
        // form_.
        return StartMainWindow(form_, [](TfrmMain&) {
            TApplication::Instance()->setHelpFile(kHelpFile);
            // An unknown command, so the last command seen is this test's own.
            Help().HelpCommand(kNoHelpCommand, 0);
        });
    }

    // For tests that care about the words but not the caption, icon or buttons. Comparing the full
    // list also proves that no further box came up.
    QStringList Texts() const {
        QStringList texts;
        for (const messages::Request& r : shown_)
            texts << r.text;
        return texts;
    }

    // Printing can be reached by the toolbar button, the File menu and the pop-up menu, and all
    // three must agree. PrintEnabled(false) therefore demands that all are disabled, which is
    // stronger than !PrintEnabled(true), satisfied by a single disabled one.
    bool PrintEnabled(bool enabled) const {
        return Child<TExplorerButton>(form_, "btnPrint")->isEnabled() == enabled &&
               Child<QAction>(form_, "mnuFilePrint")->isEnabled() == enabled &&
               Child<QAction>(form_, "mnuPopPrint")->isEnabled() == enabled;
    }

    // Leaving a number field this way is what makes the window build its table, so most tests use
    // Tab() as the step that calculates.
    static void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // Replaces the text of the field that has the focus, as typed.
    static void Type(const QString& text) {
        // Ctrl+A selects the old text and the first key typed replaces it. The focus stays in the
        // field, so nothing is calculated until a Tab() or another departure follows.
        QWidget* field = QApplication::focusWidget();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Has to be set before Start(), so that the window looks for its settings in this folder
        // and not in the user's own.
        qputenv(kConfigDirVariable, QFile::encodeName(dir_->path()));
        shown_.clear();
        opened_.clear();
        // Answers Ok without showing anything. It must be in place before Start(), because a bad
        // saved value is already reported while the window starts.
        messages::SetHandler([this](const messages::Request& request) {
            shown_ << request;
            return messages::Answer::Ok;
        });
        SetLinkOpener([this](const QString& target) { opened_ << target; });
    }

    void cleanup() {
        // The window goes first, while the handlers and the folder it may still use exist, and the
        // folder goes last. Qt Test calls cleanup() after a failed test too, so the settings
        // shared by the whole process are put back here and not at the end of the tests that
        // change them.
        form_.reset();
        SetRegionalSettings(RegionalSettings::UnitedStates());
        Help().HelpCommand(help::HELP_QUIT, 0);
        TApplication::Instance()->setOnException({});
        messages::SetHandler({});
        SetLinkOpener({});
        dir_.reset();
    }

    void startShowsPlaceholdersAndNoTable() {
        QVERIFY(Start());
        QCOMPARE(form_->windowTitle(), QStringLiteral("Quorbel, 2.3"));
        QCOMPARE(TApplication::Instance()->title(), QStringLiteral("Quorbel, 2.3"));
        // In milliseconds; toolTipsWaitForTheHintPause checks that this is also the delay the
        // widgets get from their style.
        QCOMPARE(TApplication::Instance()->hintPause(), 200);
        // A display name would be appended to every caption ("Disclaimer - Quorbel, 2.3").
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        QVERIFY(!form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        namespace geometry = main_geometry;
        // From top to bottom the window holds the toolbar, the inputs, the grid and the status
        // line. The grid's top is therefore the sum of the first two heights, with no gap between
        // them.
        const auto* toolbar = Child<QFrame>(form_, "Panel2");
        const auto* inputs = Child<QFrame>(form_, "Panel1");
        const auto* statusLine = Child<TNStatusLine>(form_, "NStatusLine1");
        TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        QCOMPARE(toolbar->geometry().top(), 0);
        QCOMPARE(toolbar->height(), geometry::toolbarHeight);
        QCOMPARE(inputs->geometry().top(), geometry::toolbarHeight);
        QCOMPARE(inputs->height(), geometry::inputsHeight);
        QCOMPARE(grid->y(), geometry::toolbarHeight + geometry::inputsHeight);
        QCOMPARE(statusLine->height(), geometry::statusLineHeight);
        // QRect::bottom() is top + height - 1, so a line that touches the lower edge of a parent
        // 400 pixels high has its bottom at 399.
        QCOMPARE(statusLine->geometry().bottom(), form_->centralWidget()->height() - 1);

        // One heading column and seven rates across, one heading row and eleven loans down.
        QCOMPARE(grid->columnCount(), 8);
        QCOMPARE(grid->rowCount(), 12);
        QCOMPARE(grid->cell(0, 0), QStringLiteral(" Loan / Rate"));
        for (int row = 1; row < 12; ++row)
            QCOMPARE(grid->cell(0, row), kPlaceholderLoans[row - 1]);
        for (int column = 1; column < 8; ++column) {
            QCOMPARE(grid->cell(column, 0), kPlaceholderRates[column - 1]);
            for (int row = 1; row < 12; ++row)
                QVERIFY(grid->cell(column, row).isEmpty());
        }
        // The point is (column, row), so (4, 6) is the middle of the table: 8.75% and $100,000.00.
        // The next lines check that its column and its row are yellow, but neither a cell away
        // from both nor the heading above it.
        QCOMPARE(grid->selectedCell(), QPoint(4, 6));
        QCOMPARE(grid->cellColor(4, 1), kYellow);
        QCOMPARE(grid->cellColor(1, 6), kYellow);
        QVERIFY(grid->cellColor(1, 1) != kYellow);
        QVERIFY(grid->cellColor(4, 0) != kYellow);

        QVERIFY(PrintEnabled(false));
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtLoan"));
        QCOMPARE(Child<TNumEdit>(form_, "edtLoan")->text(),
                 QStringLiteral("100,000.00")); // being edited
        QCOMPARE(Child<TNumEdit>(form_, "edtTerm")->text(), QStringLiteral("30"));
        QCOMPARE(Child<TNumEdit>(form_, "edtInterest")->text(), QStringLiteral("8.750"));
        QCOMPARE(Child<TRadioGroup>(form_, "rgLoan")->itemIndex(), 3);
        QCOMPARE(Child<TRadioGroup>(form_, "rgInterest")->itemIndex(), 3);
        // The eight blanks belong to the caption; hintsReachTheStatusLine expects them as well.
        QCOMPARE(Child<TNStatusLine>(form_, "NStatusLine1")->caption(),
                 QStringLiteral("        Welcome to Corvella Software's Quorbel"));
        QVERIFY(shown_.isEmpty());
    }

    void savedValuesFillTheFieldsButNotTheGrid() {
        // Carriage returns are accepted in the file; other tests write plain newlines.
        QVERIFY(Start("[LastValues]\r\nLoan=250000\r\nInterest=6\r\nTerm=15\r\n"));
        QCOMPARE(Child<TNumEdit>(form_, "edtLoan")->value(), Extended(250000));
        QCOMPARE(Child<TNumEdit>(form_, "edtTerm")->text(), QStringLiteral("15"));
        QCOMPARE(Child<TNumEdit>(form_, "edtInterest")->text(), QStringLiteral("6.000"));
        // Loading fills the input fields alone. The grid still shows its placeholders around
        // 100,000 and 8.75%, with empty cells, until a field is left.
        QCOMPARE(Child<TStringAlignGrid>(form_, "grdPayment")->cell(0, 6),
                 QStringLiteral(" $100,000.00"));
        QCOMPARE(Child<TStringAlignGrid>(form_, "grdPayment")->cell(4, 0), QStringLiteral("8.75%"));
        QVERIFY(Child<TStringAlignGrid>(form_, "grdPayment")->cell(4, 6).isEmpty());

        Tab();
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtTerm"));
        // A field shows its currency sign only when it is not being edited, so the same loan reads
        // without "$" while the focus is in it and with it afterwards.
        QCOMPARE(Child<TNumEdit>(form_, "edtLoan")->text(), QStringLiteral("$250,000.00"));
        TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        QCOMPARE(grid->cell(0, 0), QStringLiteral(" Loan / Rate"));
        // The grid is centred on the inputs. With the steps of 1,000 and .25 the loans run from
        // 250,000 - 5 x 1,000 = 245,000 to 255,000, and the rates from 6 - 3 x .25 = 5.25 to 6.75.
        QCOMPARE(grid->cell(0, 1), QStringLiteral(" $245,000.00"));
        QCOMPARE(grid->cell(0, 11), QStringLiteral(" $255,000.00"));
        QCOMPARE(grid->cell(1, 0), QStringLiteral("  5.25%"));
        QCOMPARE(grid->cell(4, 0), QStringLiteral("  6%"));
        QCOMPARE(grid->cell(7, 0), QStringLiteral("  6.75%"));
        QCOMPARE(grid->cell(4, 6), QStringLiteral(" $2,109.64"));
        QVERIFY(PrintEnabled(true));
    }

    void tabBuildsTheTableAndGoesRound() {
        QVERIFY(Start());
        Tab();
        TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtTerm"));
        // The middle cell and two opposite corners are checked: $100,000 at 8.75%, $95,000 at 8%
        // and $105,000 at 9.5%, all over 30 years. A mistake in either step or in the direction of
        // an axis changes at least one corner.
        QCOMPARE(grid->cell(4, 6), QStringLiteral(" $786.70"));
        QCOMPARE(grid->cell(1, 1), QStringLiteral(" $697.08"));
        QCOMPARE(grid->cell(7, 11), QStringLiteral(" $882.90"));
        QCOMPARE(grid->cell(0, 0), QStringLiteral(" Loan / Rate"));
        QCOMPARE(grid->cell(0, 1), QStringLiteral(" $95,000.00"));
        QCOMPARE(grid->cell(1, 0), QStringLiteral("  8%"));
        QCOMPARE(grid->cell(4, 0), QStringLiteral("  8.75%"));
        QCOMPARE(grid->selectedCell(), QPoint(4, 6));
        QVERIFY(PrintEnabled(true));

        Tab();
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtInterest"));
        Tab();
        // Tab enters the radio group at its checked item, index 3, which is the step of .25, and
        // not at the first item.
        QCOMPARE(QApplication::focusWidget(), Child<TRadioGroup>(form_, "rgInterest")->item(3));
        QVERIFY(shown_.isEmpty());
    }

    void clicksRebuild() {
        QVERIFY(Start());
        TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");

        // A step of one third gives 8.75 - 3 x 1/3 = 7.75 for the first column and 8.0833 for the
        // second. Headings are rounded to four decimals and drop trailing zeros.
        ClickItem(Child<TRadioGroup>(form_, "rgInterest")->item(4)); // one third
        QCOMPARE(Child<TRadioGroup>(form_, "rgInterest")->itemIndex(), 4);
        const QStringList thirds = {"  7.75%",   "  8.0833%", "  8.4167%", "  8.75%",
                                    "  9.0833%", "  9.4167%", "  9.75%"};
        for (int column = 1; column < 8; ++column)
            QCOMPARE(grid->cell(column, 0), thirds[column - 1]);
        QVERIFY(PrintEnabled(true));

        // 100,000 - 5 x 5,000 = 75,000 in row 1, and 125,000 in row 11.
        ClickItem(Child<TRadioGroup>(form_, "rgLoan")->item(8)); // 5000
        QCOMPARE(grid->cell(0, 1), QStringLiteral(" $75,000.00"));
        QCOMPARE(grid->cell(0, 11), QStringLiteral(" $125,000.00"));

        // The grid reads the fields as they are now, and the selection comes back.
        Child<TNumEdit>(form_, "edtLoan")->setValue(200000);
        // A marker for the next click: if the table is rebuilt the text disappears, and if it is
        // not, the text is still there. The same trick shows below that a right click does not
        // rebuild.
        grid->setCell(4, 6, QStringLiteral("stale"));
        // Clicks away from the middle on purpose, so that the check for (4, 6) proves the
        // selection was brought back. The loan is now 200,000 with the step of 5,000 still set, so
        // row 11 must read 225,000.
        ClickCell(grid, 2, 9);
        QCOMPARE(grid->selectedCell(), QPoint(4, 6));
        QCOMPARE(grid->cell(0, 6), QStringLiteral(" $200,000.00"));
        QCOMPARE(grid->cell(0, 11), QStringLiteral(" $225,000.00"));
        QVERIFY(grid->cell(4, 6) != QStringLiteral("stale"));

        // A right click is for the pop-up menu: it neither rebuilds nor moves the mark.
        grid->setCell(4, 6, QStringLiteral("stale"));
        ClickCell(grid, 2, 9, Qt::RightButton);
        QCOMPARE(grid->selectedCell(), QPoint(4, 6));
        QCOMPARE(grid->cell(4, 6), QStringLiteral("stale"));
        QVERIFY(shown_.isEmpty());
    }

    void arrowKeysStepThroughTheItems_data() {
        QTest::addColumn<bool>("loanGroup");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // The first heading reveals the step in use, since it is the middle value less five loan
        // steps or three rate steps. For example, " $90,000.00" is 100,000 - 5 x 2,000, and "
        // 8.15%" is 8.75 - 3 x .20.
        QTest::addColumn<QString>("heading"); // the first loan or rate heading it gives
        const auto row = [](const char* name, bool loan, int from, Qt::Key key, int to,
                            const char* heading) {
            // The key is stored as an int because QFETCH must name the very type its column was
            // declared with.
            QTest::newRow(name) << loan << from << int(key) << to << QString::fromLatin1(heading);
        };
        row("loan: Right from 1000", true, 3, Qt::Key_Right, 4, " $90,000.00");
        row("loan: Down from 1000", true, 3, Qt::Key_Down, 4, " $90,000.00");
        row("loan: Left from 1000", true, 3, Qt::Key_Left, 2, " $97,500.00");
        row("loan: Up from 1000", true, 3, Qt::Key_Up, 2, " $97,500.00");
        // Items are numbered down the columns, so the one after a column's last item is the top of
        // the next column. Down from index 2 has to go on to 3 and not stay in its column.
        row("loan: Down at a column's foot", true, 2, Qt::Key_Down, 3, " $95,000.00");
        // Index 8 is the last item and wraps to 0; the rows that start from 0 check the other
        // direction.
        row("loan: Right from 5000 wraps", true, 8, Qt::Key_Right, 0, " $99,500.00");
        row("loan: Up from 100 wraps", true, 0, Qt::Key_Up, 8, " $75,000.00");
        row("rate: Right from .25", false, 3, Qt::Key_Right, 4, "  7.75%");
        row("rate: Left from .25", false, 3, Qt::Key_Left, 2, "  8.15%");
        row("rate: Down from 1.0 wraps", false, 8, Qt::Key_Down, 0, "  8.45%");
        row("rate: Left from .10 wraps", false, 0, Qt::Key_Left, 8, "  5.75%");
    }

    void arrowKeysStepThroughTheItems() {
        QFETCH(bool, loanGroup);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(QString, heading);
        QVERIFY(Start());
        TRadioGroup* group = loanGroup ? Child<TRadioGroup>(form_, "rgLoan")
                                       : Child<TRadioGroup>(form_, "rgInterest");
        group->setItemIndex(from);
        // An arrow key goes to the item with the focus, so the focus has to be on the checked item
        // before the key is sent.
        group->item(from)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), group->item(from));

        QTest::keyClick(group->item(from), Qt::Key(key));
        QCOMPARE(group->itemIndex(), to);
        QCOMPARE(QApplication::focusWidget(), group->item(to));
        TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        // The two groups change different axes: the loan step shows in the first row heading, the
        // rate step in the first column heading. With the old step still in use the heading would
        // differ from the expected one in every row of the data.
        QCOMPARE(loanGroup ? grid->cell(0, 1) : grid->cell(1, 0), heading);
        QVERIFY(PrintEnabled(true));
    }

    void captionsSitByTheirOwnCircles() {
        QVERIFY(Start());
        for (TRadioGroup* group :
             {Child<TRadioGroup>(form_, "rgLoan"), Child<TRadioGroup>(form_, "rgInterest")}) {
            QCOMPARE(group->size(), main_geometry::rgLoan.size());
            // Both rectangles in the group's coordinates, so that items can be compared with each
            // other.
            struct Item {
                QRect circle, caption;
            };
            QList<Item> items;
            for (int i = 0; i < group->count(); ++i) {
                auto* button = static_cast<QRadioButton*>(group->item(i));
                QVERIFY(group->rect().contains(button->geometry()));
                QStyleOptionButton option;
                option.initFrom(button);
                // initFrom copies the widget's general state but not its caption, so the text is
                // added by hand before the style is asked for the rectangles.
                option.text = button->text();
                const QStyle* style = button->style();
                const QRect circle =
                    style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
                const QRect contents =
                    style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
                // The space the words themselves take up, not the whole area reserved for them.
                // Measuring from the reserved area would make the gaps to neighbouring circles
                // look smaller than they are.
                const QRect caption =
                    style->itemTextRect(button->fontMetrics(), contents,
                                        Qt::AlignLeft | Qt::AlignVCenter, true, button->text());
                QVERIFY(button->rect().contains(caption)); // nothing cut off
                items.append({circle.translated(button->pos()), caption.translated(button->pos())});
            }
            for (const Item& item : items) {
                const int own = item.caption.left() - item.circle.right();
                QVERIFY(own >= 0);
                for (const Item& other : items) {
                    // Leaves out the item itself and circles that share no height with the
                    // caption. What remains stands in the same line, where a reader could take the
                    // wrong circle for the caption's own.
                    if (&other == &item || other.circle.top() > item.caption.bottom() ||
                        other.circle.bottom() < item.caption.top())
                        continue;
                    // The other circle is either to the right of the caption or to its left, and
                    // the gap is measured on that side. With 4 pixels to its own circle, a caption
                    // needs at least 6 to any other one.
                    const int apart = other.circle.left() > item.caption.right()
                                          ? other.circle.left() - item.caption.right()
                                          : item.caption.left() - other.circle.right();
                    // Half as far again as the own circle, at the least.
                    QVERIFY2(2 * apart >= 3 * own,
                             qPrintable(QStringLiteral("%1: %2 px from its own circle, %3 from "
                                                       "another")
                                            .arg(group->item(int(&item - items.data()))->text())
                                            .arg(own)
                                            .arg(apart)));
                }
            }
        }
    }

    void everyTextFitsItsCell_data() {
        // Chooses how the wide loan is made: German settings with 1,229,567, or Reset(), which
        // sets the loan to 1,000,000.
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("widest"); // the loan heading of row 6
        QTest::newRow("after a reset") << false << " $1,000,000.00";
        QTest::newRow("German settings") << true << " 1.229.567,00 \u20AC";
    }

    void everyTextFitsItsCell() {
        QFETCH(bool, german);
        QFETCH(QString, widest);
        // Set before the window starts, so that it comes up with the German formats from the
        // beginning; cleanup() goes back to those of the United States.
        if (german)
            SetRegionalSettings(EuroSettings());
        QVERIFY(Start());
        if (german)
            Child<TNumEdit>(form_, "edtLoan")->setValue(1229567);
        else
            form_->Reset();
        // Leaves the loan field, which builds the table the rest of the test measures.
        Tab();
        TStringAlignGrid* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        QCOMPARE(grid->cell(0, 6), widest);

        // The ink of every text keeps clear of its cell's edges.
        const QImage shot = grid->viewport()->grab().toImage();
        // Looks at the picture of the grid and not at font metrics, so it covers what was really
        // drawn. Picture and widget coordinates are used as one, which needs a device pixel ratio
        // of 1.
        for (int column = 0; column < grid->columnCount(); ++column) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QRect cell = grid->visualRect(grid->model()->index(row, column));
                // Starts with the two bounds crossed over, so that right < left still holds at the
                // end for a cell without any ink, and such a cell passes.
                int left = cell.right() + 1;
                int right = cell.left() - 1;
                // The top and bottom lines of the cell are left out, but the full width is
                // searched, because ink at the left or right edge is what the test is after.
                for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x)
                        if (qGray(shot.pixel(x, y)) < 110) {
                            // Darker than 110 counts as ink. The yellow of the marked row and
                            // column has a qGray of 215 and so is taken for background.
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                // Asks for two clear pixels on both sides: with a cell from 0 to 99, ink may lie
                // from 2 to 97.
                QVERIFY2(right < left || (left > cell.left() + 1 && right < cell.right() - 1),
                         qPrintable(QStringLiteral("(%1, %2) %3")
                                        .arg(column)
                                        .arg(row)
                                        .arg(grid->cell(column, row))));
            }
        }

        // A condensed text is the cell's tool tip; one that fits has none.
        const auto tipAt = [grid](int column, int row) {
            QToolTip::hideText();
            const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
            // Sent straight to the viewport, so the tip is decided at once and without the hover
            // delay. If none is visible afterwards, the result is an empty string.
            QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The cell that should have no tip is asked first, before the other one has put a tip on
        // the screen.
        QCOMPARE(tipAt(4, 0), QString());
        QCOMPARE(tipAt(0, 6), widest);
    }

    void mathErrorResetsAndSaves() {
        QVERIFY(Start());
        // With the step of .10 the first column of a rate of 0.3 becomes 0.3 - 3 x .10 = 0, and a
        // rate of zero cannot be calculated. The click itself still builds a table around 8.75%,
        // so no box appears yet.
        ClickItem(Child<TRadioGroup>(form_, "rgInterest")->item(0)); // .10
        QTest::mouseClick(Child<TNumEdit>(form_, "edtInterest"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtInterest"));
        Type(QStringLiteral("0.3"));
        Tab();

        QCOMPARE(shown_.size(), 1);
        QCOMPARE(shown_[0].text, kMathError);
        QCOMPARE(shown_[0].caption, QStringLiteral("Information"));
        QCOMPARE(shown_[0].icon, messages::Icon::Information);
        QCOMPARE(shown_[0].buttons, messages::Buttons::Ok);

        // A failed calculation clears the headings and the corner too, unlike the placeholders at
        // the start, which have headings and empty cells.
        const Grid empty(8, QStringList(12, QString()));
        QCOMPARE(Contents(Child<TStringAlignGrid>(form_, "grdPayment")), empty);
        QVERIFY(PrintEnabled(false));
        // The reset loan is 1,000,000, not the 100,000 of a first start.
        QCOMPARE(Child<TNumEdit>(form_, "edtLoan")->value(), Extended(1000000));
        QCOMPARE(Child<TNumEdit>(form_, "edtTerm")->value(), Extended(30));
        QCOMPARE(Child<TNumEdit>(form_, "edtInterest")->value(), Extended(8.75L));
        QCOMPARE(Child<TNumEdit>(form_, "edtTerm")->text(), QStringLiteral("30"));
        QCOMPARE(Child<TNumEdit>(form_, "edtInterest")->text(), QStringLiteral("8.750"));
        // Tab was on its way to the next control, but the reset takes the focus back to the loan
        // field.
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtLoan"));
        // The reset values are already in the file although the window is still open.
        QCOMPARE(SavedKeys(IniPath()), Keys("1000000", "8.75", "30"));

        // The next build fills everything but the corner.
        Tab();
        QCOMPARE(Child<TStringAlignGrid>(form_, "grdPayment")->cell(0, 6),
                 QStringLiteral(" $1,000,000.00"));
        // The corner's " Loan / Rate" is part of the starting grid and a build does not write it,
        // so after a reset it stays empty.
        QVERIFY(Child<TStringAlignGrid>(form_, "grdPayment")->cell(0, 0).isEmpty());
        QVERIFY(PrintEnabled(true));
        QCOMPARE(shown_.size(), 1);
    }

    void fractionalTermLeavesTheGrid_data() {
        // Whether a good table exists before the failure. It decides what the grid must keep,
        // whether printing stays possible and which term is saved on closing.
        QTest::addColumn<bool>("tableFirst");
        QTest::newRow("after a table") << true;
        QTest::newRow("placeholders") << false;
    }

    void fractionalTermLeavesTheGrid() {
        QFETCH(bool, tableFirst);
        if (tableFirst) {
            QVERIFY(Start());
            Tab();
            Type(QStringLiteral("30.5"));
        } else {
            QVERIFY(Start("[LastValues]\nTerm=30.5\n"));
        }
        // The failing Tab leaves the term field in one case and the loan field in the other: the
        // term of 30.5 is either typed just now or loaded from the file, and then leaving any
        // field tries to use it.
        QCOMPARE(QApplication::focusWidget(), tableFirst ? Child<TNumEdit>(form_, "edtTerm")
                                                         : Child<TNumEdit>(form_, "edtLoan"));
        const Grid before = Contents(Child<TStringAlignGrid>(form_, "grdPayment"));
        Tab();
        QCOMPARE(Texts(), QStringList{kCaughtError});
        QCOMPARE(shown_[0].caption, QStringLiteral("Information"));
        // Unlike a calculation error, a term that is not a whole number changes nothing: neither
        // the cells nor the state of the print commands.
        QCOMPARE(Contents(Child<TStringAlignGrid>(form_, "grdPayment")), before);
        QVERIFY(PrintEnabled(tableFirst));

        // What was last used for a table is what is kept.
        form_->close();
        // After a good table the term of that table, 30, is saved and the typed 30.5 is dropped.
        // With no table there is nothing newer than the loaded values, so 30.5 goes back into the
        // file.
        QCOMPARE(SavedKeys(IniPath()), Keys("100000", "8.75", tableFirst ? "30" : "30.5"));
    }

    // Each kind of error, raised through an event of the window that no other test raises it
    // by, reaches the user as exactly its box, and only that. A box that names a path or an
    // address made as the test runs is added by its event.
    void everyKindOfErrorShowsItsBox_data() {
        // The event names the branch of the test to run, and boxes holds the expected boxes in the
        // one-line form of Described(). An empty list in a row is filled by its event.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("calculation: a rate step that divides by zero")
            << QByteArray("[LastValues]\nInterest=0.3\n") << "rate step"
            << QStringList{Information(kMathError)};
        QTest::newRow("conversion: a click on the grid with a term of 30.5")
            << QByteArray("[LastValues]\nTerm=30.5\n") << "grid click"
            << QStringList{Information(kCaughtError)};
        QTest::newRow("file: the settings cannot be written as the window closes")
            << QByteArray() << "exit button" << QStringList{};
#if QUORBEL_UPDATE_CHECK
        QTest::newRow("HTTP: the Update Center's page is not found")
            << QByteArray() << "update" << QStringList{};
#endif
    }

    void everyKindOfErrorShowsItsBox() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, event);
        QFETCH(QStringList, boxes);
        QVERIFY(Start(ini));
        QVERIFY(shown_.isEmpty());
        if (event == "rate step") {
            // Round the fields first (a table at .25), so that only the click builds.
            for (int field = 0; field < 3; ++field)
                Tab();
            QCOMPARE(QApplication::focusWidget(), Child<TRadioGroup>(form_, "rgInterest")->item(3));
            // At the step of .25 the rates around 0.3 run -0.45, -0.20, 0.05 and so on up to 1.05.
            // None is zero, so these tables raise no error and leave the failure to the click that
            // follows.
            QVERIFY(shown_.isEmpty());
            ClickItem(Child<TRadioGroup>(form_, "rgInterest")->item(0)); // .10: 0.3 - 3 x .10
        } else if (event == "grid click") {
            // The grid takes no focus from the click, so no field is left by it.
            ClickCell(Child<TStringAlignGrid>(form_, "grdPayment"), 4, 6);
        } else if (event == "exit button") {
            // A folder with the name of the settings file makes writing fail for whoever runs the
            // test. It is made after Start(), so that reading the settings is not affected.
            QVERIFY(QDir().mkdir(IniPath()));
            boxes << Information(QStringLiteral("Unable to write to %1: Is a directory")
                                     .arg(QFileInfo(IniPath()).absoluteFilePath()));
            QTest::mouseClick(Child<TExplorerButton>(form_, "btnExit"), Qt::LeftButton);
            // The failed write is reported but does not keep the window open.
            QVERIFY(!form_->isVisible());
        }
#if QUORBEL_UPDATE_CHECK
        else if (event == "update") {
            // A failed request ends the check with the Update Center's own boxes, which say
            // why; nothing reaches the application's handler.
            TestHttpServer server;
            // The address is known only once the server is running, so the boxes that quote it
            // cannot be in the data rows. The server has to live until the click below has
            // returned, since the request is made during it.
            const QString page = server.Url(QStringLiteral("/missing"));
            form_->WebFileInfo->setHomeUrl(page);
            const QString title = QStringLiteral("Quorbel, 2.3");
            boxes << Described({QStringLiteral("The update information could not be read from "
                                               "%1:\nthe server answered 404 Not Found.")
                                    .arg(page),
                                title, messages::Icon::None, messages::Buttons::Ok})
                  << Described({QStringLiteral("Get Info failed due to:\r\nNot Found"), title,
                                messages::Icon::None, messages::Buttons::Ok});
            OnModal([this](QWidget* center) {
                // Waits for both boxes inside the dialog's loop. The dialog is closed before the
                // result is checked, because a failing QVERIFY would leave the lambda first and
                // the dialog would stay open with the click still waiting for it.
                const bool ended = QTest::qWaitFor([this] { return shown_.size() >= 2; });
                qobject_cast<QDialog*>(center)->reject();
                QVERIFY(ended);
            });
            QTest::mouseClick(Child<TExplorerButton>(form_, "btnUpdate"), Qt::LeftButton);
        }
#endif
        QStringList seen;
        for (const messages::Request& box : shown_)
            seen << Described(box);
        // Compares the full lists, so a missing box, an additional one or a different order fails.
        QCOMPARE(seen, boxes);
    }

    void closingSavesTheLastTable_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("File > Exit") << "file";
        QTest::newRow("toolbar exit") << "toolbar";
        QTest::newRow("pop-up exit") << "popup";
        QTest::newRow("close box") << "close";
    }

    void closingSavesTheLastTable() {
        QFETCH(QString, route);
        QVERIFY(Start());
        // Puts the focus in the rate field, so that Type() replaces the rate and the Tab() after
        // it builds a table with 8.1.
        QTest::mouseClick(Child<TNumEdit>(form_, "edtInterest"), Qt::LeftButton);
        Type(QStringLiteral("8.1"));
        Tab();
        QCOMPARE(Child<TStringAlignGrid>(form_, "grdPayment")->cell(4, 0),
                 QStringLiteral("  8.1%"));
        // Typed but never used for a table.
        QTest::mouseClick(Child<TNumEdit>(form_, "edtLoan"), Qt::LeftButton);
        Type(QStringLiteral("250000"));
        // The focus is still in the loan field, so the typed 250000 has not been through a
        // departure and no table has used it.
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtLoan"));

        if (route == "file")
            Child<QAction>(form_, "mnuFileExit")->trigger();
        else if (route == "toolbar")
            QTest::mouseClick(Child<TExplorerButton>(form_, "btnExit"), Qt::LeftButton);
        else if (route == "popup")
            Child<QAction>(form_, "mnuPopExit")->trigger();
        else
            form_->close();

        QVERIFY(!form_->isVisible());
        // The loan is the 100000 of the last table, not the typed 250000. The rate is written with
        // the digits of its stored value, although the heading of the same table shows 8.1%.
        QCOMPARE(SavedKeys(IniPath()), Keys("100000", "8.10000000000582", "30"));
        QCOMPARE(Help().lastCommand(), help::HELP_QUIT);
        QVERIFY(shown_.isEmpty());
    }

    // The settings file has "." as its decimal point in every language, and a value with one
    // "," and no "." reads as the version that wrote the regional separator meant it.
    void savedValuesSurviveAChangeOfLanguage() {
        // In German settings a point is not the decimal separator, so reading 8.75 correctly here
        // shows that the file does not follow the regional format. Closing has to write the same
        // text again.
        SetRegionalSettings(EuroSettings());
        QVERIFY(Start("[LastValues]\nLoan=250000\nInterest=8.75\nTerm=15\n"));
        QVERIFY(shown_.isEmpty());
        QCOMPARE(Child<TNumEdit>(form_, "edtInterest")->value(), Extended(8.75L));
        form_->close();
        QCOMPARE(SavedKeys(IniPath()), Keys("250000", "8.75", "15"));
        // The first window is destroyed before the settings change, so that it never runs with
        // formats it was not started with.
        form_.reset();

        SetRegionalSettings(RegionalSettings::UnitedStates());
        // "8,5" has one comma and no point and is read as 8.5, even though the comma separates
        // thousands in the United States. On closing it is written back with a point.
        QVERIFY(Start("[LastValues]\nLoan=250000\nInterest=8,5\nTerm=15\n"));
        QVERIFY(shown_.isEmpty());
        QCOMPARE(Child<TNumEdit>(form_, "edtInterest")->value(), Extended(8.5L));
        form_->close();
        QCOMPARE(SavedKeys(IniPath()), Keys("250000", "8.5", "15"));
    }

    void noTableSavesTheLoadedValues() {
        // Blanks around the number are accepted and are gone from the saved text. Without a table,
        // the loaded values are the ones written on closing.
        QVERIFY(Start("[LastValues]\nLoan=  250000  \nInterest=6\nTerm=15\n"));
        form_->close();
        QCOMPARE(SavedKeys(IniPath()), Keys("250000", "6", "15"));
    }

    void badSavedValueIsReportedAndTheWindowWorks() {
        // A blank inside the number is an error, unlike blanks around it.
        QVERIFY(Start("[LastValues]\nLoan=250 000\n"));
        QCOMPARE(shown_.size(), 1);
        QCOMPARE(shown_[0].text, QStringLiteral("'250 000' is not a valid floating point value."));
        QCOMPARE(shown_[0].caption, QStringLiteral("Quorbel, 2.3"));
        QCOMPARE(shown_[0].icon, messages::Icon::Stop);

        // The fields hold the usual starting values, and the checks after this show that the grid,
        // its colours and the focus are set up completely in spite of the error.
        QCOMPARE(Child<TNumEdit>(form_, "edtLoan")->value(), Extended(100000));
        QCOMPARE(Child<TNumEdit>(form_, "edtTerm")->value(), Extended(30));
        QCOMPARE(Child<TNumEdit>(form_, "edtInterest")->value(), Extended(8.75L));
        QCOMPARE(Child<TStringAlignGrid>(form_, "grdPayment")->cell(0, 0),
                 QStringLiteral(" Loan / Rate"));
        QCOMPARE(Child<TStringAlignGrid>(form_, "grdPayment")->cell(0, 11),
                 QStringLiteral(" $105,000.00"));
        QCOMPARE(Child<TStringAlignGrid>(form_, "grdPayment")->cell(7, 0), QStringLiteral("9.50%"));
        QCOMPARE(Child<TStringAlignGrid>(form_, "grdPayment")->cellColor(4, 2), kYellow);
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtLoan"));

        // The error handler is in place: a later failure gets its own message.
        Tab();
        QCOMPARE(Child<TStringAlignGrid>(form_, "grdPayment")->cell(4, 6),
                 QStringLiteral(" $786.70"));
        Type(QStringLiteral("30.5"));
        Tab();
        QCOMPARE(shown_.size(), 2);
        // The bad saved value was shown with its own message, while this failure gets the window's
        // general text. That shows the window's handler took over once it had started.
        QCOMPARE(shown_[1].text, kCaughtError);
    }

    void startMessagesShowEveryCharacter() {
        // The length is given because the text contains a zero byte, where a plain C string would
        // end: 13 bytes for the heading line, 5 for "Loan=", then "250", the zero byte, "x" and
        // the newline make 24.
        QVERIFY(Start(QByteArray("[LastValues]\nLoan=250\0x\n", 24)));
        // The zero byte has to appear as \x00 in the box, where otherwise the message might seem
        // to end early.
        QCOMPARE(Texts(), QStringList{"'250\\x00x' is not a valid floating point value."});
        shown_.clear();
        TApplication::Instance()->ShowException(std::make_exception_ptr(std::bad_alloc()));
        QCOMPARE(Texts(), QStringList{"Out of memory."});
    }

    void unwritableSettingsStillClose() {
        QVERIFY(Start());
        // As in the test of the error boxes, a folder in the file's place makes the write fail.
        // Here ExitApplication() is called directly, and the help must be told to quit as well.
        QVERIFY(QDir().mkdir(IniPath()));
        form_->ExitApplication();
        QCOMPARE(Texts(), QStringList{QStringLiteral("Unable to write to %1: Is a directory")
                                          .arg(QFileInfo(IniPath()).absoluteFilePath())});
        QVERIFY(!form_->isVisible());
        QCOMPARE(Help().lastCommand(), help::HELP_QUIT);
    }

    void helpCommands() {
        QVERIFY(Start());
        QTest::keyClick(form_.get(), Qt::Key_F1);
        QCOMPARE(Help().lastCommand(), help::HELP_CONTENTS);
        QVERIFY(Help().viewer() && Help().viewer()->isVisible());
        Help().HelpCommand(help::HELP_QUIT, 0);

        // The help viewer had become the active window, so the main window is made active again
        // and waited for before it is clicked.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::mouseClick(Child<TExplorerButton>(form_, "btnHelp"), Qt::LeftButton);
        QCOMPARE(Help().lastCommand(), help::HELP_CONTENTS);

        Child<QAction>(form_, "mnuHelpSearch")->trigger();
        QCOMPARE(Help().lastCommand(), help::HELP_PARTIALKEY);
        // Search passes no keyword, so the viewer opens at its index page.
        QCOMPARE(Help().lastData(), quintptr(0));
        QCOMPARE(Help().viewer()->CurrentPage(), THelpViewer::Page::Index);
        Child<QAction>(form_, "mnuHelpHow")->trigger();
        QCOMPARE(Help().lastCommand(), help::HELP_HELPONHELP);
        QVERIFY(shown_.isEmpty());
    }

    void internetCommandsOpenTheirTargets() {
        QVERIFY(Start());
        // Triggered in the order in which the expected targets are listed below, since opened_
        // keeps that order.
        for (QAction* item : {Child<QAction>(form_, "mnuInternetWebHome"),
                              Child<QAction>(form_, "mnuInternetFreeware"),
                              Child<QAction>(form_, "mnuInternetApplicationPage"),
                              Child<QAction>(form_, "mnuInternetWebSuggest"),
                              Child<QAction>(form_, "mnuInternetEmailSuggest"),
                              Child<QAction>(form_, "mnuInternetEmailSupport"),
                              Child<QAction>(form_, "mnuHelpSupport")})
            item->trigger();
        const QString mailSupport = QStringLiteral("mailto:") + build::EmailSupport;
        // The extra parentheses keep the commas inside the braces from being read as separate
        // arguments of the macro.
        QCOMPARE(opened_,
                 (QStringList{build::UrlHome, build::UrlFreeware, build::UrlApplication,
                              build::UrlSuggest, QStringLiteral("mailto:") + build::EmailSuggest,
                              mailSupport, mailSupport}));
        // The menu item's text is the support address itself. A menu writes a plain ampersand as
        // "&&", so it is turned back before comparing.
        QCOMPARE(Child<QAction>(form_, "mnuHelpSupport")->text().replace("&&", "&"),
                 QString::fromUtf8(build::EmailSupport));
    }

    void dialogsReturnToTheLoanField_data() {
        // The ways to open the two boxes; three of the four lead to the same About box.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("toolbar label") << "label"
                                       << "About Quorbel, 2.3";
        QTest::newRow("Help > About") << "help"
                                      << "About Quorbel, 2.3";
        QTest::newRow("pop-up About") << "popup"
                                      << "About Quorbel, 2.3";
        QTest::newRow("disclaimer") << "disclaimer"
                                    << "Disclaimer";
    }

    void dialogsReturnToTheLoanField() {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QVERIFY(Start());
        Tab(); // the focus is elsewhere when the box opens
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtTerm"));

        QString shownTitle;
        QPointer<QWidget> dialog;
        // Set up before the box is opened, because the command below returns only once the box has
        // closed. The title is copied first, since the window no longer exists when it is
        // compared.
        OnModal([&](QWidget* modal) {
            shownTitle = modal->windowTitle();
            dialog = modal;
            if (qobject_cast<TAboutBox*>(modal) || qobject_cast<TfrmDisclaim*>(modal))
                Child<QAbstractButton>(modal, "btnClose")->click();
        });
        if (entry == "label")
            QTest::mouseClick(Child<QLabel>(form_, "Label6"), Qt::LeftButton);
        else if (entry == "help")
            Child<QAction>(form_, "mnuHelpAbout")->trigger();
        else if (entry == "popup")
            Child<QAction>(form_, "mnuPopAbout")->trigger();
        else
            QTest::mouseClick(Child<TExplorerButton>(form_, "btnDisclaimer"), Qt::LeftButton);

        QCOMPARE(shownTitle, title);
        // A QPointer becomes null when its object is deleted, so this proves that the box was
        // destroyed and not just hidden.
        QVERIFY(dialog.isNull());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Tries repeatedly, because the move to the loan field may come a little after the window
        // has become active.
        QTRY_COMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtLoan"));
        QVERIFY(opened_.isEmpty());
        QVERIFY(shown_.isEmpty());
    }

    void activationTakesTheFocusToTheLoanFieldFirst_data() {
        // The route is "keyboard" for no click, "grid", or the name of the field to click. Both
        // route and focus use the names in the test's map of fields.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("focus");
        QTest::newRow("keyboard") << "keyboard"
                                  << "term exit, loan enter"
                                  << "loan";
        QTest::newRow("click into the rate field") << "rate"
                                                   << "term exit, loan enter, loan exit, rate enter"
                                                   << "rate";
        QTest::newRow("click into the field it left")
            << "term"
            << "term exit, loan enter, loan exit, term enter"
            << "term";
        QTest::newRow("click on the grid") << "grid"
                                           << "term exit, loan enter"
                                           << "loan";
    }

    void activationTakesTheFocusToTheLoanFieldFirst() {
        QFETCH(QString, route);
        QFETCH(QString, events);
        QFETCH(QString, focus);
        QVERIFY(Start());
        Tab();
        const QMap<QString, TNumEdit*> fields = {{"loan", Child<TNumEdit>(form_, "edtLoan")},
                                                 {"term", Child<TNumEdit>(form_, "edtTerm")},
                                                 {"rate", Child<TNumEdit>(form_, "edtInterest")}};
        QStringList seen;
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const QString name = it.key();
            // Each entry and exit is recorded with its field's name. The final focus alone would
            // not do, as it cannot show that the loan field was visited on the way.
            connect(it.value(), &TNumEdit::exited, this, [&seen, name] { seen << name + " exit"; });
            connect(it.value(), &TNumEdit::entered, this,
                    [&seen, name] { seen << name + " enter"; });
        }
        form_->mnuHelpContentsClick();
        // Opening the help makes its viewer the active window, so that the main window has an
        // activation to go through.
        QVERIFY(QTest::qWaitForWindowActive(Help().viewer()));

        // Qt delivers the click first and activates the window after it.
        if (route != "keyboard") {
            // The grid is clicked on its viewport, the part that holds the cells. The other routes
            // name their field.
            QWidget* target = route == "grid"
                                  ? Child<TStringAlignGrid>(form_, "grdPayment")->viewport()
                                  : static_cast<QWidget*>(fields.value(route));
            // The click goes to the window and not to a widget, so that Qt finds the widget under
            // it as it does for real input. The target's centre is therefore mapped to the form's
            // coordinates.
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                              target->mapTo(form_.get(), target->rect().center()));
        }
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Gives time for focus changes that follow the activation, and for unwanted extra ones,
        // which would lengthen the list compared next.
        QTest::qWait(50);
        QCOMPARE(seen.join(", "), events);
        QCOMPARE(QApplication::focusWidget(), fields.value(focus));
        QVERIFY(shown_.isEmpty());
    }

    void activationReportsAFailingTable() {
        QVERIFY(Start());
        // The same failing pair as in mathErrorResetsAndSaves: a step of .10 and a rate of 0.3
        // make the first column's rate zero. Here the field is left by switching windows instead
        // of by Tab.
        ClickItem(Child<TRadioGroup>(form_, "rgInterest")->item(0)); // .10
        QTest::mouseClick(Child<TNumEdit>(form_, "edtInterest"), Qt::LeftButton);
        Type(QStringLiteral("0.3"));
        form_->mnuHelpContentsClick();
        QVERIFY(QTest::qWaitForWindowActive(Help().viewer()));
        QVERIFY(shown_.isEmpty()); // leaving for another window is no departure

        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Coming back moves the focus from the rate field to the loan field. That move is a
        // departure, so it builds the table and the error appears now, followed by the reset
        // values.
        QTRY_COMPARE(Texts(), QStringList{kMathError});
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtLoan"));
        QCOMPARE(Child<TNumEdit>(form_, "edtLoan")->value(), Extended(1000000));
        QVERIFY(PrintEnabled(false));
    }

    void hintsReachTheStatusLine() {
        QVERIFY(Start());
        QLabel* pane = Child<TNStatusLine>(form_, "NStatusLine1")->CaptionPane();
        QCOMPARE(pane->text(), QStringLiteral("        Welcome to Corvella Software's Quorbel"));

        // The first hint is caused by the mouse. The second is sent as an event, which is handled
        // before sendEvent returns, so it needs no repeated check.
        QTest::mouseMove(Child<TExplorerButton>(form_, "btnHelp"));
        QTRY_COMPARE(pane->text(), QStringLiteral("Help ..."));
        QStatusTipEvent tip(Child<TExplorerButton>(form_, "btnPrint")->statusTip());
        QApplication::sendEvent(Child<TExplorerButton>(form_, "btnPrint"), &tip);
        QCOMPARE(pane->text(), QStringLiteral("Print Preview ..."));
        // The button's hint is for the status line alone and must not pop up next to the button as
        // well.
        QVERIFY(Child<TExplorerButton>(form_, "btnPrint")->toolTip().isEmpty());
    }

    void toolTipsWaitForTheHintPause() {
        QVERIFY(Start());
        // Asks the widget's own style for the delay, with the widget passed along, as Qt does when
        // it times a tool tip.
        const auto wakeUpDelay = [](const QWidget* w) {
            return w->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, w);
        };
        QList<int> delays;
        OnModal([&](QWidget* modal) {
            auto* about = qobject_cast<TAboutBox*>(modal);
            QVERIFY(about);
            // The labels exist only while the About box is open, so their delays are collected
            // inside its loop and compared after it has closed.
            delays << wakeUpDelay(Child<TUrlLabel>(about, "UrlLabel1"))
                   << wakeUpDelay(Child<TUrlLabel>(about, "UrlLabel2"));
            Child<QPushButton>(about, "btnClose")->click();
        });
        form_->ShowAbout();
        QCOMPARE(delays, (QList<int>{200, 200}));
        QCOMPARE(wakeUpDelay(Child<TStringAlignGrid>(form_, "grdPayment")), 200);

        TApplication::Instance()->setHintPause(50);
        // The style reads the pause when it is asked, so a new value applies to widgets that
        // already exist.
        QCOMPARE(wakeUpDelay(Child<TStringAlignGrid>(form_, "grdPayment")), 50);
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<MainWindowTest>(argc, argv);
}

#include "Main_test.moc"
