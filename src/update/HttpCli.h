#pragma once
#include "HttpClient.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

namespace quorbel {

// The HTTP client on Qt Network.
class THttpCli : public THttpClient {
public:
    explicit THttpCli(QObject* owner = nullptr);
    ~THttpCli() override;

    // The HTTP part's entry point (HttpPart.h).
    static THttpClient* Make(QObject* owner) { return new THttpCli(owner); }

    void SetRcvdStream(QIODevice* stream) override { stream_ = stream; }
    QIODevice* RcvdStream() const { return stream_; }
    void SetMaxBodySize(qint64 bytes) override { maxBodySize_ = bytes; }
    void SetTimeout(int milliseconds) override { timeoutMs_ = milliseconds; }

    void GetASync() override;
    void Abort(const QString& reason) override;
    void Cancel() override;
    bool Busy() const override { return reply_ != nullptr; }

    int StatusCode() const override { return statusCode_; }
    QString ReasonPhrase() const override { return reasonPhrase_; }
    qint64 ContentLength() const override { return contentLength_; }
    qint64 RcvdCount() const override { return rcvdCount_; }

private:
    // What a reply may hold unread: the body goes on to its stream as it arrives.
    static constexpr qint64 kReadBufferSize = 1 << 20;

    void Start(const QUrl& url);
    void ReadHeaders();
    bool FollowRedirect();
    void ReadyRead();
    void Finished();
    // Ends the running request with our own reason.
    void Fail(const QString& reason);
    // "The document is larger than <cap> bytes".
    QString TooLarge() const;
    // Aborts a reply before its end.
    void AbortReply(QNetworkReply* reply);

    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> reply_;
    QPointer<QIODevice> stream_;
    QTimer idle_;
    QString failure_;
    QUrl redirectTarget_;
    // Whether the running reply's head has all arrived.
    bool headIn_ = false;
    int redirects_ = 0;
    qint64 maxBodySize_ = 0;
    int timeoutMs_ = kDefaultTimeoutMs;
    int statusCode_ = 0;
    QString reasonPhrase_;
    qint64 contentLength_ = -1;
    qint64 rcvdCount_ = 0;
};

} // namespace quorbel
