#include "AlignGrid.h"
#include "Application.h"
#include "FindChild.h"
#include "Fonts.h"
#include "HelpViewer.h"
#include "Main.h"
#include "MainWindowStart.h"
#include "NumCtrl.h"
#include "SettingsPath.h"
#include "X11TestMain.h"

#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>

using namespace quorbel;

namespace {

// Input as a person gives it: through the X server, not into Qt's queues.
bool Xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Runs act on the pop-up menu the next step opens, from inside its loop.
void WhenPoppedUp(std::function<void(QMenu*)> act) {
    QTimer::singleShot(10, [act] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            act(menu);
        else
            WhenPoppedUp(act);
    });
}

} // namespace

// The main window on a real X server without a window manager, where a click into an
// inactive window activates it.
class MainWindowOnX11Test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TfrmMain> form_;
    QStringList events_;

    // Tab into the years field, then make the help viewer the active window.
    bool StartInTermThenOpenHelp() {
        const bool started = StartMainWindow(form_, [](TfrmMain& form) {
            TApplication::Instance()->setHelpFile(
                QStringLiteral(QUORBEL_SOURCE_DIR "/resources/tolva.hlp"));
            // The two windows side by side, so that a click lands where it is aimed.
            form.move(440, 300);
        });
        if (!started)
            return false;
        QTest::keyClick(Child<TNumEdit>(form_, "edtLoan"), Qt::Key_Tab);
        if (QApplication::focusWidget() != Child<TNumEdit>(form_, "edtTerm"))
            return false;
        const std::pair<TNumEdit*, const char*> fields[] = {
            {Child<TNumEdit>(form_, "edtLoan"), "loan"},
            {Child<TNumEdit>(form_, "edtTerm"), "term"},
            {Child<TNumEdit>(form_, "edtInterest"), "rate"}};
        for (const auto& [field, name] : fields) {
            const QString n = QString::fromLatin1(name);
            connect(field, &TNumEdit::exited, this, [this, n] { events_ << n + " exit"; });
            connect(field, &TNumEdit::entered, this, [this, n] { events_ << n + " enter"; });
        }
        form_->mnuHelpContentsClick();
        THelpViewer* viewer = TApplication::Instance()->help().viewer();
        if (!viewer)
            return false;
        viewer->setGeometry(0, 0, 400, 280);
        return QTest::qWaitForWindowActive(viewer) && !form_->isActiveWindow() &&
               !viewer->frameGeometry().intersects(form_->frameGeometry());
    }

    // Waits for the window to be active and for what follows to have happened.
    bool Settled() {
        if (!QTest::qWaitForWindowActive(form_.get()))
            return false;
        QTest::qWait(300);
        return true;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        qputenv(kConfigDirVariable, QFile::encodeName(dir_->path()));
        events_.clear();
    }

    void cleanup() {
        form_.reset();
        TApplication::Instance()->help().HelpCommand(help::HELP_QUIT, 0);
        TApplication::Instance()->setOnException({});
        dir_.reset();
    }

    void clickIntoTheInactiveWindowKeepsTheClickedField() {
        QVERIFY(StartInTermThenOpenHelp());
        const QPoint rate =
            Child<TNumEdit>(form_, "edtInterest")
                ->mapToGlobal(Child<TNumEdit>(form_, "edtInterest")->rect().center());
        QVERIFY(Xdotool(
            {"mousemove", QString::number(rate.x()), QString::number(rate.y()), "click", "1"}));
        QVERIFY(Settled());
        // Activation takes the focus to the loan field, then the click moves it on.
        QCOMPARE(events_.join(", "), "term exit, loan enter, loan exit, rate enter");
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtInterest"));

        QVERIFY(Xdotool({"type", "77"}));
        QTRY_VERIFY(Child<TNumEdit>(form_, "edtInterest")->text().contains(QStringLiteral("77")));
        QCOMPARE(Child<TNumEdit>(form_, "edtLoan")->text(), QStringLiteral("$100,000.00"));
    }

    void activationWithoutAClickGoesToTheLoanField() {
        QVERIFY(StartInTermThenOpenHelp());
        QVERIFY(Xdotool({"windowfocus", QString::number(form_->winId())}));
        QVERIFY(Settled());
        QCOMPARE(events_.join(", "), "term exit, loan enter");
        QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(form_, "edtLoan"));

        QVERIFY(Xdotool({"type", "77"}));
        QTRY_COMPARE(Child<TNumEdit>(form_, "edtLoan")->text(), QStringLiteral("77"));
    }

    // The keys that ask for a pop-up menu open the table's at its selected cell, away from
    // the mouse.
    void theMenuKeysOpenThePopUpAtTheCell() {
        QVERIFY(StartMainWindow(form_, [](TfrmMain& form) { form.move(440, 300); }));
        form_->CalculatePaymentTable();
        auto* grid = Child<TStringAlignGrid>(form_, "grdPayment");
        grid->setFocus(Qt::TabFocusReason);
        const QPoint cell =
            grid->viewport()->mapToGlobal(grid->visualRect(grid->currentIndex()).center());
        QVERIFY(Xdotool({"mousemove", "5", "5"}));
        for (const char* keys : {"shift+F10", "Menu"}) {
            QRect menuAt;
            WhenPoppedUp([&menuAt](QMenu* menu) {
                menuAt = menu->geometry();
                menu->close();
            });
            QVERIFY(Xdotool({"key", keys}));
            QTRY_VERIFY2(menuAt.isValid(), keys);
            QVERIFY2(menuAt.contains(cell), keys);
        }
    }
};

int main(int argc, char** argv) {
    return RunOnXServer<MainWindowOnX11Test>(argc, argv);
}

#include "MainX11_test.moc"
