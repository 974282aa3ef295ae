#pragma once
#include <functional>

// One piece of the start that needs nothing but the system, run on a thread of its own while
// the program loads its parts and connects to the display. The core holds it, so that the
// program can begin it and a part wait for it.
namespace quorbel::early_work {

// Starts `work` on a thread of its own, unless work begun before is still to be awaited.
void Begin(std::function<void()> work);
// Waits until the work begun, if any, is done.
void Await();

} // namespace quorbel::early_work
