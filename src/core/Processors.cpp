#include "Processors.h"

#include <pthread.h>
#include <sched.h>

namespace quorbel::processors {

namespace {

// The processors the calling thread may run on but for its own; false where there are no others.
bool OtherProcessors(cpu_set_t& others) {
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof others, &others) != 0 || CPU_COUNT(&others) < 2)
        return false;
    CPU_CLR(here, &others);
    return true;
}

} // namespace

void MoveAway(std::jthread& thread) {
    if (cpu_set_t others; OtherProcessors(others))
        pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
}

void MoveAway(pid_t process) {
    if (cpu_set_t others; OtherProcessors(others))
        sched_setaffinity(process, sizeof others, &others);
}

} // namespace quorbel::processors
