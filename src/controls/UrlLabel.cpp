#include "UrlLabel.h"

#include "LinkTarget.h"
#include "Pictures.h"

#include <QBitmap>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>

// The controls' resources live in a static library, so they are registered by hand.
static void InitControlsResources() {
    Q_INIT_RESOURCE(controls);
}

namespace quorbel {

namespace {

QMap<int, QCursor>& ScreenCursors() {
    static QMap<int, QCursor> cursors;
    return cursors;
}

LinkOpener& Opener() {
    static LinkOpener opener;
    return opener;
}

// The resource "HAND": a two-colour hand, index finger up, the fingertip the hot spot.
QCursor LoadHandCursor() {
    InitControlsResources();
    const QBitmap bitmap =
        QBitmap::fromImage(BundledImage(QStringLiteral(":/controls/cursors/hand.xbm"), "xbm"));
    const QBitmap mask =
        QBitmap::fromImage(BundledImage(QStringLiteral(":/controls/cursors/hand_mask.xbm"), "xbm"));
    return QCursor(bitmap, mask, 5, 0);
}

const QCursor& HandCursorShape() {
    static const QCursor hand = LoadHandCursor();
    return hand;
}

} // namespace

void SetScreenCursor(int number, const QCursor& cursor) {
    ScreenCursors().insert(number, cursor);
}

QCursor ScreenCursor(int number) {
    return ScreenCursors().value(number, QCursor(Qt::ArrowCursor));
}

void SetLinkOpener(LinkOpener opener) {
    Opener() = std::move(opener);
}

TUrlLabel::TUrlLabel(QWidget* parent) : QLabel(parent) {
    SetScreenCursor(HandCursor, HandCursorShape());
    setCursor(ScreenCursor(HandCursor));
    activeColor_ = QColor(128, 0, 128);
    setFontColor(QColor(0, 0, 255));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setTextFormat(Qt::PlainText);
}

TUrlLabel::~TUrlLabel() {
    delete copyMenu_;
}

QMenu* TUrlLabel::CopyMenu() {
    if (!copyMenu_) {
        copyMenu_ = new QMenu(this);
        copyItem_ = new QAction(tr("Copy"), copyMenu_);
        connect(copyItem_, &QAction::triggered, this, &TUrlLabel::CopyCaption);
        copyMenu_->addAction(copyItem_);
    }
    return copyMenu_;
}

QAction* TUrlLabel::CopyItem() {
    CopyMenu();
    return copyItem_;
}

QColor TUrlLabel::fontColor() const {
    return palette().color(foregroundRole());
}

void TUrlLabel::setFontColor(const QColor& color) {
    QPalette colored = palette();
    colored.setColor(foregroundRole(), color);
    setPalette(colored);
}

void TUrlLabel::FollowLink() {
    emit clicked();
    const std::optional<std::string> target = LinkTarget(url_.toStdString(), text().toStdString());
    if (!target)
        return;
    const QString link = QString::fromStdString(*target);
    // Whether the desktop could open it is not our concern: no message either way.
    if (Opener())
        Opener()(link);
    else
        QDesktopServices::openUrl(QUrl::fromUserInput(link));
}

void TUrlLabel::CopyCaption() {
    QGuiApplication::clipboard()->setText(text());
}

void TUrlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        savedColor_ = fontColor();
        setFontColor(activeColor_);
        leftPressed_ = true;
        clickOnRelease_ = true;
    }
    QLabel::mousePressEvent(event);
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        // The press grabbed the mouse, so the release comes here wherever the pointer is;
        // only a release over the label is a click. The active colour stays while opening.
        const QPointer<TUrlLabel> alive(this);
        if (clickOnRelease_ && rect().contains(event->position().toPoint()))
            FollowLink();
        if (!alive)
            return;
        setFontColor(savedColor_);
    }
    QLabel::mouseReleaseEvent(event);
}

void TUrlLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt hands the second press of a double click over as a press; its release is no
    // second click, so one double click opens the target once.
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        clickOnRelease_ = false;
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent* event) {
    CopyMenu()->popup(event->globalPos());
    event->accept();
}

} // namespace quorbel
