/*
 * Fetches one document by HTTP GET over a socket it opens itself, reading the answer piece by
 * piece as it arrives. Start connects, SendRequest writes the request once the connection stands,
 * and ReadSocket passes bytes to ReadHead until the head is complete and to ReadBody after that.
 * Body data goes through Deliver to the caller's stream. Success and failure both end in Complete,
 * which drops the socket and queues OnRequestDone; Cancel ends without it. A set socket_ means a
 * request is running, and done_ stops the reading loops once it has ended.
 */
#include "HttpCli.h"

#include "UpdatePage.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QList>
#include <QNetworkProxy>

#include <algorithm>

namespace quorbel {
namespace {

// The longest line of a chunked body's framing.
constexpr qsizetype kMaxChunkLine = 1024;

QString NotHttp() {
    return QCoreApplication::translate("HttpCli", "The server's answer is not HTTP");
}

bool IsHttps(const QUrl& url) {
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

} // namespace

THttpCli::THttpCli(QObject* owner) : THttpClient(owner) {
    // Measures silence, not total time: Start sets it going, connecting included, and ReadSocket
    // restarts it whenever data comes. The division shows 1500 ms as 1.5 seconds.
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, [this] {
        Fail(QCoreApplication::translate("HttpCli", "No data received for %1 seconds")
                 .arg(timeoutMs_ / 1000.0));
    });
}

THttpCli::~THttpCli() {
    DropSocket();
}

void THttpCli::GetASync() {
    if (socket_)
        throw EHttpException(
            QCoreApplication::translate("HttpCli", "HTTP component is busy").toStdString());
    statusCode_ = 0;
    reasonPhrase_.clear();
    rcvdCount_ = 0;
    failure_.clear();
    done_ = false;
    // Reset here and not in Start, which runs again for each redirect: the limit counts the whole
    // chain.
    redirects_ = 0;
    ++run_;
    Start(QUrl(URL));
}

void THttpCli::Start(const QUrl& url) {
    url_ = url;
    head_.clear();
    headIn_ = false;
    bodyEnd_ = BodyEnd::Close;
    remaining_ = 0;
    chunkPart_ = ChunkPart::Size;
    chunkLine_.clear();
    contentLength_ = -1;

    auto* socket = new QSslSocket(this);
    socket_ = socket;
    socket->setReadBufferSize(kReadBufferSize);
    connect(socket, &QIODevice::readyRead, this, &THttpCli::ReadSocket);
    connect(socket, &QAbstractSocket::disconnected, this, &THttpCli::Closed);
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // A close is judged by what had arrived before it.
        if (e != QAbstractSocket::RemoteHostClosedError && socket_)
            Fail(Escaped(socket_->errorString()));
    });
    const quint16 proxyPort = ProxyPort.toUShort();
    if (IsHttps(url)) {
        // Through a proxy, a tunnel to the server: the proxy sees only TLS.
        socket->setProxy(Proxy.isEmpty()
                             ? QNetworkProxy(QNetworkProxy::NoProxy)
                             : QNetworkProxy(QNetworkProxy::HttpProxy, Proxy, proxyPort));
        connect(socket, &QSslSocket::encrypted, this, &THttpCli::SendRequest);
        socket->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
    } else {
        // A proxy is asked for the whole address, as HTTP proxies are.
        socket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        connect(socket, &QAbstractSocket::connected, this, &THttpCli::SendRequest);
        if (Proxy.isEmpty())
            socket->connectToHost(url.host(), static_cast<quint16>(url.port(80)));
        else
            socket->connectToHost(Proxy, proxyPort);
    }
    idle_.start(timeoutMs_);
}

