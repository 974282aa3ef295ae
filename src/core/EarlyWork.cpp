/*
 * Keeps one worker thread for the whole program; it stays joinable until awaited, which is how
 * Begin knows to ignore further work.
 */
#include "EarlyWork.h"

#include <thread>

namespace quorbel::early_work {
namespace {

std::jthread& Worker() {
    static std::jthread worker;
    return worker;
}

} // namespace

void Begin(std::function<void()> work) {
    if (!Worker().joinable())
        Worker() = std::jthread(std::move(work));
}

void Await() {
    if (Worker().joinable())
        Worker().join();
}

} // namespace quorbel::early_work
