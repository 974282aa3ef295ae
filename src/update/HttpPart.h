#pragma once

class QObject;

namespace quorbel {
class THttpClient;
}

// The update check's HTTP client: Qt Network and what it brings cost start-up time, so the
// client is in a part of its own, loaded on the first request.
namespace quorbel::http_part {

inline constexpr const char* kFileName = "libquorbel_http.so";
// Makes a client owned by `owner`.
inline constexpr const char* kEntry = "quorbel_http_client";
using Entry = THttpClient* (*)(QObject* owner);

} // namespace quorbel::http_part
