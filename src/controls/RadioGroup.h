#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace quorbel {

// A framed group of radio buttons in columns; clicking an item selects it and emits
// clicked().
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)
public:
    TRadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

    int itemIndex() const { return buttons_->checkedId(); }
    void setItemIndex(int index);
    QAbstractButton* item(int index) const { return buttons_->button(index); }
    int count() const { return static_cast<int>(buttons_->buttons().size()); }

signals:
    void clicked();

private:
    QButtonGroup* buttons_;
};

} // namespace quorbel
