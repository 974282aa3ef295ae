#include "TypedValue.h"

#include "NumCtrl.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>

namespace quorbel {
namespace {

constexpr char kLeavesTypedValue[] = "quorbelLeavesTypedValue";

bool Leaves(const QObject* command) {
    return command->property(kLeavesTypedValue).toBool();
}

// The numeric field being edited in `window`, or null. It need not have the focus: the menu
// bar takes it while its menus are used from the keyboard.
TCustomNumEdit* EditedField(QWidget* window) {
    if (!window)
        return nullptr;
    for (TCustomNumEdit* field : window->findChildren<TCustomNumEdit*>())
        if (field->isEditing())
            return field;
    return nullptr;
}

// False when the field being edited in `window` refuses its text.
bool TakeFrom(QWidget* window) {
    TCustomNumEdit* field = EditedField(window);
    return !field || field->TakeTypedValue();
}

// The item a release of the mouse or a key chooses in an open menu, or null.
QAction* ChosenItem(QMenu* menu, QEvent* event) {
    QAction* action = nullptr;
    if (event->type() == QEvent::MouseButtonRelease) {
        action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Space) {
            action = menu->activeAction();
        } else if (key->text().size() == 1) {
            // An access key chooses the one item it underlines.
            const auto typed = static_cast<Qt::Key>(key->text().toUpper().at(0).unicode());
            int matches = 0;
            for (QAction* item : menu->actions())
                if (!item->isSeparator() &&
                    QKeySequence::mnemonic(item->text())[0].key() == typed) {
                    action = item;
                    ++matches;
                }
            if (matches != 1)
                action = nullptr;
        }
    }
    if (!action || !action->isEnabled() || action->isSeparator() || action->menu() ||
        Leaves(action))
        return nullptr;
    return action;
}

class TypedValueFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Shortcut:
            if ((qobject_cast<QAction*>(watched) || qobject_cast<QAbstractButton*>(watched) ||
                 qobject_cast<QShortcut*>(watched)) &&
                !Leaves(watched))
                return !TakeFrom(QApplication::activeWindow());
            return false;
        case QEvent::MouseButtonPress: {
            // A button that takes the focus on a click has the field left before it acts.
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (button && button->isEnabled() && !(button->focusPolicy() & Qt::ClickFocus) &&
                !Leaves(button) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                return !TakeFrom(button->window());
            return false;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
            if (auto* menu = qobject_cast<QMenu*>(watched))
                return ChooseFromMenu(menu, event);
            return false;
        default:
            return false;
        }
    }

private:
    // The menus close before the field takes its text, so that a message about it is not
    // hidden behind them; the item then runs only with the text taken.
    static bool ChooseFromMenu(QMenu* menu, QEvent* event) {
        QAction* action = ChosenItem(menu, event);
        // The field is the one being edited in the window the menu belongs to.
        QWidget* owner = menu;
        while (qobject_cast<QMenu*>(owner))
            owner = owner->parentWidget();
        TCustomNumEdit* field = owner ? EditedField(owner->window()) : nullptr;
        if (!action || !field)
            return false;
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (field->TakeTypedValue())
            action->trigger();
        return true;
    }
};

} // namespace

void LeavesTypedValue(QObject* command) {
    command->setProperty(kLeavesTypedValue, true);
}

void TakeTypedValuesFirst(QCoreApplication* app) {
    app->installEventFilter(new TypedValueFilter(app));
}

} // namespace quorbel
