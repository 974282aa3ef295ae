#pragma once
#include "WindowTestMain.h"
#include "XServer.h"

#include <iostream>

// The main of a window test on a real X server: a private Xvfb with this screen, then the
// program's application object with its resources and fonts, then the Qt Test class.
template <class Test> int RunOnXServer(int argc, char** argv, const char* screen = "1024x768x24") {
    const XServer server(screen);
    if (server.display().empty()) {
        std::cerr << "cannot start Xvfb\n";
        return 1;
    }
    qputenv("DISPLAY", server.display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return RunWindowTest<Test>(argc, argv);
}
