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

// A themed icon when the desktop has one, otherwise the program's own.
QIcon ThemedIcon(const char* themeName, const QString& fallbackResource);

} // namespace quorbel
