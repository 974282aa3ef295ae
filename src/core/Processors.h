#pragma once
#include <sys/types.h>
#include <thread>
#include <utility>

// A thread or a program for work that overlaps the start, kept off the starting thread's
// processor.
namespace quorbel::processors {

// Moves `thread` to the processors other than the calling thread's, where there are others.
// The system puts a new thread beside the one that made it; there the two take turns until it
// moves one of them, a whole time slice later.
void MoveAway(std::jthread& thread);
// The same for a process: a program started is put beside the one that started it too.
void MoveAway(pid_t process);

// Runs `work` on a thread of its own, on another processor than the caller's.
template <typename Work> std::jthread RunElsewhere(Work&& work) {
    std::jthread thread(std::forward<Work>(work));
    MoveAway(thread);
    return thread;
}

} // namespace quorbel::processors
