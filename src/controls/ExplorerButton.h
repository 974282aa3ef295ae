#pragma once
#include <QToolButton>

namespace quorbel {

// A flat picture button; its hint goes to the status line, not to a tool tip.
class TExplorerButton : public QToolButton {
    Q_OBJECT
public:
    TExplorerButton(const QIcon& picture, const QString& hint, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace quorbel
