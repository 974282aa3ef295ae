#pragma once
#include "UpdatePage.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QBuffer;
class QTemporaryFile;

namespace quorbel {

class THttpClient;

// The update check without windows: it reads the information page, fetches the plain
// read-me, and downloads a file into place, one operation at a time. Each operation starts
// and returns at once; Finished reports its end, always later, from the event loop.
//
// Where errors go. The HTTP client reports every failure of a request (no connection, a
// status above 200, no data in time, too large, cut short, aborted) through its completion,
// with a reason text. The check turns those, an EHttpException raised as a request starts,
// a refused address, an unreadable date, a checksum that does not match and a file that
// cannot be put in place into Finished(false) with LastError saying why, escaped. Anything
// else thrown escapes the call that started the operation to the window that called it,
// which hands it to errors::Dispatch, the application's handler: one hop, no handler swapped.
class TUpdateCheck : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxPageRedirects = 10;
    static constexpr qint64 kMaxPageSize = 1 << 20;
    static constexpr qint64 kMaxReadMeSize = 10 << 20;
    // No update file is larger than this.
    static constexpr qint64 kMaxDownloadSize = 2'000'000'000;
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kDefaultDownloadDeadlineMs = 60 * 60 * 1000;

    struct Settings {
        QString homeUrl;
        QString proxyHost; // empty: a direct connection
        int proxyPort = 80;
        TWfiTags tags;
        TWfiDateFormat dateFormat = TWfiDateFormat::wfidDFSDate;
        // A request that receives nothing for this long fails; so does a page or read-me
        // that is not all there within it, redirects included.
        int timeoutMs = kDefaultTimeoutMs;
        // A download that is not all there within this long fails, however it drips; so
        // does one larger than maxDownloadSize, announced or not.
        int downloadDeadlineMs = kDefaultDownloadDeadlineMs;
        qint64 maxDownloadSize = kMaxDownloadSize;
    };

    explicit TUpdateCheck(QObject* owner = nullptr);
    ~TUpdateCheck() override;

    Settings settings;

    // Reads the page at homeUrl, following the page's own redirects; the items are then
    // at hand and the check active.
    void StartInfo();
    // Fetches the page's plain read-me into ReadMe().
    void StartReadMe();
    // Downloads url into fileName: into a temporary file beside it, which takes the name
    // only when complete and, when sha256 is given, matching it. An existing file of that
    // name stays as it was until then. Raises EFileError when the temporary file cannot be
    // made.
    void StartDownload(const QString& url, const QString& fileName, const QString& sha256);
    // Stops the running operation; it then finishes as cancelled.
    void Cancel();
    // Ends the running operation at once and without Finished, for a wait that was cut
    // short from outside (the program ending).
    void Stop();
    bool Busy() const { return kind_ != Kind::None; }

    bool Active() const { return active_; }
    void Forget();
    const PageItems& Items() const { return items_; }
    TDate ProductDate() const { return productDate_; }
    // The file name at the end of the download address, made safe; empty when none.
    QString DownloadFileName() const { return downloadFileName_; }
    const QByteArray& ReadMe() const { return readMe_; }

    // Of the last operation: why it failed, whether the user cancelled it, the status above
    // 200 that the server answered (0 when none), whether a download failed its checksum.
    QString LastError() const { return lastError_; }
    bool Cancelled() const { return cancelled_; }
    int FailedStatus() const { return failedStatus_; }
    bool ChecksumFailed() const { return checksumFailed_; }

signals:
    void Finished(bool ok);
    // Body bytes received so far and the announced size (-1 when none) of a download.
    void Progress(qint64 received, qint64 size);

private:
    enum class Kind { None, Page, ReadMe, Download };

    void Begin(Kind kind);
    void Request(const QString& url, qint64 maxBodySize);
    void FetchPage(const QString& url);
    void RequestDone(int error);
    void PageDone();
    void DownloadDone();
    // Ends the operation; Finished follows from the event loop.
    void Finish(bool ok);
    void Fail(const QString& reason);

    THttpClient* client_ = nullptr;
    Kind kind_ = Kind::None;
    // Counts the operations, so that the end of a stopped one is not taken for the next's.
    int run_ = 0;
    bool received_ = false;
    QTimer deadline_;
    std::unique_ptr<QBuffer> body_;
    std::unique_ptr<QTemporaryFile> file_;
    QString target_;
    QString sha256_;
    QString pageUrl_;
    int pageRedirects_ = 0;

    bool active_ = false;
    PageItems items_;
    TDate productDate_ = 0;
    QString downloadFileName_;
    QByteArray readMe_;
    QString lastError_;
    bool cancelled_ = false;
    int failedStatus_ = 0;
    bool checksumFailed_ = false;
};

} // namespace quorbel
