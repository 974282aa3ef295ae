#pragma once
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// A window manager (openbox) on an X server, as a desktop has one: it frames, places and
// activates the windows. It keeps its settings and cache in a folder of its own, removed when
// the object goes; it ends with the object or the test process.
class WindowManager {
public:
    explicit WindowManager(const std::string& display) {
        char folder[] = "/tmp/quorbel-wm-XXXXXX";
        if (!mkdtemp(folder))
            return;
        home_ = folder;
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
            setenv("DISPLAY", display.c_str(), 1);
            setenv("HOME", home_.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
            setenv("XDG_CACHE_HOME", (home_ + "/cache").c_str(), 1);
            if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
                _exit(127);
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid_ < 0)
            return;
        // Running once it has announced itself on the root window.
        const std::string ask = "xprop -display " + display + " -root _NET_SUPPORTING_WM_CHECK";
        for (int i = 0; i < 200 && !running_; ++i) {
            if (FILE* out = popen(ask.c_str(), "r")) {
                char line[256] = {};
                running_ = fgets(line, sizeof line, out) &&
                           std::string(line).find("window id") != std::string::npos;
                pclose(out);
            }
            if (!running_)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }

    ~WindowManager() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (!home_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(home_, ignored);
        }
    }

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool running() const { return running_; }

private:
    pid_t pid_ = -1;
    std::string home_;
    bool running_ = false;
};
