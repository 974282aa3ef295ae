#include "HttpCli.h"

#include "UpdatePage.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <vector>

namespace quorbel {
namespace {

// Managers whose network thread may never stop, kept so that nothing deletes them.
std::vector<QNetworkAccessManager*>& Parked() {
    static std::vector<QNetworkAccessManager*> parked;
    return parked;
}

} // namespace

THttpCli::THttpCli(QObject* owner) : THttpClient(owner), manager_(new QNetworkAccessManager(this)) {
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, [this] {
        Fail(QCoreApplication::translate("HttpCli", "No data received for %1 seconds")
                 .arg(timeoutMs_ / 1000.0));
    });
}

THttpCli::~THttpCli() {
    if (reply_) {
        reply_->disconnect(this);
        AbortReply(reply_);
        delete reply_;
    }
}

void THttpCli::GetASync() {
    if (reply_)
        throw EHttpException(
            QCoreApplication::translate("HttpCli", "HTTP component is busy").toStdString());
    statusCode_ = 0;
    reasonPhrase_.clear();
    contentLength_ = -1;
    rcvdCount_ = 0;
    failure_.clear();

    redirects_ = 0;
    manager_->setProxy(Proxy.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy)
                                       : QNetworkProxy(QNetworkProxy::HttpProxy, Proxy,
                                                       static_cast<quint16>(ProxyPort.toUInt())));
    Start(QUrl(URL));
}

void THttpCli::Start(const QUrl& url) {
    QNetworkRequest request(url);
    // Redirects are followed here, so that each one can be checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    redirectTarget_.clear();
    headIn_ = false;
    QNetworkReply* reply = manager_->get(request);
    reply_ = reply;
    reply->setReadBufferSize(kReadBufferSize);
    connect(reply, &QNetworkReply::readyRead, this, &THttpCli::ReadyRead);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        headIn_ = true;
        idle_.start(timeoutMs_);
        ReadHeaders();
        // A redirect's body is nobody's document: it is not waited for, however long.
        if (failure_.isEmpty() && !redirectTarget_.isEmpty() && !FollowRedirect())
            Fail(failure_);
    });
    // Queued, so completion never comes from inside the start; a redirect left behind may
    // still have its completion on the way.
    connect(
        reply, &QNetworkReply::finished, this,
        [this, reply] {
            if (reply == reply_)
                Finished();
        },
        Qt::QueuedConnection);
    idle_.start(timeoutMs_);
}

void THttpCli::ReadHeaders() {
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray location = reply_->rawHeader("Location");
    if (status >= 300 && status < 400 && !location.isEmpty())
        redirectTarget_ = reply_->url().resolved(QUrl::fromEncoded(location));
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    contentLength_ = length.isValid() ? length.toLongLong() : -1;
    // A body announced beyond the cap is not waited for.
    if (maxBodySize_ > 0 && contentLength_ > maxBodySize_ && redirectTarget_.isEmpty())
        Fail(TooLarge());
}

QString THttpCli::TooLarge() const {
    return QCoreApplication::translate("HttpCli", "The document is larger than %1 bytes")
        .arg(QString::fromStdString(FormatThousands(static_cast<std::int32_t>(maxBodySize_))));
}

// Starts the request again at the redirect's target; false when it may not be followed.
bool THttpCli::FollowRedirect() {
    const QString from = reply_->url().toString();
    const QString to = redirectTarget_.toString();
    if (redirects_ >= kMaxRedirects) {
        failure_ = QCoreApplication::translate("HttpCli", "Too many redirects (more than %1)")
                       .arg(kMaxRedirects);
        return false;
    }
    if (!IsRedirectAllowed(from.toStdString(), to.toStdString())) {
        failure_ =
            QCoreApplication::translate("HttpCli", "Redirect to %1 refused").arg(Escaped(to));
        return false;
    }
    ++redirects_;
    QNetworkReply* old = reply_;
    reply_ = nullptr;
    old->disconnect(this);
    old->abort();
    old->deleteLater();
    Start(redirectTarget_);
    return true;
}

void THttpCli::Abort(const QString& reason) {
    Fail(reason);
}

void THttpCli::Cancel() {
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    reply_ = nullptr;
    idle_.stop();
    reply->disconnect(this);
    AbortReply(reply);
    reply->deleteLater();
    statusCode_ = kClientFailure;
    reasonPhrase_ = QCoreApplication::translate("HttpCli", "Connection aborted on request");
}

void THttpCli::Fail(const QString& reason) {
    if (!reply_ || !failure_.isEmpty())
        return;
    failure_ = reason;
    AbortReply(reply_);
}

void THttpCli::AbortReply(QNetworkReply* reply) {
    reply->abort();
    if (headIn_)
        return;
    // Qt reads a head on the manager's own thread until the head ends, and that thread
    // takes no abort meanwhile: a server that sends header lines without end keeps it busy
    // for good, and deleting the manager would wait for it. So the manager is set aside for
    // the process's lifetime, and the next request gets a fresh one.
    manager_->setParent(nullptr);
    Parked().push_back(manager_);
    manager_ = new QNetworkAccessManager(this);
}

void THttpCli::ReadyRead() {
    if (!reply_ || !failure_.isEmpty())
        return;
    idle_.start(timeoutMs_);
    const QByteArray data = reply_->readAll();
    // A redirect's own body is nobody's document.
    if (data.isEmpty() || !redirectTarget_.isEmpty())
        return;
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

void THttpCli::Finished() {
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    idle_.stop();
    ReadHeaders();
    if (failure_.isEmpty())
        ReadyRead();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    statusCode_ = status.isValid() ? status.toInt() : 0;
    reasonPhrase_ =
        Escaped(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    const QNetworkReply::NetworkError error = reply->error();
    int code = 0;
    if (!failure_.isEmpty()) {
        statusCode_ = kClientFailure;
        reasonPhrase_ = failure_;
        code = 1;
    } else if (error != QNetworkReply::NoError) {
        // A server's own error status keeps its reason; anything else is ours.
        if (statusCode_ <= 200) {
            statusCode_ = kClientFailure;
            reasonPhrase_ = Escaped(reply->errorString());
        } else if (reasonPhrase_.isEmpty()) {
            reasonPhrase_ = Escaped(reply->errorString());
        }
        code = static_cast<int>(error);
    } else if (statusCode_ > 200) {
        code = statusCode_;
    }
    reply_ = nullptr;
    reply->deleteLater();
    if (OnRequestDone)
        OnRequestDone(code);
}

} // namespace quorbel
