#pragma once
#include "HttpClient.h"

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QString>
#include <QTimer>
#include <QUrl>

namespace quorbel {

// The HTTP client: HTTP/1.1 GET on a socket of its own (TLS for https://), one connection
// per request. It reads the answer's head itself, so that no server can make it hold more
// than kMaxHeadSize of it, and hands the body on to its stream as it arrives.
class THttpCli : public THttpClient {
public:
    // The most an answer's head (status line and header lines) may take.
    static constexpr qsizetype kMaxHeadSize = 64 * 1024;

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
    bool Busy() const override { return socket_ != nullptr; }

    int StatusCode() const override { return statusCode_; }
    QString ReasonPhrase() const override { return reasonPhrase_; }
    qint64 ContentLength() const override { return contentLength_; }
    qint64 RcvdCount() const override { return rcvdCount_; }

private:
    // What the socket may hold unread: the body goes on to its stream as it arrives.
    static constexpr qint64 kReadBufferSize = 1 << 20;
    // How a body ends: after Content-Length bytes, after its last chunk, or at the close.
    enum class BodyEnd { Length, Chunks, Close };
    // Where a chunked body's reading stands.
    enum class ChunkPart { Size, Data, DataEnd, Trailer };

    void Start(const QUrl& url);
    void SendRequest();
    void ReadSocket();
    // Takes the head once it is all there; false while it is not.
    bool ReadHead();
    // Starts the request again at `target`; the reason when it may not be followed.
    QString FollowRedirect(const QUrl& target);
    void ReadBody(QByteArray data);
    void ReadChunks(QByteArray& data);
    // Hands body data on to the stream, within the cap.
    void Deliver(const QByteArray& data);
    void Closed();
    // Ends the running request with our own reason.
    void Fail(const QString& reason);
    // Ends the running request and reports it, on the next turn of the event loop.
    void Complete();
    void DropSocket();
    QString TooLarge() const;

    QPointer<QSslSocket> socket_;
    QPointer<QIODevice> stream_;
    QTimer idle_;
    QUrl url_;
    QString failure_;
    // The head as it arrives, until it ends.
    QByteArray head_;
    bool headIn_ = false;
    bool done_ = false;
    BodyEnd bodyEnd_ = BodyEnd::Close;
    qint64 remaining_ = 0; // of the body, or of the chunk being read
    ChunkPart chunkPart_ = ChunkPart::Size;
    QByteArray chunkLine_;
    int redirects_ = 0;
    // Counts the requests, so that a completion queued for an earlier one is dropped.
    int run_ = 0;
    qint64 maxBodySize_ = 0;
    int timeoutMs_ = kDefaultTimeoutMs;
    int statusCode_ = 0;
    QString reasonPhrase_;
    qint64 contentLength_ = -1;
    qint64 rcvdCount_ = 0;
};

} // namespace quorbel
