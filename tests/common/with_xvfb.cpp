// Runs a command with a private X server of its own, for the scripts that need one:
//   with_xvfb [--screen WxHxD] COMMAND [ARGUMENTS...]
// DISPLAY names the server while the command runs; the server stops when the command ends,
// and the command and the server both end when this program is killed. The exit status is
// the command's (128 + the signal when a signal ended it).
#include "XServer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    int first = 1;
    const char* screen = "1024x768x24";
    if (argc > 2 && std::strcmp(argv[1], "--screen") == 0) {
        screen = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fputs("usage: with_xvfb [--screen WxHxD] COMMAND [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const XServer server(screen);
    if (server.display().empty()) {
        std::fputs("with_xvfb: cannot start Xvfb\n", stderr);
        return 1;
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("with_xvfb: fork");
        return 1;
    }
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "with_xvfb: cannot run %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
