#include "HttpClient.h"

#include "HttpPart.h"
#include "Parts.h"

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

} // namespace quorbel
