/*
 * Passes an escaped exception to the one installed handler or, without one, shows the message that
 * Text makes of it in a stop box.
 */
#include "ErrorDispatch.h"

#include "Messages.h"

#include <QCoreApplication>

#include <new>

namespace quorbel::errors {
namespace {

Handler& InstalledHandler() {
    static Handler handler;
    return handler;
}

} // namespace

void Dispatch(const std::exception_ptr& error) {
    if (const Handler& handler = InstalledHandler()) {
        handler(error);
        return;
    }
    messages::Show({Text(error), QCoreApplication::applicationName(), messages::Icon::Stop,
                    messages::Buttons::Ok});
}

QString Text(const std::exception_ptr& error) {
    try {
        // Rethrowing is the way to find the type behind the pointer, which must not be null.
        // bad_alloc derives from std::exception, so its clause has to come first.
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("ErrorDispatch", "Out of memory.");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorDispatch", "Unknown error");
    }
}

void SetHandler(Handler handler) {
    InstalledHandler() = std::move(handler);
}

Handler CurrentHandler() {
    return InstalledHandler();
}

} // namespace quorbel::errors
