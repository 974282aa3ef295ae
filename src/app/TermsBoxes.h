#pragma once

class QComboBox;
class QWidget;

namespace quorbel {

// The lists of how often a loan is paid and how its rate compounds, as the schedule and
// afford windows both offer them: every choice, its value the core's, named for tests
// (cmbFrequency, cmbCompounding) and for assistive tools.
QComboBox* NewFrequencyBox(QWidget* parent);
QComboBox* NewCompoundingBox(QWidget* parent);

} // namespace quorbel
