/*
 * Creates the HTTP client through an entry point loaded from a separate library, reporting a
 * failed load as EHttpException, and escapes outside text for display.
 */
#include "HttpClient.h"

#include "HttpPart.h"
#include "Parts.h"
#include "Text.h"
#include "TextConvert.h"

namespace quorbel {

THttpClient* THttpClient::Create(QObject* owner) {
    http_part::Entry make = nullptr;
    try {
        make = parts::Load<http_part::Entry>(http_part::kFileName, http_part::kEntry);
    } catch (const Exception& e) {
        throw EHttpException(e.Message());
    }
    return make(owner);
}

QString Escaped(const QString& text) {
    return FromUtf8(text::Shown(text.toStdString(), std::string::npos));
}

} // namespace quorbel
