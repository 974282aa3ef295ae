#pragma once
#include "Exceptions.h"

#include <QIODevice>
#include <QObject>
#include <QString>

#include <functional>

namespace quorbel {

// The HTTP client's protocol faults; the message is shown to the user.
class EHttpException : public Exception {
public:
    using Exception::Exception;
};

// An asynchronous HTTP GET into a stream, reporting through the event loop. Create makes one
// with the HTTP part (HttpPart.h), loaded on the first request.
class THttpClient : public QObject {
public:
    // The status of a request that ended without a usable response (no connection,
    // aborted, timed out, too large, cut short); the reason text says which.
    // Reason texts hold no control characters: what the server sent is shown escaped.
    static constexpr int kClientFailure = 503;
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kMaxRedirects = 5;

    // A client of the HTTP part; raises EHttpException when the part cannot be loaded.
    static THttpClient* Create(QObject* owner);

    QString URL;
    QString Proxy; // empty: a direct connection
    QString ProxyPort = QStringLiteral("80");

    // Where the body goes as it arrives (never held whole in memory); set before the
    // request, owned by the caller.
    virtual void SetRcvdStream(QIODevice* stream) = 0;
    // Bodies above this many bytes (at most 2,147,483,647) fail the request, announced ones
    // as soon as their length is; 0 for no limit.
    virtual void SetMaxBodySize(qint64 bytes) = 0;
    // A request that receives nothing for this long fails.
    virtual void SetTimeout(int milliseconds) = 0;

    // Starts the request and returns at once; raises EHttpException while one runs.
    virtual void GetASync() = 0;
    // Ends the running request; it then completes as a failure with this reason.
    virtual void Abort(const QString& reason) = 0;
    // Ends the running request at once and without a completion, for a wait that was
    // cut short from outside.
    virtual void Cancel() = 0;
    virtual bool Busy() const = 0;

    // Raised once per request when it has ended; error is 0 on success.
    std::function<void(int error)> OnRequestDone;
    // Raised each time body data has arrived.
    std::function<void()> OnDocData;

    virtual int StatusCode() const = 0;
    virtual QString ReasonPhrase() const = 0;
    // -1 when the server announced no length.
    virtual qint64 ContentLength() const = 0;
    virtual qint64 RcvdCount() const = 0;

protected:
    using QObject::QObject;
};

// Text from outside fit for a message or a terminal: control characters escaped.
QString Escaped(const QString& text);

} // namespace quorbel
