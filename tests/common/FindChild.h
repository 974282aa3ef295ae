#pragma once
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

// A window's widget found by its object name; a name the window lacks stops the test,
// so a renamed widget cannot pass unnoticed.
template <class T> T* Child(const QObject* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no %s named %s", window->metaObject()->className(),
               T::staticMetaObject.className(), name);
    return child;
}

template <class T> T* Child(const QObject& window, const char* name) {
    return Child<T>(&window, name);
}

template <class T, class W> T* Child(const std::unique_ptr<W>& window, const char* name) {
    return Child<T>(window.get(), name);
}
