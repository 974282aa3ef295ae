#pragma once
#include <QString>

#include <exception>
#include <functional>
#include <utility>

// The one route of errors in the windows: every slot or event handler that can fail catches
// the error where it arises and hands it here, and it goes on to the handler the application
// installed at start-up.
namespace quorbel::errors {

// Hands the error to the installed handler; without one, shows its message in a stop box.
void Dispatch(const std::exception_ptr& error);

// Runs a slot's or event handler's work and hands whatever it raises to Dispatch, so that no
// error leaves the handler into Qt's signal or event delivery.
template <typename Work> void Guarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        Dispatch(std::current_exception());
    }
}

// A slot for connect() that runs `method` of `object` guarded; the signal's arguments are
// passed on.
template <typename Object, typename Result, typename... Args>
auto GuardedSlot(Object* object, Result (Object::*method)(Args...)) {
    return [object, method](Args... args) {
        Guarded([&] { (object->*method)(args...); });
    };
}

// The error's message as a user may see it; running out of memory is said in words.
QString Text(const std::exception_ptr& error);

using Handler = std::function<void(const std::exception_ptr&)>;
// Installed by the application; tests install their own. An empty handler removes it.
void SetHandler(Handler handler);
// The handler now installed, so that one who replaces it for a while can put it back.
Handler CurrentHandler();

} // namespace quorbel::errors
