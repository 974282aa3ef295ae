/*
 * Drives the main window and the windows it opens the way a keyboard or screen reader user would,
 * and checks both the tree of accessible objects and what the keys do. Each test gets a fresh
 * session, calls Start to bring up the main window with the focus in the loan field, and finds
 * controls by accessible or object name. A step that opens a pop-up or modal window blocks until
 * that window closes, so WhenOpen has to be called before it. Payments are followed from a grid
 * cell to the schedule window by comparing the text both show.
 */
#include "AffordWindow.h"
#include "AlignGrid.h"
#include "Application.h"
#include "CompareWindow.h"
#include "Disclaim.h"
#include "FindChild.h"
#include "Fonts.h"
#include "HelpCall.h"
#include "HelpFile.h"
#include "HelpViewer.h"
#include "Main.h"
#include "MainWindowStart.h"
#include "Nstatln.h"
#include "RadioGroup.h"
#include "ScheduleWindow.h"
#include "SettingsPath.h"
#include "WindowSession.h"
#include "WindowTestMain.h"
#if QUORBEL_UPDATE_CHECK
#include "../update/TestHttpServer.h"
#include "WUpdate.h"
#include "WebFileInfo.h"
#endif

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>

using namespace quorbel;

namespace {

// Every accessible object under `root`, depth first.
QList<QAccessibleInterface*> Tree(QAccessibleInterface* root) {
    // The root itself is not in the list, and a null root gives an empty one.
    QList<QAccessibleInterface*> all;
    for (int i = 0; root && i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // An accessible object may answer null for a child, which must be neither listed nor
        // entered.
        if (!child)
            continue;
        all << child;
        // A table's cells are checked on their own.
        if (child->role() != QAccessible::Table)
            all << Tree(child);
    }
    return all;
}

// Gives null for an object without an accessible interface. Qt keeps the interface and deletes it
// with its object, so callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The control a screen reader knows by this name.
QWidget* Named(QWidget* window, const QString& name) {
    // Compares the name set on the widget itself, exactly and with its case. The first match wins,
    // and null means that no control has the name.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->accessibleName() == name)
            return widget;
    return nullptr;
}

// The one action of the main window's menus with this caption.
QAction* MenuItem(QWidget* window, const QString& caption) {
    // The caption must be given with its & mark, as in "&Disclaimer ...", since text() keeps it.
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// Runs act on the pop-up or modal window that the next step opens, from inside its loop.
void WhenOpen(std::function<void(QWidget*)> act) {
    // The timer fires inside the loop of the window being opened, and starts itself anew as long
    // as nothing is open. It holds a copy of act, but whatever act captured by reference must
    // still exist when it runs, so the opening step has to follow in the same scope.
    QTimer::singleShot(10, [act] {
        QWidget* open = QApplication::activePopupWidget();
        // A menu is asked for first, because it can stand open above a modal window.
        if (!open)
            open = QApplication::activeModalWidget();
        if (open)
            act(open);
        else
            WhenOpen(act);
    });
}

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. The class is
// declared in a source file, so its Q_OBJECT needs the moc include at the end.
class AccessTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSession> session_;
    // Declared after session_, so it is destroyed before it, in the order that cleanup also
    // follows.
    std::unique_ptr<TfrmMain> form_;

    // Also false when the focus is not in the loan field, because the tests that press Tab or
    // Backtab first count their steps from there.
    bool Start() {
        return StartMainWindow(form_) && QApplication::focusWidget() == Named(form_.get(), "Loan");
    }

    // The grid's own calls take the column before the row, while its model and its accessible
    // table take the row first.
    TStringAlignGrid* Grid() const { return Child<TStringAlignGrid>(form_, "grdPayment"); }
    // Null when no schedule window is open, which the tests also use to wait until one has gone.
    TfrmSchedule* Opened() const { return form_->findChild<TfrmSchedule*>(); }

    // The loan and payment the open schedule window shows, as the table's cells read.
    QStringList ScheduleShown() const {
        // Without a window the list is empty, so a comparison fails instead of reading through
        // null. The blank in front of each text matches the cells, which hold strings such as "
        // $786.70".
        TfrmSchedule* window = Opened();
        if (!window)
            return {};
        return {" " + Child<QLabel>(window, "lblLoan")->text(),
                " " + Child<QLabel>(window, "lblPayment")->text()};
    }

    QStringList CellShown(int column, int row) const {
        // Column 0 holds the loan of the row, so this pair has the same order as ScheduleShown.
        return {Grid()->cell(0, row), Grid()->cell(column, row)};
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // The key goes to whatever has the focus at that moment, so a run of calls follows the
        // focus from control to control. Some widget must have it.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

private slots:
    void init() {
        // The session has to exist before a test starts the main window, and its folder must have
        // been created.
        session_ = std::make_unique<WindowSession>();
        QVERIFY(session_->dir.isValid());
    }

    void cleanup() {
        // Schedule windows left open by a test that stopped early are closed while the main window
        // still exists.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmSchedule*>(window))
                window->close();
        form_.reset();
        session_.reset();
    }

    void everyControlHasAName() {
        QVERIFY(Start());
        // Keyed by name, so if two objects share one, the role of the later object is kept.
        QMap<QString, QAccessible::Role> names;
        for (QAccessibleInterface* object : Tree(Accessible(form_.get()))) {
            const QAccessible::Role role = object->role();
            const QString name = object->text(QAccessible::Name);
            // Hidden controls are not offered to the user and may go without a name.
            if (object->state().invisible)
                continue;
            // What a person can operate or read a value from must say what it is.
            static const QList<QAccessible::Role> named = {
                QAccessible::EditableText, QAccessible::PushButton, QAccessible::RadioButton,
                QAccessible::Grouping,     QAccessible::Table,      QAccessible::StatusBar};
            // PushButton here and Button in the list below are two names for the same Qt role.
            if (named.contains(role))
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(QString::number(role)));
            names.insert(name, role);
        }
        const QList<std::pair<QString, QAccessible::Role>> expected = {
            {"Loan", QAccessible::EditableText},
            {"Years", QAccessible::EditableText},
            {"Rate", QAccessible::EditableText},
            {"Increment Loan Amounts By", QAccessible::Grouping},
            {"Increment Interest Rates By", QAccessible::Grouping},
            {"Print Preview ...", QAccessible::Button},
            {"Show Disclaimer ...", QAccessible::Button},
#if QUORBEL_UPDATE_CHECK
            {"Check for update ...", QAccessible::Button},
#endif
            {"Help ...", QAccessible::Button},
            {"Exit", QAccessible::Button},
            {"Payment table", QAccessible::Table},
        };
        for (const auto& [name, role] : expected) {
            QVERIFY2(names.contains(name), qPrintable(name));
            QCOMPARE(names.value(name), role);
        }
        // Only the name is checked here, not the role it comes with.
        QVERIFY(names.contains("Status line"));
    }

    // The headings are the table's headers, and a cell is named by them.
    void theTableReadsItsHeadings() {
        QVERIFY(Start());
        form_->CalculatePaymentTable();
        QAccessibleInterface* table = Accessible(Grid());
        QVERIFY(table && table->tableInterface());
        QAccessibleTableInterface* cells = table->tableInterface();
        // Row 6, column 4: the loan of $100,000.00 at 8.75%. The name is put together from the two
        // headings and the payment, so one cell can be understood without its surroundings.
        QAccessibleInterface* cell = cells->cellAt(6, 4);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->text(QAccessible::Name),
                 QStringLiteral("payment at $100,000.00 and 8.75%: $786.70"));
        const QList<QAccessibleInterface*> columnHeader =
            cell->tableCellInterface()->columnHeaderCells();
        const QList<QAccessibleInterface*> rowHeader = cell->tableCellInterface()->rowHeaderCells();
        QCOMPARE(columnHeader.size(), 1);
        QCOMPARE(rowHeader.size(), 1);
        QCOMPARE(columnHeader[0]->text(QAccessible::Name), QStringLiteral("8.75%"));
        QCOMPARE(rowHeader[0]->text(QAccessible::Name), QStringLiteral("$100,000.00"));
        // A heading reads as itself.
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("8%"));

