#include "Processors.h"

#include <pthread.h>
#include <sched.h>

namespace quorbel::processors {

void MoveAway(std::jthread& thread) {
    cpu_set_t others;
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof others, &others) != 0 || CPU_COUNT(&others) < 2)
        return;
    CPU_CLR(here, &others);
    pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
}

} // namespace quorbel::processors
