#include "ErrorDispatch.h"

#include "Messages.h"

#include <QCoreApplication>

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
    QString text = QStringLiteral("Unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
    }
    messages::Show(
        {text, QCoreApplication::applicationName(), messages::Icon::Stop, messages::Buttons::Ok});
}

void SetHandler(Handler handler) {
    InstalledHandler() = std::move(handler);
}

Handler CurrentHandler() {
    return InstalledHandler();
}

} // namespace quorbel::errors
