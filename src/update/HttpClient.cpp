#include "HttpClient.h"

#include "Text.h"
#include "TextConvert.h"

namespace quorbel {
namespace {

THttpClient::Implementation& Made() {
    static THttpClient::Implementation make;
    return make;
}

} // namespace

void THttpClient::SetImplementation(Implementation make) {
    Made() = std::move(make);
}

THttpClient* THttpClient::Create(QObject* owner) {
    if (!Made())
        throw EHttpException("No HTTP client is available");
    return Made()(owner);
}

QString Escaped(const QString& text) {
    return FromUtf8(text::Shown(text.toStdString(), std::string::npos));
}

} // namespace quorbel
