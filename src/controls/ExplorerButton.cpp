#include "ExplorerButton.h"

#include <QEvent>

namespace quorbel {

TExplorerButton::TExplorerButton(const QIcon& picture, const QString& hint, QWidget* parent)
    : QToolButton(parent) {
    setIcon(picture);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
    setStatusTip(hint);
    // A picture alone says nothing to a screen reader.
    setAccessibleName(hint);
}

bool TExplorerButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        return true; // the status line shows the hint
    return QToolButton::event(event);
}

} // namespace quorbel
