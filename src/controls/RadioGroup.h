#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace quorbel {

// A framed group of radio buttons in columns; clicking an item selects it and emits
// clicked(). The arrow keys move through the items in their order, Right and Down to the
// next, Left and Up to the previous, wrapping at the ends; each move selects the item and
// emits clicked().
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

    int itemIndex() const { return buttons_->checkedId(); }
    void setItemIndex(int index);
    QAbstractButton* item(int index) const { return buttons_->button(index); }
    int count() const { return static_cast<int>(buttons_->buttons().size()); }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each caption right after its circle, the columns evenly spaced across the group. Not
    // before the group is first shown: the captions are measured once, in their final font.
    void Arrange();

    QButtonGroup* buttons_;
    int columns_;
};

} // namespace quorbel
