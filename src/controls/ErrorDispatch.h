#pragma once
#include <QString>

#include <exception>
#include <functional>

// Errors that escape a handler of a window below the main window end up here, and go on to
// the handler the application installed at start-up.
namespace quorbel::errors {

// Hands the error to the installed handler; without one, shows its message in a stop box.
void Dispatch(const std::exception_ptr& error);

// The error's message as a user may see it; running out of memory is said in words.
QString Text(const std::exception_ptr& error);

using Handler = std::function<void(const std::exception_ptr&)>;
// Installed by the application; tests install their own. An empty handler removes it.
void SetHandler(Handler handler);
// The handler now installed, so that one who replaces it for a while can put it back.
Handler CurrentHandler();

} // namespace quorbel::errors
