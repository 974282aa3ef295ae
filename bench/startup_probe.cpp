// Starts a program (its output discarded) and reports, in milliseconds from the launch, when it
// first drew into a top-level window ("paint", the program is then stopped) or when it ended
// ("run"), followed by its peak resident memory in KiB. Drawing is seen through the X server's
// damage events, so the program is timed from outside, as a user sees it.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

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

int Paint(char** command) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server has no damage extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = Launch(command);
    bool painted = false;
    Clock::time_point end;
    const auto deadline = start + std::chrono::seconds(20);
    while (!painted && Clock::now() < deadline) {
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == damageEvent + XDamageNotify) {
            end = Clock::now();
            painted = true;
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    XCloseDisplay(display);
    if (!painted) {
        std::fprintf(stderr, "startup_probe: %s drew nothing within 20 s\n", command[0]);
        return 1;
    }
    std::printf("%.3f %ld\n", Milliseconds(start, end), usage.ru_maxrss);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "paint") != 0 && std::strcmp(argv[1], "run") != 0)) {
        std::fprintf(stderr, "usage: startup_probe paint|run PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    return std::strcmp(argv[1], "paint") == 0 ? Paint(argv + 2) : Run(argv + 2);
}
