/*
 * Puts a new window next to the visible top-level windows of its own class, going by their current
 * positions each time, so nothing is kept between calls.
 */
#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace quorbel {
namespace {

constexpr int kCascadeStep = 28;

} // namespace

void PlaceCascaded(QWidget* window, QWidget* parent) {
    const QWidget* last = nullptr;
    // Equal metaObject pointers mean exactly the same class, so a window of a subclass does not
    // count.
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
    // Without a screen the area is invalid, and the step is taken unchecked.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // The new window's frame, not yet known, is taken to be as large as the last one's.
    const QSize frame = window->size() + last->frameGeometry().size() - last->size();
    QPoint next = last->frameGeometry().topLeft() + QPoint(kCascadeStep, kCascadeStep);
    if (area.isValid() && !area.contains(QRect(next, frame)))
        next = area.topLeft();
    window->move(next);
}

} // namespace quorbel
