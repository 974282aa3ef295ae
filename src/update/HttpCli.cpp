#include "HttpCli.h"

#include "UpdatePage.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace quorbel {

THttpCli::THttpCli(QObject* owner) : QObject(owner), manager_(new QNetworkAccessManager(this)) {
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, [this] {
        Fail(QStringLiteral("No data received for %1 seconds").arg(timeoutMs_ / 1000.0));
    });
}

THttpCli::~THttpCli() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        delete reply_;
    }
}

void THttpCli::GetASync() {
    if (reply_)
        throw EHttpException("HTTP component is busy");
    statusCode_ = 0;
    reasonPhrase_.clear();
    contentLength_ = -1;
    rcvdCount_ = 0;
    failure_.clear();

    manager_->setProxy(Proxy.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy)
                                       : QNetworkProxy(QNetworkProxy::HttpProxy, Proxy,
                                                       static_cast<quint16>(ProxyPort.toUInt())));
    QNetworkRequest request{QUrl(URL)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &THttpCli::ReadyRead);
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        idle_.start(timeoutMs_);
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        contentLength_ = length.isValid() ? length.toLongLong() : -1;
    });
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& target) {
        if (IsRedirectAllowed(reply_->url().toString().toStdString(),
                              target.toString().toStdString()))
            emit reply_->redirectAllowed();
        else
            Fail(QStringLiteral("Redirect to %1 refused").arg(target.toString()));
    });
    // Queued, so completion never comes from inside this call.
    connect(reply_, &QNetworkReply::finished, this, &THttpCli::Finished, Qt::QueuedConnection);
    idle_.start(timeoutMs_);
}

void THttpCli::Abort() {
    Fail(QStringLiteral("Connection aborted on request"));
}

void THttpCli::Cancel() {
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    reply_ = nullptr;
    idle_.stop();
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    statusCode_ = kClientFailure;
    reasonPhrase_ = QStringLiteral("Connection aborted on request");
}

void THttpCli::Fail(const QString& reason) {
    if (!reply_ || !failure_.isEmpty())
        return;
    failure_ = reason;
    reply_->abort();
}

void THttpCli::ReadyRead() {
    if (!reply_ || !failure_.isEmpty())
        return;
    idle_.start(timeoutMs_);
    const QByteArray data = reply_->readAll();
    if (data.isEmpty())
        return;
    if (maxBodySize_ > 0 && rcvdCount_ + data.size() > maxBodySize_) {
        Fail(QStringLiteral("The document is larger than %1 bytes")
                 .arg(QString::fromStdString(FormatThousands(static_cast<int>(maxBodySize_)))));
        return;
    }
    if (stream_ && stream_->write(data) != data.size()) {
        Fail(QStringLiteral("Cannot write the document: %1").arg(stream_->errorString()));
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
    if (failure_.isEmpty())
        ReadyRead();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    statusCode_ = status.isValid() ? status.toInt() : 0;
    reasonPhrase_ = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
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
            reasonPhrase_ = reply->errorString();
        } else if (reasonPhrase_.isEmpty()) {
            reasonPhrase_ = reply->errorString();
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
