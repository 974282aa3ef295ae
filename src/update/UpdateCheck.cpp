/*
 * Runs one update task at a time: reading the information page, fetching the read-me, or
 * downloading a file. Each start method calls Begin and then leads to Request, and the client's
 * answer comes back to RequestDone, which goes on by kind_. Results are stored first and then
 * reported by Finish, which frees the buffer or temporary file and queues the Finished signal.
 * deadline_ limits the task as a whole, and run_ tells a queued result of an earlier task from the
 * present one.
 */
#include "UpdateCheck.h"

#include "Exceptions.h"
#include "HttpClient.h"
#include "TextConvert.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quorbel {
TUpdateCheck::TUpdateCheck(QObject* owner) : QObject(owner) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        // Unlike the client's own timeout, this one is not restarted by arriving data, so an
        // answer that trickles in without end is stopped as well.
        const double seconds = deadline_.interval() / 1000.0;
        if (client_ && client_->Busy())
            client_->Abort(!received_ ? QCoreApplication::translate(
                                            "UpdateCheck", "No data received for %1 seconds")
                                            .arg(seconds)
                                      : QCoreApplication::translate(
                                            "UpdateCheck", "No complete answer within %1 seconds")
                                            .arg(seconds));
    });
}

TUpdateCheck::~TUpdateCheck() {
    if (client_) {
        // The client may outlive body_ and file_, so it must stop and let go of its stream before
        // they are destroyed.
        client_->Cancel();
        client_->SetRcvdStream(nullptr);
    }
}

void TUpdateCheck::Forget() {
    active_ = false;
}

void TUpdateCheck::Begin(Kind kind) {
    // Refuses before anything is changed, so the running task keeps its state.
    if (Busy())
        throw EHttpException(
            QCoreApplication::translate("UpdateCheck", "HTTP component is busy").toStdString());
    kind_ = kind;
    ++run_;
    received_ = false;
    lastError_.clear();
    cancelled_ = false;
    failedStatus_ = 0;
    checksumFailed_ = false;
}

void TUpdateCheck::Request(const QString& url, qint64 maxBodySize) {
    try {
        if (!client_) {
            client_ = THttpClient::Create(this);
            client_->OnRequestDone = [this](int error) {
                RequestDone(error);
            };
            client_->OnDocData = [this] {
                received_ = true;
                if (kind_ == Kind::Download)
                    emit Progress(client_->RcvdCount(), client_->ContentLength());
            };
        }
        client_->SetTimeout(settings.timeoutMs);
        client_->Proxy = settings.proxyHost;
        client_->ProxyPort = settings.proxyHost.isEmpty() ? QStringLiteral("80")
                                                          : QString::number(settings.proxyPort);
        client_->SetRcvdStream(file_ ? static_cast<QIODevice*>(file_.get()) : body_.get());
        client_->SetMaxBodySize(maxBodySize);
        client_->URL = url;
        client_->GetASync();
    } catch (const EHttpException& e) {
        // A client that cannot be made or started ends in Finished(false), not in an exception to
        // the caller.
        Fail(Escaped(QString::fromUtf8(e.what())));
    }
}

void TUpdateCheck::StartInfo() {
    Begin(Kind::Page);
    active_ = false;
    items_ = PageItems{};
    productDate_ = 0;
    downloadFileName_.clear();
    pageRedirects_ = 0;
    // Started here and not in FetchPage, so that the page and its redirects share one time limit.
    deadline_.start(settings.timeoutMs);
    FetchPage(settings.homeUrl);
}

void TUpdateCheck::FetchPage(const QString& url) {
    pageUrl_ = url;
    // A new buffer for each page, so that a redirect's target is not appended to the page before
    // it.
    body_ = std::make_unique<QBuffer>();
    body_->open(QIODevice::WriteOnly);
    Request(url, kMaxPageSize);
}

