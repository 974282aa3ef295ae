#pragma once
#include "Application.h"
#include "ErrorDispatch.h"
#include "Fonts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The program's application object as the window tests start it: the program's title, no
// quitting with the last window, the design fonts. An error that would leave a slot or an
// event handler into Qt's event delivery fails the running test instead, since every handler
// hands its errors to the application's handler where they arise.
class WindowTestApplication : public quorbel::TApplication {
public:
    WindowTestApplication(int& argc, char** argv) : TApplication(argc, argv) {
        setTitle(QStringLiteral("Quorbel, 2.3"));
        setQuitOnLastWindowClosed(false);
        // The tests set variables (settings folder, home) while they run.
        AwaitSessionBus();
    }

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return TApplication::notify(receiver, event);
        } catch (...) {
            const QByteArray text = "An error left a handler into Qt's event delivery: " +
                                    quorbel::errors::Text(std::current_exception()).toUtf8();
            QTest::qFail(text.constData(), __FILE__, __LINE__);
            return false;
        }
    }
};

// The main of a window test: a home folder of its own, the application object with the
// program's resources and fonts, then the Qt Test class. File dialogs keep their state in the
// user's configuration folder, which must never be the real one; the folder outlives the
// application, whose windows may still write there as they close.
template <class Test> int RunWindowTest(int argc, char** argv) {
    QTemporaryDir home(QDir::temp().filePath(QStringLiteral("quorbel-home-XXXXXX")));
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral(".cache"))));
    WindowTestApplication app(argc, argv);
    Q_INIT_RESOURCE(app);
    quorbel::MapDesignFonts();
    Test test;
    return QTest::qExec(&test, argc, argv);
}
