/*
 * Keeps one process-wide help handler and passes commands to it; with an empty handler, Call
 * returns false.
 */
#include "HelpCall.h"

namespace quorbel::help {
namespace {

Handler& InstalledHandler() {
    static Handler handler;
    return handler;
}

} // namespace

bool Call(int command, quintptr data) {
    const Handler& handler = InstalledHandler();
    return handler && handler(command, data);
}

void SetHandler(Handler handler) {
    InstalledHandler() = std::move(handler);
}

} // namespace quorbel::help