void TUpdateCheck::StartReadMe() {
    // Comes from the page read last, so StartInfo must have succeeded before.
    const QString url = FromUtf8(items_.ProductReadMe);
    Begin(Kind::ReadMe);
    readMe_.clear();
    if (!IsWebAddress(items_.ProductReadMe)) {
        Fail(QCoreApplication::translate(
                 "UpdateCheck", "The read-me address %1 is not an http:// or https:// address")
                 .arg(Escaped(url)));
        return;
    }
    deadline_.start(settings.timeoutMs);
    body_ = std::make_unique<QBuffer>();
    body_->open(QIODevice::WriteOnly);
    Request(url, kMaxReadMeSize);
}

void TUpdateCheck::StartDownload(const QString& url, const QString& fileName,
                                 const QString& sha256) {
    Begin(Kind::Download);
    if (!IsWebAddress(url.toStdString())) {
        Fail(QCoreApplication::translate(
                 "UpdateCheck", "The download address %1 is not an http:// or https:// address")
                 .arg(Escaped(url)));
        return;
    }
    const QFileInfo target(fileName);
    // Made absolute now, so a change of working directory during the download cannot move the
    // target.
    target_ = target.absoluteFilePath();
    // In lower case because the computed hash is compared as lower-case hex; when it is empty, no
    // check is made.
    sha256_ = sha256.trimmed().toLower();
    // Hidden beside the target, so that the rename stays on one file system.
    file_ = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") +
                                             target.fileName() + QStringLiteral(".XXXXXX.part"));
    if (!file_->open()) {
        const QString reason = file_->errorString();
        file_.reset();
        // This failure is thrown at once and no Finished follows, so the task is ended here
        // instead of in Finish.
        kind_ = Kind::None;
        throw EFileError(QCoreApplication::translate("UpdateCheck", "Cannot create file %1: %2")
                             .arg(fileName, reason)
                             .toStdString());
    }
    deadline_.start(settings.downloadDeadlineMs);
    Request(url, settings.maxDownloadSize);
}

void TUpdateCheck::Cancel() {
    if (!Busy() || !client_ || !client_->Busy())
        return;
    // Makes RequestDone leave failedStatus_ at 0. The result still comes the usual way, as
    // Finished(false) with the reason given here.
    cancelled_ = true;
    client_->Abort(kind_ == Kind::Download
                       ? QCoreApplication::translate("UpdateCheck", "Download cancelled")
                       : QCoreApplication::translate("UpdateCheck", "Cancelled"));
}

void TUpdateCheck::Stop() {
    if (!Busy())
        return;
    // Unlike Cancel, this ends the task before returning and without Finished: the new run_ makes
    // a queued one void. The client lets go of its stream before the buffers are freed.
    if (client_) {
        client_->Cancel();
        client_->SetRcvdStream(nullptr);
    }
    ++run_;
    deadline_.stop();
    body_.reset();
    file_.reset();
    kind_ = Kind::None;
    cancelled_ = true;
    lastError_ = QCoreApplication::translate("UpdateCheck", "Cancelled");
}

void TUpdateCheck::RequestDone(int error) {
    // The stream is about to be freed by Finish or replaced for the next page.
    client_->SetRcvdStream(nullptr);
    if (error != 0) {
        if (!cancelled_)
            failedStatus_ = client_->StatusCode();
        Fail(client_->ReasonPhrase());
        return;
    }
    switch (kind_) {
    case Kind::Page:
        PageDone();
        break;
    case Kind::ReadMe:
        readMe_ = body_->data();
        Finish(true);
        break;
    case Kind::Download:
        DownloadDone();
        break;
    case Kind::None:
        break;
    }
}

