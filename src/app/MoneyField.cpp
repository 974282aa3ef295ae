/*
 * Makes the money fields for the extra and one-time amounts, so that both take input by the same
 * rules.
 */
#include "MoneyField.h"

#include "NumCtrl.h"
#include "Schedule.h"

namespace quorbel {

TNumEdit* NewMoneyField(QWidget* parent, const QString& name, const QString& accessibleName,
                        int width) {
    auto* field = new TNumEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setDecimals(2);
    field->setDigits(12);
    field->setNumericType(ntCurrency);
    field->setUseRounding(true);
    // The limit counts cents and is itself excluded, so the largest entry is one cent below it.
    field->setMax(static_cast<Extended>(kScheduleLimit - 1) / 100);
    field->setValidate(true);
    field->setTextAlignment(taRightJustify);
    field->setFixedWidth(width);
    return field;
}

} // namespace quorbel
