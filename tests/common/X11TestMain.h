#pragma once
#include "Application.h"
#include "Fonts.h"
#include "XServer.h"

#include <QTest>

#include <iostream>

// The main of a window test on a real X server: a private Xvfb with this screen, then the
// program's application object with its resources and fonts, then the Qt Test class.
template <class Test> int RunOnXServer(int argc, char** argv, const char* screen) {
    const XServer server(screen);
    if (server.display().empty()) {
        std::cerr << "cannot start Xvfb\n";
        return 1;
    }
    qputenv("DISPLAY", server.display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    quorbel::TApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Q_INIT_RESOURCE(app);
    quorbel::MapDesignFonts();
    Test test;
    return QTest::qExec(&test, argc, argv);
}
