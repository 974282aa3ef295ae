#pragma once
#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace quorbel {

// The screen-wide table of numbered cursors; an unknown number gives the arrow.
void SetScreenCursor(int number, const QCursor& cursor);
QCursor ScreenCursor(int number);

// Hands a link target to the desktop. Tests replace it to see what would be opened;
// an empty opener restores the desktop's.
using LinkOpener = std::function<void(const QString& target)>;
void SetLinkOpener(LinkOpener opener);

// A text label that behaves as a hyperlink: blue, underlined, under a pointing hand;
// a left click opens `URL` (or the caption when `URL` is blank), the text takes
// `ActiveColor` while the left button is held, and its menu copies the caption.
class TUrlLabel : public QLabel {
    Q_OBJECT

public:
    static constexpr int HandCursor = 5;

    explicit TUrlLabel(QWidget* parent = nullptr);
    ~TUrlLabel() override;

    QString URL() const { return URL_; }
    void setURL(const QString& url) { URL_ = url; }
    QColor ActiveColor() const { return ActiveColor_; }
    void setActiveColor(const QColor& color) { ActiveColor_ = color; }
    QColor SavedColor() const { return SavedColor_; }
    QMenu* CopyMenu() const { return CopyMenu_; }
    QAction* CopyItem() const { return CopyItem_; }

    // The current font colour.
    QColor FontColor() const;
    void setFontColor(const QColor& color);

public slots:
    // Runs the click handlers, then opens the target; also for an invisible label.
    void FollowLink();
    void CopyCaption();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString URL_;
    QColor SavedColor_;
    QColor ActiveColor_;
    QMenu* CopyMenu_ = nullptr;
    QAction* CopyItem_ = nullptr;
    bool LeftPressed_ = false;
    bool ClickOnRelease_ = false;
};

} // namespace quorbel
