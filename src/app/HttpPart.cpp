/*
 * Hands the caller the HTTP client that THttpCli::Make returns for owner.
 */
#include "HttpCli.h"
#include "WindowPart.h"

QUORBEL_WINDOW_PART_ENTRY quorbel::THttpClient* quorbel_http_client(QObject* owner) {
    return quorbel::THttpCli::Make(owner);
}
