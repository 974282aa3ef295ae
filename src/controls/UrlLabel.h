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

    QString url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }
    QColor activeColor() const { return activeColor_; }
    void setActiveColor(const QColor& color) { activeColor_ = color; }
    QColor SavedColor() const { return savedColor_; }
    // The menu is made when first asked for: most links never show it.
    QMenu* CopyMenu();
    QAction* CopyItem();

    // The current font colour.
    QColor fontColor() const;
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
    QString url_;
    QColor savedColor_;
    QColor activeColor_;
    QMenu* copyMenu_ = nullptr;
    QAction* copyItem_ = nullptr;
    bool leftPressed_ = false;
    bool clickOnRelease_ = false;
};

} // namespace quorbel
