/*
 * Builds the shared parts of dialogs and tool windows: bevelled panels, button rows, scrolling
 * layouts, key handling and placement on the screen. Placement runs from CentreOnScreen into
 * FitOnScreen, which leaves a FrameWatch on a window whose frame is not known yet; the watch calls
 * FitOnScreen once more when it is. Keys go through PressFocusedButton in a dialog, or through
 * ClaimsHelpKey and then HandleWindowKey in a window with an entry field. Widgets made here belong
 * to the parent passed in, so the returned pointers must not be deleted separately.
 */
#include "Dialogs.h"

#include "HelpCall.h"
#include "Palette.h"
#include "Pictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

// The pictures live in a static library, whose resource registration is not linked in
// unless asked for.
static void RegisterDialogResources() {
    // The macro declares an outside function, so it has to be expanded at global scope; inside
    // quorbel the linker would look for a name that does not exist.
    Q_INIT_RESOURCE(dialogs);
}

namespace quorbel {

TBevelPanel::TBevelPanel(const QColor& color, QWidget* parent) : QWidget(parent) {
    // What is written on a light panel is written as on a light desktop.
    QPalette filled = color.lightness() >= 128 ? PaletteOnLight(this) : palette();
    filled.setColor(QPalette::Window, color);
    setPalette(filled);
    // Qt fills the panel with the Window colour before paintEvent, which therefore draws nothing
    // but the bevel lines.
    setAutoFillBackground(true);
}

PicturePanel AddPicturePanel(QWidget* box, const QRect& panel, const QString& picture, QPoint at) {
    auto* white = new TBevelPanel(Qt::white, box);
    white->setObjectName(QStringLiteral("Panel1"));
    white->setGeometry(panel);
    auto* image = new QLabel(white);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(BundledPicture(picture));
    image->move(at);
    // No layout manages the label, so it takes its size from the pixmap here, after the pixmap is
    // set.
    image->adjustSize();
    image->lower();
    return {white, image};
}

void TBevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow(128, 128, 128);
    const QColor highlight(255, 255, 255);
    // The last pixel is at width - 1: a panel 100 wide has its outer right edge at 99 and its
    // inner one at 98.
    const int right = width() - 1;
    const int bottom = height() - 1;
    const auto bevel = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(inset, inset, right - inset, inset);
        painter.drawLine(inset, inset, inset, bottom - inset);
        painter.setPen(bottomRight);
        // Drawn second, so the bottom-left and top-right corner pixels take this colour.
        painter.drawLine(inset, bottom - inset, right - inset, bottom - inset);
        painter.drawLine(right - inset, inset, right - inset, bottom - inset);
    };
    bevel(0, shadow, highlight); // lowered outer
    bevel(1, highlight, shadow); // raised inner
}

void InitDialogResources() {
    RegisterDialogResources();
}

void CentreOnScreen(QWidget* window, QWidget* reference) {
    QScreen* screen =
        reference && reference->screen() ? reference->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Both frameGeometry and move count the frame, so the window is centred with its title bar.
    // The centre is that of the whole screen; FitOnScreen then keeps it clear of taskbars.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->geometry().center());
    window->move(frame.topLeft());
    FitOnScreen(window);
}

namespace {

// A window manager tells the size of a window's frame only once the window is shown; until
// then the frame counts as nothing. This fits the window again as soon as its frame is known,
// once, and goes.
class FrameWatch : public QObject {
public:
    static constexpr char kName[] = "quorbelFrameWatch";

    explicit FrameWatch(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QString::fromLatin1(kName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A frame size equal to the window's size means the frame is still unknown, so the watch
        // goes on waiting.
        if (watched == window_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            window_->isVisible() && window_->frameGeometry().size() != window_->size()) {
            // FitOnScreen moves and resizes the window, which would bring its events back into
            // this filter.
            window_->removeEventFilter(this);
            // Deletion waits for the event loop, because this object's own method is still
            // running.
            deleteLater();
            FitOnScreen(window_);
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void FitOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // One watch per window is enough: repeated calls before the frame is known find the existing
    // child by name.
    if (window->frameGeometry().size() == window->size() &&
        !window->findChild<QObject*>(QString::fromLatin1(FrameWatch::kName),
                                     Qt::FindDirectChildrenOnly))
        new FrameWatch(window);
    const QRect area = screen->availableGeometry();
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    const QSize room = area.size() - frameExtra;
    // A minimum larger than the screen gives way to it: all of the window within reach first.
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    // With room for 800 x 600, a window of 1000 x 500 becomes 800 x 500.
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    const QRect frame = window->frameGeometry();
    // QRect::right() is left + width - 1, hence the + 1. In an area from 0 to 999, a frame 300
    // wide at 900 moves to 700. A frame wider than the area ends at its left edge, since max is
    // applied last.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    window->move(window->pos() + QPoint(x, y) - frame.topLeft());
}

TButtonClosedDialog::TButtonClosedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    InitDialogResources();
}

void TButtonClosedDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject the dialog on Escape, so the key is used up before it gets there.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (!PressFocusedButton(this, event))
        QDialog::keyPressEvent(event);
}

bool PressFocusedButton(QWidget* window, QKeyEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(window->focusWidget());
    // Push buttons are left to QDialog, which presses them on Enter itself. With no focus widget
    // the cast gives null and the key is passed on.
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || !button ||
        qobject_cast<QPushButton*>(button) || !button->isEnabled())
        return false;
    event->accept();
    // The click follows a moment after the button is shown pressed, so its slots have not run when
    // this returns.
    button->animateClick();
    return true;
}

void TButtonClosedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The control with the focus shows its focus frame from the start, not only once Tab
    // has been pressed: the keyboard user sees where Enter goes.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

QHBoxLayout* WindowButtonRow(QWidget* window, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons)
        row->addWidget(button);
    // The stretch takes the spare width and so holds Close at the right end.
    row->addStretch();
    row->addWidget(RowButton(window, QCoreApplication::translate("Dialogs", "Close"), "btnClose",
                             [window] { window->close(); }));
    return row;
}

QVBoxLayout* ScrollingWindowLayout(QWidget* window, QWidget* content, QLayout* buttons,
                                   const QString& scrollerName) {
    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(scrollerName);
    scroller->setFrameShape(QFrame::NoFrame);
    // Tab passes over the scroll area itself and goes straight to the controls in it.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    // Installs itself on the window, which must not have a layout yet.
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(scroller, 1);
    layout->addLayout(buttons);
    return layout;
}

bool ClaimsHelpKey(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
        return false;
    // An accepted ShortcutOverride makes Qt deliver F1 as an ordinary key press instead of firing
    // the shortcut, so the window's key handler gets it next.
    event->accept();
    return true;
}

bool HandleWindowKey(QWidget* window, QKeyEvent* event, QWidget* field, QWidget* next,
                     int helpContext) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter counts as handled even when the focus is elsewhere; it just moves nothing then.
        if (field->hasFocus())
            next->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Escape:
        window->close();
        return true;
    case Qt::Key_F1:
        // The result is not looked at: F1 counts as handled even if no help could be shown.
        help::Call(help::HELP_CONTEXT, helpContext);
        return true;
    default:
        return false;
    }
}

} // namespace quorbel
