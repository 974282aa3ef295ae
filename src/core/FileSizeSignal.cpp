#include "FileSizeSignal.h"

#include <csignal>

namespace quorbel {
namespace {

// The write that raised the signal fails with EFBIG; there is nothing else to do.
extern "C" void NoteFileSizeSignal(int) {}

} // namespace

void CatchFileSizeSignal() {
    struct sigaction action {};
    action.sa_handler = NoteFileSizeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace quorbel
