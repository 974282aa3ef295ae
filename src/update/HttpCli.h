#pragma once
#include "Exceptions.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace quorbel {

// The HTTP client's protocol faults; the message is shown to the user.
class EHttpException : public Exception {
public:
    using Exception::Exception;
};

// An asynchronous HTTP GET into a stream, reporting through the event loop.
class THttpCli : public QObject {
    Q_OBJECT
public:
    // The status of a request that ended without a usable response (no connection,
    // aborted, timed out, too large, cut short); the reason text says which.
    static constexpr int kClientFailure = 503;
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kMaxRedirects = 5;

    explicit THttpCli(QObject* owner = nullptr);
    ~THttpCli() override;

    QString URL;
    QString Proxy; // empty: a direct connection
    QString ProxyPort = QStringLiteral("80");

    // Where the body goes as it arrives; set before the request, owned by the caller.
    void SetRcvdStream(QIODevice* stream) { stream_ = stream; }
    QIODevice* RcvdStream() const { return stream_; }
    // Bodies above this many bytes fail the request; 0 for no limit.
    void SetMaxBodySize(qint64 bytes) { maxBodySize_ = bytes; }
    // A request that receives nothing for this long fails.
    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

    // Starts the request and returns at once; raises EHttpException while one runs.
    void GetASync();
    // Ends the running request; it then completes as a failure.
    void Abort();
    // Ends the running request at once and without a completion, for a wait that was
    // cut short from outside.
    void Cancel();
    bool Busy() const { return reply_ != nullptr; }

    // Raised once per request when it has ended; error is 0 on success.
    std::function<void(int error)> OnRequestDone;
    // Raised each time body data has arrived.
    std::function<void()> OnDocData;

    int StatusCode() const { return statusCode_; }
    QString ReasonPhrase() const { return reasonPhrase_; }
    // -1 when the server announced no length.
    qint64 ContentLength() const { return contentLength_; }
    qint64 RcvdCount() const { return rcvdCount_; }

private:
    void Start(const QUrl& url);
    void ReadHeaders();
    bool FollowRedirect();
    void ReadyRead();
    void Finished();
    // Ends the running request with our own reason.
    void Fail(const QString& reason);

    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> reply_;
    QPointer<QIODevice> stream_;
    QTimer idle_;
    QString failure_;
    QUrl redirectTarget_;
    int redirects_ = 0;
    qint64 maxBodySize_ = 0;
    int timeoutMs_ = kDefaultTimeoutMs;
    int statusCode_ = 0;
    QString reasonPhrase_;
    qint64 contentLength_ = -1;
    qint64 rcvdCount_ = 0;
};

} // namespace quorbel
