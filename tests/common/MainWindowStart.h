#pragma once
#include "Main.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

// Makes the main window into `form`, lets `beforeShow` set it up, shows it and waits until
// it is the active window with the focus in the loan field, where every start leaves it.
// False when that does not come.
inline bool StartMainWindow(std::unique_ptr<quorbel::TfrmMain>& form,
                            const std::function<void(quorbel::TfrmMain&)>& beforeShow = {}) {
    form = std::make_unique<quorbel::TfrmMain>();
    if (beforeShow)
        beforeShow(*form);
    form->show();
    form->activateWindow();
    quorbel::TfrmMain* window = form.get();
    return QTest::qWaitForWindowActive(window) && QTest::qWaitFor([window] {
               const QWidget* focus = QApplication::focusWidget();
               return focus && focus->window() == window &&
                      focus->objectName() == QLatin1String("edtLoan");
           });
}
