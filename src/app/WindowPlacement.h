#pragma once

class QWidget;

namespace quorbel {

// Places a new window of its kind a step below and to the right of the lowest one already
// open (back at the top left of the screen when too little of it would show), or over the middle
// of `parent` when it is the first.
void PlaceCascaded(QWidget* window, QWidget* parent);

} // namespace quorbel
