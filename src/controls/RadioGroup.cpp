#include "RadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

namespace quorbel {

TRadioGroup::TRadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 2, 4);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(0);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        // Items run down the columns, as in a column-major radio group.
        layout->addWidget(button, i % rows, i / rows);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
    // The group is one stop for Tab, at its selected item; arrows move within it.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        buttons_->button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (QAbstractButton* button : buttons_->buttons())
        button->setFocusPolicy(Qt::ClickFocus);
}

void TRadioGroup::setItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index))
        button->setChecked(true);
}

} // namespace quorbel