        // The names are read from the table on show, not from the grid's strings.
        Grid()->setCell(4, 0, QStringLiteral("stale"));
        Grid()->setCell(0, 6, QStringLiteral("stale"));
        Grid()->setCell(4, 6, QStringLiteral("stale"));
        // Column 4, row 0 is the rate heading, column 0, row 6 the loan heading and column 4, row
        // 6 the payment, so all three sources of this name were overwritten just before.
        QCOMPARE(cells->cellAt(6, 4)->text(QAccessible::Name),
                 QStringLiteral("payment at $100,000.00 and 8.75%: $786.70"));
        QCOMPARE(cells->cellAt(6, 4)->tableCellInterface()->columnHeaderCells()[0]->text(
                     QAccessible::Name),
                 QStringLiteral("8.75%"));
        QCOMPARE(cells->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("8.75%"));
        QCOMPARE(cells->cellAt(6, 0)->text(QAccessible::Name), QStringLiteral("$100,000.00"));
    }

    // The windows read as dialogs, their names start with what they say, the headings of the
    // payment table read as the loan and the rate, and the help window names its lists and text.
    void theWindowsReadAsTheyShow() {
        QVERIFY(Start());
        form_->CalculatePaymentTable();
        // The column comes first: 4 is 8.75% and 6 is $100,000.00.
        form_->ShowSchedule(4, 6);
        QTRY_VERIFY(Opened());
        MenuItem(form_.get(), QStringLiteral("What Can I &Afford ..."))->trigger();
        QTRY_VERIFY(form_->findChild<TfrmAfford*>());
        THelpViewer help(
            std::make_shared<const HelpFile>(HelpFile::Load(HelpFileName().toStdString())));
        help.show();
        const QList<std::pair<const char*, QWidget*>> windows = {
            {"main", form_.get()},
            {"schedule", Opened()},
            {"afford", form_->findChild<TfrmAfford*>()},
            {"help", &help}};
        for (const auto& [what, window] : windows) {
            QAccessibleInterface* self = Accessible(window);
            // Only the main window reads as a plain window; the three others must be dialogs.
            QCOMPARE(self->role(),
                     window == form_.get() ? QAccessible::Window : QAccessible::Dialog);
            for (QAccessibleInterface* object : Tree(self)) {
                const QString name = object->text(QAccessible::Name);
                // The grid's strings begin with a blank, which must not get into a name. Tree does
                // not enter tables, so the headings are read separately below.
                QVERIFY2(name.trimmed() == name,
                         qPrintable(QString::fromLatin1(what) + ": '" + name + "'"));
            }
        }
        for (const char* part : {"contents", "keywords", "topicsFound", "browser"})
            QVERIFY2(!Accessible(Child<QWidget>(&help, part))->text(QAccessible::Name).isEmpty(),
                     part);

        QAccessibleTableInterface* cells = Accessible(Grid())->tableInterface();
        // Gives the row heading first, then the column heading, of the cell at this row and
        // column.
        const auto headers = [cells](int row, int column) {
            QAccessibleTableCellInterface* cell = cells->cellAt(row, column)->tableCellInterface();
            return QStringList{cell->rowHeaderCells().value(0)->text(QAccessible::Name),
                               cell->columnHeaderCells().value(0)->text(QAccessible::Name)};
        };
        // Row 0 holds the rates and column 0 the loans, so the corner cell belongs to both and
        // reads "Rate" for its row and "Loan" for its column.
        QCOMPARE(headers(0, 0), (QStringList{"Rate", "Loan"}));
        QCOMPARE(headers(6, 0), (QStringList{"$100,000.00", "Loan"}));
        QCOMPARE(headers(0, 4), (QStringList{"Rate", "8.75%"}));
    }

    // The clock has a name that stays, and tells the date and time it shows when asked.
    void theClockTellsTheTimeWhenAsked() {
        QVERIFY(Start());
        auto* line = form_->findChild<TNStatusLine*>();
        QVERIFY(line);
        QAccessibleInterface* clock = Accessible(line->ClockPane());
        const QString before = clock->text(QAccessible::Description);
        // The description has to change by itself within three seconds, which shows that it
        // follows the running clock and is not set just once.
        QTRY_VERIFY_WITH_TIMEOUT(clock->text(QAccessible::Description) != before, 3000);
        QCOMPARE(clock->text(QAccessible::Description), line->ClockPane()->text());
        // The time is kept out of the name, so the name is the same at every tick.
        QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("Date and time"));
    }

    // The payment table, the schedule's picture and its empty one-time list show a frame
    // while they have the keyboard focus, and lose it with the focus.
    void theFocusShows() {
        QVERIFY(Start());
        form_->CalculatePaymentTable();
        form_->ShowSchedule(4, 6);
        QTRY_VERIFY(Opened());
        TfrmSchedule* schedule = Opened();
        // The picture comes once the window has painted.
        QTRY_VERIFY(schedule->findChild<QWidget*>("chtSchedule"));
        // With no entry in the list there is no current row that could show the focus, so the
        // frame has to come from the list itself.
        QVERIFY(Child<QListWidget>(schedule, "lstLumps")->count() == 0);
        const QList<std::pair<QWidget*, QWidget*>> views = {
            {form_.get(), Grid()},
            {schedule, Child<QWidget>(schedule, "chtSchedule")},
            {schedule, Child<QWidget>(schedule, "lstLumps")}};
        QStringList unframed;
        for (const auto& [window, view] : views) {
            window->activateWindow();
            // A widget has the keyboard focus only while its window is active, so each window is
            // brought forward first.
            QVERIFY(QTest::qWaitForWindowActive(window));
            // The edge of the view, where a frame shows, in the window's pixels.
            const QRect inWindow(view->mapTo(window, QPoint(0, 0)), view->size());
            // Takes a picture of the view with 3 pixels more on each side and blacks out all but
            // the outer 6. What remains is a ring, 3 pixels outside the view and 3 inside, so a
            // change in the middle, such as a selected cell, does not count as a frame.
            const auto edge = [&] {
                // Pending repaints must be done before the picture is taken, or it would show the
                // state before the focus moved.
                QApplication::processEvents();
                const QImage shot = window->grab(inWindow.adjusted(-3, -3, 3, 3)).toImage();
                QImage ring = shot.copy();
                QPainter blank(&ring);
                blank.fillRect(ring.rect().adjusted(6, 6, -6, -6), Qt::black);
                return ring;
            };
            // The focus is parked on another control of the same window, which therefore stays
            // active: Exit where there is one, otherwise the schedule's print button.
            Named(window, "Exit")
                ? Named(window, "Exit")->setFocus(Qt::TabFocusReason)
                : Child<QWidget>(schedule, "btnPrint")->setFocus(Qt::TabFocusReason);
            const QImage unfocused = edge();
            view->setFocus(Qt::TabFocusReason);
            QVERIFY(view->hasFocus());
            // Collected and not failed at once, so that one run names every view without a frame.
            if (edge() == unfocused)
                unframed << view->objectName();
            view->clearFocus();
            // The ring must match the first picture exactly, or something of the frame has stayed
            // behind.
            QVERIFY2(edge() == unfocused, qPrintable(view->objectName()));
        }
        QVERIFY2(unframed.isEmpty(), qPrintable(unframed.join(' ')));
    }

    void theKeyboardReachesTheTable() {
        QVERIFY(Start());
        TStringAlignGrid* grid = Grid();
        // Back from the loan field: leaving it builds the table.
        QCOMPARE(QApplication::focusWidget(), Named(form_.get(), "Loan"));
        // The table comes just before the loan field in the tab order, so one step back reaches
        // it.
        Key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->cell(4, 6), QStringLiteral(" $786.70"));

        // The arrows move the selection over the payments only, and rebuild nothing.
        grid->setCell(7, 11, QStringLiteral("stale"));
        // The cell in the far corner now holds "stale", which a rebuild would overwrite. It must
        // still be there after the moves that follow.
        Key(Qt::Key_Left);
        QCOMPARE(grid->selectedCell(), QPoint(3, 6));
        Key(Qt::Key_Down);
        QCOMPARE(grid->selectedCell(), QPoint(3, 7));
        // Twelve steps are more than the 11 payment rows, so the selection has to stop at row 1
        // and not enter the headings in row 0.
        for (int i = 0; i < 12; ++i)
            Key(Qt::Key_Up);
        QCOMPARE(grid->selectedCell(), QPoint(3, 1));
        Key(Qt::Key_Home);
        QCOMPARE(grid->selectedCell(), QPoint(1, 1));
        // The payments fill columns 1 to 7 and rows 1 to 11, so this is the last of them.
        Key(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grid->selectedCell(), QPoint(7, 11));
        QCOMPARE(grid->cell(7, 11), QStringLiteral("stale"));
        // The marker has done its work, and the cell gets a payment back.
        grid->setCell(7, 11, QStringLiteral(" $882.90"));
        // From column 7, row 11 two steps up lead to row 9 and one to the left to column 6, the
        // cell whose schedule is expected below.
        for (int i = 0; i < 2; ++i)
            Key(Qt::Key_Up);
        Key(Qt::Key_Left);

        // Enter opens the schedule of the selected cell.
        Key(Qt::Key_Return);
        QTRY_VERIFY(Opened());
        QCOMPARE(ScheduleShown(), CellShown(6, 9));
        Opened()->close();
        // The window goes some time after close returns, so its absence is waited for.
        QTRY_VERIFY(!Opened());

        // The table comes after the loan steps, and Tab goes on to the loan field, not
        // through the cells.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Sets out from one of the loan step buttons, from where a single Tab has to reach the
        // table.
        Child<TRadioGroup>(form_, "rgLoan")->item(3)->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid);
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Named(form_.get(), "Loan"));
        QVERIFY(session_->shown.isEmpty());
    }

    // The Menu key and Shift+F10 open the pop-up at the selected cell, its schedule item ready.
    void theMenuKeysOfferTheCellsSchedule() {
        const std::pair<const char*, std::function<void(TStringAlignGrid*)>> keys[] = {
            {"Menu",
             [](TStringAlignGrid* grid) {
                 // What the platform makes of the Menu key.
                 QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
                 // The event carries the position 0, 0, so the place of the pop-up has to come
                 // from the selected cell.
                 QApplication::sendEvent(grid, &menuKey);
             }},
            {"Shift+F10",
             [](TStringAlignGrid* grid) {
                 QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
             }},
        };
        for (const auto& [name, press] : keys) {
            // Started anew for each key, so that both begin with the same selection. Backtab
            // enters the table at column 4, row 6 and Right moves to column 5, the cell compared
            // at the end.
            QVERIFY(Start());
            TStringAlignGrid* grid = Grid();
            Key(Qt::Key_Backtab);
            Key(Qt::Key_Right);
            QAction* schedule = MenuItem(form_.get(), QStringLiteral("Amortization &Schedule ..."));
            QVERIFY(schedule);
            bool offered = false;
            // The captured locals are still there when this runs, since the key press returns only
            // after the pop-up has closed.
            WhenOpen([&](QWidget* popup) {
                auto* menu = qobject_cast<QMenu*>(popup);
                // The schedule item must be the active one already, so that Enter alone is enough,
                // and the pop-up must cover the centre of the selected cell.
                offered = menu && menu->activeAction() == schedule &&
                          menu->geometry().contains(grid->viewport()->mapToGlobal(
                              grid->visualRect(grid->currentIndex()).center()));
                QTest::keyClick(popup, Qt::Key_Return);
            });
            press(grid);
            QVERIFY2(offered, name);
            QTRY_VERIFY(Opened());
            QCOMPARE(ScheduleShown(), CellShown(5, 6));
        }
    }

    // The cell under the right click is the one, also after a click has rebuilt the table.
    void theRightClickedCellIsTheOne() {
        QVERIFY(Start());
        TStringAlignGrid* grid = Grid();
        // The click goes to the window and not to the grid, so Qt itself finds the widget under
        // the point, as with a real mouse. Column and row swap places for the model's index.
        const auto clickOn = [&](Qt::MouseButton button, int column, int row) {
            const QPoint centre = grid->visualRect(grid->model()->index(row, column)).center();
            QTest::mouseClick(form_->windowHandle(), button, {},
                              grid->viewport()->mapTo(form_.get(), centre));
        };
        clickOn(Qt::LeftButton, 2, 9);
        // The click takes the focus from the loan field, which rebuilds the table and puts the
        // selection back to column 4, row 6 instead of the clicked cell.
        QCOMPARE(grid->selectedCell(), QPoint(4, 6));
        WhenOpen([](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            QVERIFY(menu);
            // The item is made active by hand, because here only the choice of the cell is tested
            // and not which item is offered first.
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Amortization &Schedule ..."))
                    menu->setActiveAction(action);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        clickOn(Qt::RightButton, 2, 9);
        QTRY_VERIFY(Opened());
        // The schedule must be that of column 2, row 9, under the mouse, although column 4, row 6
        // was selected before.
        QCOMPARE(ScheduleShown(), CellShown(2, 9));
        QVERIFY(session_->shown.isEmpty());
    }

    // F1 opens the window's help topic, Tab leaves the table, every control has a name, and
    // the CSV dialog starts in the documents folder, then where the last CSV went.
    void theScheduleWindowHelpsAndLetsGo() {
        QVERIFY(Start());
        form_->CalculatePaymentTable();
        form_->ShowSchedule(4, 6);
        QTRY_VERIFY(Opened());
        TfrmSchedule* window = Opened();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (QAccessibleInterface* object : Tree(Accessible(window)))
            if (object->role() == QAccessible::Table || object->role() == QAccessible::Button ||
                object->role() == QAccessible::EditableText ||
                object->role() == QAccessible::RadioButton)
                QVERIFY2(!object->text(QAccessible::Name).isEmpty(),
                         qPrintable(QString::number(object->role())));
        QCOMPARE(Named(window, "Extra each month"), Child<QWidget>(window, "edtExtra"));

        QList<std::pair<int, quintptr>> calls;
        help::SetHandler([&](int command, quintptr data) {
            calls.append({command, data});
            return true;
        });
        QTest::keyClick(window, Qt::Key_F1);
        // Removed before the comparison, because a failed check leaves the function at once and
        // the handler holds a reference to the local list.
        help::SetHandler({});
        QCOMPARE(calls, (QList<std::pair<int, quintptr>>{{help::HELP_CONTEXT, 15}}));

        auto* table = Child<QTableView>(window, "grdSchedule");
        window->windowHandle()->requestActivate();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        table->setFocus(Qt::TabFocusReason);
        // A table view by default uses Tab to go from cell to cell, which would trap the keyboard
        // inside it, so both directions are tried.
        Key(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != table);
        QVERIFY(window->isAncestorOf(QApplication::focusWidget()));
        table->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != table);

        QTemporaryDir home;
        // The documents folder is looked up below HOME, so this has to come before the lookup, and
        // the folder is made so that the dialog can start in it.
        qputenv("HOME", QFile::encodeName(home.path()));
        QVERIFY(QDir(home.path()).mkpath("Documents"));
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QTemporaryDir elsewhere;
        QStringList started;
        // Saves to the given file, or cancels the dialog when the name is empty. The click returns
        // only once the dialog has closed, so the folder it started in is recorded by then.
        const auto save = [&](const QString& file) {
            WhenOpen([&started, file](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                started << dialog->directory().absolutePath();
                if (file.isEmpty()) {
                    dialog->reject();
                    return;
                }
                // The file name field, not selectFile(): the dialog may still be loading the
                // folder it started in, and puts its default name back once that is done.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(file);
                // accept() is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(dialog, "accept");
            });
            Child<QPushButton>(window, "btnSaveCsv")->click();
        };
        save(elsewhere.filePath("rows.csv"));
        QVERIFY(QFile::exists(elsewhere.filePath("rows.csv")));
        // The second dialog is opened only to see its starting folder, which must now be that of
        // the first file.
        save({});
        QCOMPARE(started, (QStringList{QDir(documents).absolutePath(),
                                       QDir(elsewhere.path()).absolutePath()}));
        QVERIFY(session_->shown.isEmpty());
    }

    // What a person can operate in the other windows says what it is, and Tab reaches it.
    void theOtherWindowsNameAndReachEveryControl() {
        QVERIFY(Start());
#if QUORBEL_UPDATE_CHECK
        // A local server answers the update check, so the test does not depend on the network, and
        // the page it serves names a version for the check to read.
        TestHttpServer server;
        server.SetPage("/info.html", "<HTML><HEAD><META HTTP-EQUIV=\"version\" CONTENT=\"2.4\">"
                                     "</HEAD></HTML>");
        form_->WebFileInfo->setHomeUrl(server.Url("/info.html"));
#endif
        const QList<std::pair<const char*, std::function<QWidget*()>>> windows = {
            {"afford",
             [&] {
                 MenuItem(form_.get(), QStringLiteral("What Can I &Afford ..."))->trigger();
                 return form_->findChild<TfrmAfford*>();
             }},
            {"compare",
             [&] {
                 // With the entered loan, so that its Save and Print are on; the file
                 // dialog it opens first is left without a file.
                 WhenOpen([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
                 MenuItem(form_.get(), QStringLiteral("Compare With Entered &Loan"))->trigger();
                 return form_->findChild<TfrmCompare*>();
             }},
#if QUORBEL_UPDATE_CHECK
            {"update center",
             [&]() -> QWidget* {
                 auto* window = new TfrmUpdate(form_->WebFileInfo, form_.get());
                 window->setAttribute(Qt::WA_DeleteOnClose);
                 window->show();
                 // Its check shows the retrieve button too.
                 const bool checked = QTest::qWaitFor(
                     [window] { return Child<QWidget>(window, "btnRetrieveUpdate")->isVisible(); });
                 // The check runs while events are handled, so the button appears only after a
                 // wait. If it does not, null makes the test fail with the window's name.
                 return checked ? window : nullptr;
             }},
#endif
        };
        static const QList<QAccessible::Role> controls = {
            QAccessible::EditableText, QAccessible::Button,   QAccessible::RadioButton,
            QAccessible::Table,        QAccessible::CheckBox, QAccessible::ComboBox};
        for (const auto& [what, open] : windows) {
            QWidget* window = open();
            QVERIFY2(window, what);
            window->activateWindow();
            // The keyboard starts inside the window.
            QTRY_VERIFY2(window->isAncestorOf(QApplication::focusWidget()), what);
            // Tab is pressed up to 20 times, and every widget that gets the focus is noted. The
            // loop ends early if the focus leaves the window; the bound ends it when Tab goes
            // round in a circle.
            QSet<QWidget*> reached;
            for (int i = 0; i < 20 && window->isAncestorOf(QApplication::focusWidget()); ++i) {
                reached << QApplication::focusWidget();
                Key(Qt::Key_Tab);
            }
            int seen = 0;
            for (QAccessibleInterface* object : Tree(Accessible(window))) {
                // Accessible objects without a widget of their own cannot take the focus and are
                // passed over, as are hidden ones.
                auto* widget = qobject_cast<QWidget*>(object->object());
                if (!controls.contains(object->role()) || !widget || !widget->isVisible())
                    continue;
                ++seen;
                const QString name = object->text(QAccessible::Name);
                const QString where = QString::fromLatin1(what) + ": " + widget->objectName();
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where));
                QVERIFY2(reached.contains(widget), qPrintable(where + " is not reached by Tab"));
            }
            // Without a minimum, a window whose tree came back empty would pass with nothing
            // checked.
            QVERIFY2(seen >= 2, what);
            window->close();
        }
        QVERIFY(session_->shown.isEmpty());
    }

    void theHelpMenuOpensTheDisclaimer() {
        QVERIFY(Start());
        QAction* item = MenuItem(form_.get(), QStringLiteral("&Disclaimer ..."));
        QVERIFY(item);
        // The item has to be in the last menu of the bar and not just anywhere in the window.
        QVERIFY(form_->menuBar()->actions().last()->menu()->actions().contains(item));
        bool shown = false;
        WhenOpen([&](QWidget* modal) {
            // The type is noted before accept() closes the window. Triggering the item returns
            // only after that, so the flag is set when it is checked.
            shown = qobject_cast<TfrmDisclaim*>(modal) != nullptr;
            qobject_cast<QDialog*>(modal)->accept();
        });
        item->trigger();
        QVERIFY(shown);
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<AccessTest>(argc, argv);
}

#include "Access_test.moc"
#include "WindowTestMain.h"
