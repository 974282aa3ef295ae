#pragma once
#include <QString>

class QWidget;

namespace quorbel {

class TNumEdit;

// A field for an amount of money below the schedule's limit: currency form, two decimals,
// rounded, right-aligned, `width` wide, named `name` for tests and `accessibleName` for
// assistive tools.
TNumEdit* NewMoneyField(QWidget* parent, const QString& name, const QString& accessibleName,
                        int width);

} // namespace quorbel
