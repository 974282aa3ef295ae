#include "Afford.h"
#include "AffordWindow.h"
#include "AlignGrid.h"
#include "Disclaim.h"
#include "FindChild.h"
#include "Main.h"
#include "MainWindowStart.h"
#include "NumCtrl.h"
#include "NumberFormat.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"
#include "ScheduleWindow.h"
#include "WindowSession.h"
#include "X11TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quorbel;

namespace {

// Types `text` over what `field` holds, as a person does; the focus stays in the field.
bool Type(TNumEdit* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    return field->hasFocus() && field->window()->isActiveWindow();
}

// Runs act on the window of type T that the next step opens, from inside its loop.
template <typename T> void WhenShown(std::function<void(T*)> act) {
    QTimer::singleShot(10, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* widget = qobject_cast<T*>(w); widget && widget->isVisible()) {
                act(widget);
                return;
            }
        WhenShown<T>(act);
    });
}

QString Money(Extended value) {
    return QString::fromStdString(FormatCents(DisplayedCents(value, Regional()), Regional()));
}

// A key as the window gives it to the focused control.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

// A command given while a field is being edited acts on what the field shows, whether it comes
// from an access key, a shortcut, a menu chosen by key or mouse, or a button that takes no
// focus; a text the field refuses stops it with the field's own message.
class TypedValueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSession> session_;
    std::unique_ptr<TfrmMain> form_;

    bool Start() { return StartMainWindow(form_); }

    // The loan of the payment table's entered row as the grid shows it.
    QString TableLoan() const {
        return Child<TStringAlignGrid>(form_, "grdPayment")->cell(0, kLoanRow).trimmed();
    }

private slots:
    void init() {
        session_ = std::make_unique<WindowSession>();
        QVERIFY(session_->dir.isValid());
    }

    void cleanup() {
        form_.reset();
        session_.reset();
    }

    // The main window's loan, typed and not left, counts for each way of giving a command;
    // its exit event (the table's build) comes first.
    void mainWindowCommands() {
        QVERIFY(Start());
        QVERIFY(Start());
        auto* loan = Child<TNumEdit>(form_, "edtLoan");
        const auto afford = [this] {
            return form_->findChild<TfrmAfford*>();
        };
        const QList<std::pair<const char*, std::function<void()>>> commands = {
            {"access keys of the menu bar and a menu",
             [&] {
                 Key(Qt::Key_F, Qt::AltModifier);
                 QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
                 QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
             }},
            {"a click on a pop-up menu's item",
             [&] {
                 auto* menu = Child<QMenu>(form_, "mnuPop");
                 menu->popup(form_->geometry().center());
                 QVERIFY(QTest::qWaitForWindowExposed(menu));
                 QAction* item = Child<QAction>(form_, "mnuPopAfford");
                 QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
             }},
            {"Return on a menu's item",
             [&] {
                 Key(Qt::Key_F, Qt::AltModifier);
                 QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
                 auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 menu->setActiveAction(Child<QAction>(form_, "mnuFileAfford"));
                 QTest::keyClick(menu, Qt::Key_Return);
             }},
        };
        int typed = 200000;
        for (const auto& [how, command] : commands) {
            typed += 10000;
            QVERIFY(Type(loan, QString::number(typed)));
            command();
            QTRY_VERIFY2(afford(), how);
            QCOMPARE(TableLoan(), Money(typed));
            const TableInputs table{static_cast<Extended>(typed), 30, 8.75L, kDefaultStepIndex,
                                    kDefaultStepIndex};
            QCOMPARE(Child<TNumEdit>(afford(), "edtBudget")->value(),
                     static_cast<Extended>(
                         CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()).payment) /
                         100);
            afford()->close();
            QTRY_VERIFY(!afford());
            form_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        }

        // A toolbar button takes no focus; the table is built before the disclaimer shows.
        QVERIFY(Type(loan, QStringLiteral("123000")));
        QString shownWithDisclaimer;
        WhenShown<TfrmDisclaim>([&](TfrmDisclaim* window) {
            shownWithDisclaimer = TableLoan();
            window->accept();
        });
        QTest::mouseClick(Child<QWidget>(form_, "btnDisclaimer"), Qt::LeftButton);
        QTRY_COMPARE(shownWithDisclaimer, Money(123000));
        QTRY_VERIFY(form_->isActiveWindow());

        // The field's own refusal stops the command: no window, the field still edited.
        QVERIFY(Type(loan, QStringLiteral("-")));
        Key(Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        QTRY_COMPARE(session_->shown.size(), 1);
        QVERIFY(session_->shown[0].contains(QStringLiteral("not a valid floating point value")));
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!afford());
        QCOMPARE(TableLoan(), Money(123000));
    }

    void affordWindowUsesTheTypedBudget() {
        const TableInputs table{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
        Extended used = 0;
        const std::unique_ptr<TfrmAfford> window(TfrmAfford::Open(
            table, [&used](Extended loan) { used = loan; }, nullptr));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(Type(Child<TNumEdit>(window, "edtBudget"), QStringLiteral("2000")));
        Key(Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(used,
                     static_cast<Extended>(Afford(Cents{200000}, table, Regional()).loan) / 100);
    }

    void scheduleWindowUsesTheTypedAmounts() {
        const TableInputs table{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
        const auto window = std::make_unique<TfrmSchedule>(
            CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()), nullptr);
        Child<QDateEdit>(window, "edtStart")->setDate(QDate(2027, 1, 1));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* list = Child<QListWidget>(window, "lstLumps");
        QVERIFY(Type(Child<TNumEdit>(window, "edtLump"), QStringLiteral("5000")));
        Key(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Payment 1 (1/2027): $5,000.00"));

        // Refused: the range message, nothing added, the field kept for mending.
        auto* amount = Child<TNumEdit>(window, "edtLump");
        QVERIFY(Type(amount, QStringLiteral("-5")));
        Key(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(session_->shown.size(), 1);
        QCOMPARE(list->count(), 1);
        QCOMPARE(QApplication::focusWidget(), amount);
        QVERIFY(amount->isEditing());

        // Nothing is refused as less than nothing is, by the schedule.
        QVERIFY(Type(amount, QStringLiteral("0")));
        Key(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(session_->shown.size(), 2);
        QCOMPARE(session_->shown[1], QStringLiteral("A one-time payment must be more than $0.00."));
        QCOMPARE(list->count(), 1);
        QVERIFY(Type(amount, QStringLiteral("1")));

        const QString fileName = session_->dir.filePath(QStringLiteral("extra.csv"));
        WhenShown<QFileDialog>([fileName](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QVERIFY(Type(Child<TNumEdit>(window, "edtExtra"), QStringLiteral("250")));
        Key(Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(fileName));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\nextra,250.00\n"));
        QCOMPARE(window->CurrentSchedule().inputs.extra, Cents{25000});
    }
};

int main(int argc, char** argv) {
    return RunOnXServer<TypedValueTest>(argc, argv, "1280x1024x24", Frames::WindowManager);
}

#include "TypedValue_test.moc"