void THttpCli::SendRequest() {
    // For a page /a?b=1#c the server is asked for /a?b=1, while a plain HTTP proxy needs the
    // scheme and host in front of it.
    QByteArray target =
        !Proxy.isEmpty() && !IsHttps(url_)
            ? url_.toEncoded(QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            : url_.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    // QUrl gives an IPv6 host without its brackets, which the Host line needs to tell the address
    // from a port after it.
    QByteArray host = url_.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = "[" + host + "]";
    if (url_.port() != -1)
        host += ":" + QByteArray::number(url_.port());
    socket_->write("GET " + target + " HTTP/1.1\r\nHost: " + host +
                   "\r\nUser-Agent: Quorbel\r\nAccept: */*\r\nConnection: close\r\n\r\n");
}

void THttpCli::ReadSocket() {
    // Checked anew on each pass, since a step may end the request or, on a redirect, put a new
    // socket in place of this one.
    while (socket_ && !done_ && socket_->bytesAvailable() > 0) {
        idle_.start(timeoutMs_);
        if (headIn_) {
            ReadBody(socket_->read(kReadBufferSize));
            continue;
        }
        // Never more of a head than the cap is held: the rest stays with the socket.
        head_ += socket_->read(kMaxHeadSize + 4 - head_.size());
        ReadHead();
    }
}

bool THttpCli::ReadHead() {
    // A blank line may be CRLF CRLF or bare LF LF; the one that comes first ends the head, and
    // `blank` is its length, 4 or 2 bytes.
    qsizetype end = head_.indexOf("\r\n\r\n");
    qsizetype blank = 4;
    if (const qsizetype bare = head_.indexOf("\n\n"); bare >= 0 && (end < 0 || bare < end)) {
        end = bare;
        blank = 2;
    }
    if (end < 0 || end > kMaxHeadSize) {
        if (head_.size() > kMaxHeadSize)
            Fail(QCoreApplication::translate(
                     "HttpCli", "The server's answer was too large: its head passed %1 bytes")
                     .arg(QString::fromStdString(FormatThousands(kMaxHeadSize))));
        return false;
    }
    // Bytes past the head were taken off the socket along with it, so they are kept for ReadBody
    // before head_ is cleared.
    const QByteArray body = head_.mid(end + blank);
    QList<QByteArray> lines = head_.left(end).split('\n');
    head_.clear();
    const QByteArray status = lines.takeFirst().trimmed();
    // In "HTTP/1.1 404 Not Found" the space is at 8, the code is read from 9 to 11, and the reason
    // starts at 13, which is space + 5.
    const qsizetype space = status.indexOf(' ');
    bool numeric = false;
    const int code = status.mid(space + 1, 3).toInt(&numeric);
    if (!status.startsWith("HTTP/") || space < 0 || !numeric || code < 100) {
        Fail(NotHttp());
        return false;
    }
    if (code < 200) {
        // An interim answer; the real one follows.
        head_ = body;
        // The rest may hold the final head, part of it or nothing; when it is incomplete this
        // returns false and ReadSocket adds more to head_.
        return ReadHead();
    }
    headIn_ = true;
    statusCode_ = code;
    reasonPhrase_ = Escaped(QString::fromLatin1(status.mid(space + 5).trimmed()));
    QByteArray location;
    bool chunked = false;
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (colon < 0)
            continue;
        if (name == "content-length")
            contentLength_ = value.toLongLong(&numeric);
        if (name == "content-length" && (!numeric || contentLength_ < 0)) {
            Fail(NotHttp());
            return false;
        }
        if (name == "transfer-encoding")
            chunked = value.toLower().contains("chunked");
        if (name == "location")
            location = value;
    }
    if (code >= 300 && code < 400 && !location.isEmpty()) {
        // A redirect's body is nobody's document: it is not waited for.
        if (const QString refused = FollowRedirect(url_.resolved(QUrl::fromEncoded(location)));
            !refused.isEmpty())
            Fail(refused);
        // After a followed redirect the members already belong to the new connection, so the rest
        // of this answer must not be touched.
        return true;
    }
    // Chunked framing takes precedence over a Content-Length. With neither, the body runs to the
    // close, except for 204 and 304, which get a remaining_ of 0 and complete at once.
    if (chunked) {
        bodyEnd_ = BodyEnd::Chunks;
        contentLength_ = -1;
    } else if (contentLength_ >= 0 || code == 204 || code == 304) {
        bodyEnd_ = BodyEnd::Length;
        remaining_ = std::max<qint64>(contentLength_, 0);
    }
    // A body announced beyond the cap is not waited for.
    if (maxBodySize_ > 0 && contentLength_ > maxBodySize_) {
        Fail(TooLarge());
        return true;
    }
    ReadBody(body);
    if (bodyEnd_ == BodyEnd::Length && remaining_ == 0)
        Complete();
    return true;
}

QString THttpCli::FollowRedirect(const QUrl& target) {
    const QString from = url_.toString();
    const QString to = target.toString();
    // With kMaxRedirects at 5 the fifth redirect is followed and the sixth refused.
    if (redirects_ >= kMaxRedirects)
        return QCoreApplication::translate("HttpCli", "Too many redirects (more than %1)")
            .arg(kMaxRedirects);
    if (!IsRedirectAllowed(from.toStdString(), to.toStdString()))
        return QCoreApplication::translate("HttpCli", "Redirect to %1 refused").arg(Escaped(to));
    ++redirects_;
    // Must come before Start, which overwrites socket_: the old socket would otherwise stay
    // connected to the slots and disturb the new request.
    DropSocket();
    Start(target);
    return {};
}

void THttpCli::ReadBody(QByteArray data) {
    if (bodyEnd_ == BodyEnd::Chunks) {
        ReadChunks(data);
        return;
    }
    if (bodyEnd_ == BodyEnd::Length) {
        // Bytes beyond the announced length are dropped: with 100 remaining and 150 arrived, 100
        // are delivered.
        data.truncate(static_cast<qsizetype>(std::min<qint64>(data.size(), remaining_)));
        remaining_ -= data.size();
    }
    Deliver(data);
    if (bodyEnd_ == BodyEnd::Length && remaining_ == 0)
        Complete();
}

