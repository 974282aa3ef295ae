#pragma once

class QWidget;

namespace quorbel {

// Shows the style's focus frame around `widget` while it has the keyboard focus: for the
// views that draw none of their own, such as a grid that paints its cells itself, a picture
// or an empty list.
void ShowFocusFrame(QWidget* widget);

} // namespace quorbel
