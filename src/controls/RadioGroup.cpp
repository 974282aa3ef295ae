#include "RadioGroup.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <vector>

namespace quorbel {
namespace {

// Between the frame and the outer columns.
constexpr int kMargin = 2;

// From the left of a button to the end of its caption.
int SeenWidth(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(), button->sizeHint());
    option.text = button->text();
    const QStyle* style = button->style();
    const QRect contents = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    return style
               ->itemTextRect(button->fontMetrics(), contents, Qt::AlignLeft | Qt::AlignVCenter,
                              true, button->text())
               .right() +
           1;
}

} // namespace

TRadioGroup::TRadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), columns_(std::max(columns, 1)) {
    for (int i = 0; i < items.size(); ++i) {
        // Leading blanks only pushed a caption away from its own circle.
        auto* button = new QRadioButton(items[i].trimmed(), this);
        buttons_->addButton(button, i);
        button->installEventFilter(this);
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

bool TRadioGroup::event(QEvent* event) {
    const bool handled = QGroupBox::event(event);
    // A caption that changed its size, a new font or style.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange || event->type() == QEvent::Show)
        Arrange();
    return handled;
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    default:
        return false;
    }
    const int from = buttons_->id(qobject_cast<QAbstractButton*>(watched));
    if (from < 0)
        return false;
    QAbstractButton* next = buttons_->button((from + step + count()) % count());
    next->setFocus(Qt::TabFocusReason);
    next->click();
    return true;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    Arrange();
}

void TRadioGroup::Arrange() {
    const int count = this->count();
    if (count == 0 || !isVisible())
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect area =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int rows = (count + columns_ - 1) / columns_;

    // Items run down the columns, as in a column-major radio group. A column is as wide as
    // its widest item, and spaced by what is seen of it: circle and caption, not the room
    // the style leaves after the caption.
    struct Column {
        int width = 0;
        int seen = 0;
    };
    std::vector<Column> columns(static_cast<std::size_t>(columns_));
    for (int i = 0; i < count; ++i) {
        Column& column = columns[static_cast<std::size_t>(i / rows)];
        column.width = std::max(column.width, buttons_->button(i)->sizeHint().width());
        column.seen = std::max(column.seen, SeenWidth(buttons_->button(i)));
    }
    int seen = 0;
    for (const Column& column : columns)
        seen += column.seen;
    const int margin = std::min(kMargin, std::max(area.width() - seen, 0) / 4);
    const int free = std::max(area.width() - seen - 2 * margin, 0);
    const double gap = columns_ > 1 ? static_cast<double>(free) / (columns_ - 1) : 0;

    const double rowHeight = static_cast<double>(area.height()) / rows;
    double x = area.left() + margin;
    for (int c = 0; c < columns_; ++c) {
        const Column& column = columns[static_cast<std::size_t>(c)];
        const double next = x + column.seen + gap;
        // The room after the caption only as far as the next column.
        const int end = c + 1 < columns_ ? int(next) : area.right() + 1;
        const int width = std::max(std::min(column.width, end - int(x)), column.seen);
        for (int row = 0; row < rows; ++row) {
            QAbstractButton* button = buttons_->button(c * rows + row);
            if (!button)
                break;
            const int height = std::min(button->sizeHint().height(), int(rowHeight));
            const int top = area.top() + int(row * rowHeight + (rowHeight - height) / 2);
            button->setGeometry(int(x), top, width, height);
        }
        x = next;
    }
}

} // namespace quorbel