// Keeps its place in chunkPart_, chunkLine_ and remaining_, so data may be cut anywhere between
// calls. For 5, hello, 0 and an empty line, each ended by CRLF, it goes from Size to Data,
// DataEnd, back to Size, then Trailer, and completes at the empty line.
void THttpCli::ReadChunks(QByteArray& data) {
    for (qsizetype at = 0; at < data.size() && !done_;) {
        if (chunkPart_ == ChunkPart::Data) {
            const qsizetype take =
                static_cast<qsizetype>(std::min<qint64>(remaining_, data.size() - at));
            Deliver(data.mid(at, take));
            at += take;
            remaining_ -= take;
            if (remaining_ == 0)
                chunkPart_ = ChunkPart::DataEnd;
            continue;
        }
        // A framing line: a chunk's size, the break after its data, or a trailer line.
        const qsizetype lineEnd = data.indexOf('\n', at);
        const qsizetype take = (lineEnd < 0 ? data.size() : lineEnd + 1) - at;
        chunkLine_ += data.mid(at, take);
        at += take;
        // The cap holds for a line gathered over several calls, so a server that sends no line
        // break cannot make chunkLine_ grow without end.
        if (chunkLine_.size() > kMaxChunkLine) {
            Fail(NotHttp());
            return;
        }
        if (lineEnd < 0)
            return;
        const QByteArray line = chunkLine_.trimmed();
        chunkLine_.clear();
        if (chunkPart_ == ChunkPart::DataEnd) {
            chunkPart_ = ChunkPart::Size;
        } else if (chunkPart_ == ChunkPart::Trailer) {
            if (line.isEmpty())
                Complete();
        } else {
            bool numeric = false;
            const qsizetype extension = line.indexOf(';');
            // Sizes are hexadecimal and an extension after ';' is ignored: "1A;x=y" gives 26. A
            // number too big for 64 bits fails the conversion and ends the request.
            remaining_ =
                (extension < 0 ? line : line.left(extension)).trimmed().toLongLong(&numeric, 16);
            if (!numeric || remaining_ < 0) {
                Fail(NotHttp());
                return;
            }
            chunkPart_ = remaining_ == 0 ? ChunkPart::Trailer : ChunkPart::Data;
        }
    }
}

void THttpCli::Deliver(const QByteArray& data) {
    if (data.isEmpty() || done_)
        return;
    // Checked before the write, so the stream gets no more than the cap: at 90 bytes of 100, 10
    // more pass and 11 fail.
    if (maxBodySize_ > 0 && rcvdCount_ + data.size() > maxBodySize_) {
        Fail(TooLarge());
        return;
    }
    if (stream_ && !WriteWhole(*stream_, data)) {
        if (auto* file = qobject_cast<QFileDevice*>(stream_.data()))
            FlushWhole(*file); // for the system's reason of a write cut short
        Fail(QCoreApplication::translate("HttpCli", "Cannot write the document: %1")
                 .arg(WriteFailure(*stream_)));
        return;
    }
    rcvdCount_ += data.size();
    if (OnDocData)
        OnDocData();
}

void THttpCli::Closed() {
    // What arrived before the close comes first.
    ReadSocket();
    if (!socket_ || done_)
        return;
    // Only a body that runs to the close is whole here; one with a length or chunks was cut short.
    if (headIn_ && bodyEnd_ == BodyEnd::Close)
        Complete();
    else
        Fail(QCoreApplication::translate("HttpCli",
                                         "The connection closed before the answer was complete"));
}

QString THttpCli::TooLarge() const {
    return QCoreApplication::translate("HttpCli", "The document is larger than %1 bytes")
        .arg(QString::fromStdString(FormatThousands(static_cast<std::int32_t>(maxBodySize_))));
}

void THttpCli::Abort(const QString& reason) {
    Fail(reason);
}

void THttpCli::Cancel() {
    if (!socket_)
        return;
    ++run_; // what was queued for this request is dropped
    done_ = true;
    idle_.stop();
    DropSocket();
    statusCode_ = kClientFailure;
    reasonPhrase_ = QCoreApplication::translate("HttpCli", "Connection aborted on request");
}

void THttpCli::Fail(const QString& reason) {
    // The first ending counts, and with no request running nothing is reported. The reason must
    // have text, as Complete knows a failure by failure_ not being empty.
    if (!socket_ || done_)
        return;
    failure_ = reason;
    Complete();
}

void THttpCli::Complete() {
    if (done_)
        return;
    done_ = true;
    idle_.stop();
    // Done before the report, so that Busy is false by then and the handler may start the next
    // request.
    DropSocket();
    // 0 stands for success, 1 for a failure of our own, and a status above 200 for itself, so 404
    // arrives as 404 and 204 as 204.
    int code = 0;
    if (!failure_.isEmpty()) {
        statusCode_ = kClientFailure;
        reasonPhrase_ = failure_;
        code = 1;
    } else if (statusCode_ > 200) {
        code = statusCode_;
    }
    // Never from inside the start or a handler of the caller's.
    QMetaObject::invokeMethod(
        this,
        [this, code, run = run_] {
            if (run == run_ && OnRequestDone)
                OnRequestDone(code);
        },
        Qt::QueuedConnection);
}

void THttpCli::DropSocket() {
    QSslSocket* socket = socket_;
    if (!socket)
        return;
    // Cleared and disconnected first, because abort can emit `disconnected` at once and would run
    // Closed. deleteLater is needed as the call may come from one of the socket's own signals.
    socket_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

} // namespace quorbel
