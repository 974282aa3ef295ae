#pragma once
#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QWidget>

class QHBoxLayout;
class QLayout;
class QVBoxLayout;

#include <initializer_list>
#include <utility>

class QKeyEvent;
class QLabel;

namespace quorbel {

// A flat panel with a raised inner and a lowered outer bevel, one pixel each; children
// are placed by position as on the design.
class TBevelPanel : public QWidget {
    Q_OBJECT
public:
    TBevelPanel(const QColor& color, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A box's white panel with its picture at the design position, under the design's names
// Panel1 and Image1; the picture is drawn below the lines that reach into it.
struct PicturePanel {
    TBevelPanel* panel;
    QLabel* picture;
};
PicturePanel AddPicturePanel(QWidget* box, const QRect& panel, const QString& picture, QPoint at);

// Shows a new instance of Dialog modally, centred on the screen, and destroys it afterwards,
// also when showing it fails; args go to its constructor. The main window is repainted
// first and activated again at the end: the dialog has no owner, so the desktop need not
// hand the activation back.
template <typename Dialog, typename... Args>
void ShowModalFresh(QWidget* mainWindow, Args&&... args);
void CentreOnScreen(QWidget* window, QWidget* reference);

// A window with a help topic of its own claims F1 from the main window's shortcut to the
// contents; true when `event` was that shortcut.
bool ClaimsHelpKey(QEvent* event);
// The keys of a window with one entry field: Enter takes the field's value by moving on to
// `next`, as leaving the field does; Escape closes; F1 opens the topic `helpContext`. True
// when the key was one of these.
bool HandleWindowKey(QWidget* window, QKeyEvent* event, QWidget* field, QWidget* next,
                     int helpContext);
// The row of buttons at the foot of a window: `buttons` from the left, then a Close button
// ("btnClose") at the right end that closes `window`.
QHBoxLayout* WindowButtonRow(QWidget* window, std::initializer_list<QPushButton*> buttons);
// The layout of a window whose `content` scrolls on a screen too low for all of it, with
// the row of `buttons` below it, always in view. The scroll area is named `scrollerName`.
QVBoxLayout* ScrollingWindowLayout(QWidget* window, QWidget* content, QLayout* buttons,
                                   const QString& scrollerName);
// A button of that row with its caption and object name; a click runs `clicked`.
template <typename Slot>
QPushButton* RowButton(QWidget* window, const QString& caption, const char* name, Slot clicked) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QString::fromLatin1(name));
    QObject::connect(button, &QPushButton::clicked, window, std::move(clicked));
    return button;
}
// Enter presses the window's focused picture button, as a dialog's focused push button takes
// it; true when it did.
bool PressFocusedButton(QWidget* window, QKeyEvent* event);
// Keeps a window inside its screen's available area: no larger than it (down to the
// window's minimum size) and moved into it. Windows open within reach at any scale.
void FitOnScreen(QWidget* window);
// Registers the pictures of the dialogs (resources/dialogs.qrc).
void InitDialogResources();

// The program's small dialogs: a title bar without border icons, closed only with their
// own button (Escape does nothing).
class TButtonClosedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TButtonClosedDialog(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

template <typename Dialog, typename... Args>
void ShowModalFresh(QWidget* mainWindow, Args&&... args) {
    if (mainWindow)
        mainWindow->repaint();
    Dialog dialog(std::forward<Args>(args)...);
    CentreOnScreen(&dialog, mainWindow);
    dialog.exec();
    if (mainWindow)
        mainWindow->activateWindow();
}

} // namespace quorbel
