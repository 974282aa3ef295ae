#pragma once

class QWidget;

namespace quorbel {

// Places a new window of its kind a step below and to the right of the lowest one already
// open (back at the top left of the screen's work area when the step would take any of its
// frame outside it), or over the middle of `parent` when it is the first.
void PlaceCascaded(QWidget* window, QWidget* parent);

} // namespace quorbel
