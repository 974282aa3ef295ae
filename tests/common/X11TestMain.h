#pragma once
#include "WindowManager.h"
#include "WindowTestMain.h"
#include "XServer.h"

#include <iostream>
#include <memory>

enum class Frames { None, WindowManager };

// The main of a window test on a real X server: a private Xvfb with this screen (and with a
// window manager that frames the windows when asked), then the program's application object
// with its resources and fonts, then the Qt Test class.
template <class Test>
int RunOnXServer(int argc, char** argv, const char* screen = "1024x768x24",
                 Frames frames = Frames::None) {
    const XServer server(screen);
    if (server.display().empty()) {
        std::cerr << "cannot start Xvfb\n";
        return 1;
    }
    std::unique_ptr<WindowManager> manager;
    if (frames == Frames::WindowManager) {
        manager = std::make_unique<WindowManager>(server.display());
        if (!manager->running()) {
            std::cerr << "cannot start openbox\n";
            return 1;
        }
    }
    qputenv("DISPLAY", server.display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return RunWindowTest<Test>(argc, argv);
}
