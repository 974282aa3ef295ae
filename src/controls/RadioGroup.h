#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace quorbel {

// A framed group of radio buttons in columns; clicking an item selects it and emits
// clicked().
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

    int ItemIndex() const { return buttons_->checkedId(); }
    void SetItemIndex(int index);
    QAbstractButton* Item(int index) const { return buttons_->button(index); }
    int Count() const { return static_cast<int>(buttons_->buttons().size()); }

signals:
    void clicked();

private:
    QButtonGroup* buttons_;
};

} // namespace quorbel
