// Starts a program (its output discarded) and reports, in milliseconds, when it first drew
// into a top-level window after the launch ("paint", the program is then stopped), when it
// ended ("run"), or how long its first print preview took to settle ("print": once the window
// is drawn it is sent Tab, Alt+F and P as a user types them, and the time runs from P to the
// last drawing into windows made after it, once they are still for half a second); then its
// peak resident memory in KiB. Drawing is seen through the X server's damage events and keys
// are pressed through XTest, so the program is timed from outside, as a user sees it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

pid_t Launch(char** command) {
    const pid_t pid = fork();
    if (pid == 0) {
        // What the program prints is not part of the measurement.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    return pid;
}

// Windows can vanish before a damage object is made for them; that is no error here.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

int Run(char** command) {
    const auto start = Clock::now();
    const pid_t pid = Launch(command);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = Clock::now();
    std::printf("%.3f %ld\n", Milliseconds(start, end), usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

// The display, watching every top-level window for drawing.
class Watcher {
public:
    Watcher() : display_(XOpenDisplay(nullptr)) {}
    ~Watcher() {
        if (display_)
            XCloseDisplay(display_);
    }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // False, with the reason told, when the display cannot be watched.
    bool Open() {
        if (!display_) {
            std::fprintf(stderr, "startup_probe: cannot open the display\n");
            return false;
        }
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            std::fprintf(stderr, "startup_probe: the X server has no damage extension\n");
            return false;
        }
        XSetErrorHandler(IgnoreErrors);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
        return true;
    }

    // Waits for drawing until `until`, or until `quiet` passes without any once something
    // was drawn, or at the first drawing when `stopAtFirst`; with `onlyNew` only windows made
    // while it waits count. True when something was drawn, the time of the last in `last`.
    bool Watch(Clock::time_point until, Clock::duration quiet, bool onlyNew, bool stopAtFirst,
               Clock::time_point& last) {
        bool drawn = false;
        for (;;) {
            const auto now = Clock::now();
            const auto end = drawn && last + quiet < until ? last + quiet : until;
            if (now >= end)
                return drawn;
            if (!XPending(display_)) {
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
                pollfd fd{ConnectionNumber(display_), POLLIN, 0};
                poll(&fd, 1, static_cast<int>(wait.count()) + 1);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify &&
                event.xcreatewindow.parent == DefaultRootWindow(display_)) {
                XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(display_);
                if (onlyNew)
                    fresh_.insert(event.xcreatewindow.window);
            } else if (event.type == damageEvent_ + XDamageNotify) {
                const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                // Emptied, so that the next drawing is reported too.
                XDamageSubtract(display_, damage->damage, None, None);
                if (!onlyNew || fresh_.count(damage->drawable)) {
                    last = Clock::now();
                    drawn = true;
                    if (stopAtFirst)
                        return true;
                }
            }
        }
    }

    // Presses and lets go of `key`, with Alt held when `alt`.
    void Press(KeySym key, bool alt = false) {
        const KeyCode altCode = XKeysymToKeycode(display_, XK_Alt_L);
        const KeyCode code = XKeysymToKeycode(display_, key);
        if (alt)
            XTestFakeKeyEvent(display_, altCode, True, 0);
        XTestFakeKeyEvent(display_, code, True, 0);
        XTestFakeKeyEvent(display_, code, False, 0);
        if (alt)
            XTestFakeKeyEvent(display_, altCode, False, 0);
        XFlush(display_);
    }

private:
    Display* display_;
    int damageEvent_ = 0;
    std::set<Window> fresh_;
};

// The program's peak memory once it is stopped.
long Stop(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

int Paint(char** command) {
    Watcher watcher;
    if (!watcher.Open())
        return 1;
    const auto start = Clock::now();
    const pid_t pid = Launch(command);
    Clock::time_point end;
    const bool painted = watcher.Watch(start + std::chrono::seconds(20), {}, false, true, end);
    const long memory = Stop(pid);
    if (!painted) {
        std::fprintf(stderr, "startup_probe: %s drew nothing within 20 s\n", command[0]);
        return 1;
    }
    std::printf("%.3f %ld\n", Milliseconds(start, end), memory);
    return 0;
}

int Print(char** command) {
    using std::chrono::milliseconds;
    Watcher watcher;
    if (!watcher.Open())
        return 1;
    const pid_t pid = Launch(command);
    Clock::time_point last;
    bool settled = watcher.Watch(Clock::now() + std::chrono::seconds(20), {}, false, true, last);
    // Each key once the window has done with the one before.
    const auto idle = [&] {
        watcher.Watch(Clock::now() + milliseconds(400), milliseconds(400), false, false, last);
    };
    if (settled) {
        idle();
        watcher.Press(XK_Tab);
        idle();
        watcher.Press(XK_f, true);
        idle();
    }
    const auto start = Clock::now();
    if (settled) {
        watcher.Press(XK_p);
        settled =
            watcher.Watch(start + std::chrono::seconds(20), milliseconds(500), true, false, last);
    }
    const long memory = Stop(pid);
    if (!settled) {
        std::fprintf(stderr, "startup_probe: %s showed no preview within 20 s\n", command[0]);
        return 1;
    }
    std::printf("%.3f %ld\n", Milliseconds(start, last), memory);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc < 3 ? "" : argv[1];
    if (mode == "paint")
        return Paint(argv + 2);
    if (mode == "print")
        return Print(argv + 2);
    if (mode == "run")
        return Run(argv + 2);
    std::fprintf(stderr, "usage: startup_probe paint|print|run PROGRAM [ARGUMENT...]\n");
    return 2;
}
