/*
 * Positions a new window by looking at the visible top-level windows of the same class, keeping no
 * record of its own between calls.
 */
#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace quorbel {
namespace {

constexpr int kCascadeStep = 28;
// How much of a cascaded window must stay on the screen, across and down.
constexpr int kVisiblePart = 200;

} // namespace

void PlaceCascaded(QWidget* window, QWidget* parent) {
    // The lowest window is the one with the greatest y; in a tie the first one found stays.
    const QWidget* last = nullptr;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->metaObject() == window->metaObject() &&
            (!last || other->pos().y() > last->pos().y()))
            last = other;
    if (!last) {
        if (parent)
            window->move(parent->frameGeometry().center() - window->rect().center());
        return;
    }
    const QScreen* screen = last->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // On an area of 1920 by 1080 at 0,0, a last window at 700,860 gives 728,888. That is below
    // 879, the last row allowed, so the new one goes to 28,28.
    QPoint next = last->pos() + QPoint(kCascadeStep, kCascadeStep);
    if (area.isValid() && !area.adjusted(0, 0, -kVisiblePart, -kVisiblePart).contains(next))
        next = area.topLeft() + QPoint(kCascadeStep, kCascadeStep);
    window->move(next);
}

} // namespace quorbel