void TUpdateCheck::PageDone() {
    const QByteArray text = body_->data();
    body_.reset();
    items_ = PageItems{};
    // The view points into `text`, which must live until the parsing is done.
    ParseInfoPage(SplitLines(std::string_view(text.constData(), text.size())), settings.tags,
                  items_);
    if (!items_.ProductDateStr.empty() && settings.dateFormat == TWfiDateFormat::wfidDFSDate) {
        try {
            productDate_ = ParseProductDate(items_.ProductDateStr);
        } catch (const EConvertError&) {
            Fail(QCoreApplication::translate(
                     "UpdateCheck", "The date \"%1\" on the information page cannot be read")
                     .arg(Escaped(FromUtf8(items_.ProductDateStr))));
            return;
        }
    }
    // Nothing the page lists is fetched or opened unless it is a web address.
    const std::string page = pageUrl_.toStdString();
    // Each is judged against the page that listed it; empty ones are skipped, and one refusal
    // fails the whole page.
    for (const std::string* address : {&items_.RedirectURL, &items_.DownloadURL,
                                       &items_.ProductReadMe, &items_.ProductReadMeExt})
        if (!address->empty())
            if (const std::string refused = RefusedPageAddress(page, *address); !refused.empty()) {
                Fail(FromUtf8(refused));
                return;
            }
    // A name that is not accepted becomes empty and does not fail the page.
    downloadFileName_ =
        FromUtf8(SafeFileName(DownloadFileNameOf(items_.DownloadURL)).value_or(std::string()));
    if (items_.RedirectURL.empty()) {
        active_ = true;
        Finish(true);
        return;
    }
    if (pageRedirects_ >= kMaxPageRedirects) {
        Fail(QCoreApplication::translate("UpdateCheck",
                                         "The information page was redirected more than %1 times")
                 .arg(kMaxPageRedirects));
        return;
    }
    ++pageRedirects_;
    // Copied first, because clearing items_ destroys the address. It is still the same task: run_
    // and deadline_ go on.
    const QString next = FromUtf8(items_.RedirectURL);
    items_ = PageItems{};
    productDate_ = 0;
    downloadFileName_.clear();
    FetchPage(next);
}

void TUpdateCheck::DownloadDone() {
    // Written out before the check and the rename, so that a failed write shows up here and not
    // after the target has been replaced.
    if (!FlushWhole(*file_)) {
        Fail(QCoreApplication::translate("UpdateCheck", "Cannot write %1: %2")
                 .arg(target_, WriteFailure(*file_)));
        return;
    }
    if (!sha256_.isEmpty()) {
        // Writing left the position at the end; the hash is taken from the file as stored, from
        // its first byte.
        file_->seek(0);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(file_.get());
        if (QString::fromLatin1(hash.result().toHex()) != sha256_) {
            checksumFailed_ = true;
            Fail(QCoreApplication::translate(
                "UpdateCheck", "The downloaded file does not match its published checksum"));
            return;
        }
    }
    // QTemporaryFile creates its file for the owner alone; this gives the finished one mode 0644.
    file_->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                          QFile::ReadOther);
    // Over an existing file in one step: it is the old file or the whole new one.
    if (std::rename(QFile::encodeName(file_->fileName()).constData(),
                    QFile::encodeName(target_).constData()) != 0) {
        Fail(QCoreApplication::translate("UpdateCheck", "Cannot write %1: %2")
                 .arg(target_, QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    file_->setAutoRemove(false);
    Finish(true);
}

// Sets the reason before Finish, so that it is there when Finished is handled. A failed read-me or
// download keeps the page's items, so it can be tried again.
void TUpdateCheck::Fail(const QString& reason) {
    lastError_ = reason;
    // A page that failed leaves nothing of what it listed.
    if (kind_ == Kind::Page) {
        items_ = PageItems{};
        productDate_ = 0;
        downloadFileName_.clear();
    }
    Finish(false);
}

void TUpdateCheck::Finish(bool ok) {
    deadline_.stop();
    body_.reset();
    // Removes the temporary file unless it has become the target.
    file_.reset();
    QMetaObject::invokeMethod(
        this,
        [this, ok, run = run_] {
            // kind_ stays set until here, and is cleared before the signal so that a handler can
            // start the next task.
            if (run != run_)
                return;
            kind_ = Kind::None;
            emit Finished(ok);
        },
        Qt::QueuedConnection);
}

} // namespace quorbel
