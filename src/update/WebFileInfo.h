#pragma once
#include "UpdatePage.h"

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QBuffer;
class QEventLoop;
class QIODevice;
class QLabel;
class QProgressBar;
class QPushButton;
class QTemporaryDir;

namespace quorbel {

class THttpClient;

enum TWfiOption : std::uint8_t {
    wfioAlwaysOverwrite,
    wfioDisplayUI,
    wfioDisplayReadMe,
    wfioRunUpdate,
    wfioExitDuringUpdate
};

// A set of options, one bit per member.
class TWfiOptions {
public:
    TWfiOptions() = default;
    TWfiOptions(std::initializer_list<TWfiOption> options) {
        for (TWfiOption option : options)
            bits_ |= Bit(option);
    }
    bool Has(TWfiOption option) const { return (bits_ & Bit(option)) != 0; }
    TWfiOptions With(TWfiOption option) const {
        TWfiOptions result = *this;
        result.bits_ |= Bit(option);
        return result;
    }
    bool operator==(const TWfiOptions&) const = default;

private:
    static std::uint8_t Bit(TWfiOption option) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(option));
    }
    std::uint8_t bits_ = 0;
};

enum class TWfiDateFormat : std::uint8_t { wfidDFSDate, wfidNone };

class TWebFileInfo;
using TDownloadProgressEvent =
    std::function<void(TWebFileInfo* sender, std::int32_t bytesReceived, std::int32_t fileSize)>;

// The Download Progress window.
class TWebDlProgress : public QDialog {
    Q_OBJECT
public:
    explicit TWebDlProgress(QWidget* owner = nullptr);

    QProgressBar* pbarProgress = nullptr;
    QLabel* lblDownloading = nullptr;
    QLabel* lblProgress = nullptr;
    QPushButton* btnCancel = nullptr;

    bool Cancelled() const { return cancelled_; }
    // Run by the Cancel button: stops the download.
    void btnCancelClick();
    // What the Cancel button stops.
    std::function<void()> OnCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool cancelled_ = false;
};

// What the Save dialog is asked and what it answers; filterIndex counts from 1.
struct SaveDialogRequest {
    QString filter;
    QString fileName;
};
struct SaveDialogAnswer {
    QString fileName;
    int filterIndex = 1;
};
using SaveDialog = std::function<std::optional<SaveDialogAnswer>(const SaveDialogRequest&)>;

// Reads the information page of the maker's server, says whether a newer version exists,
// and takes the user through its download and start.
class TWebFileInfo : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxPageRedirects = 10;
    static constexpr qint64 kMaxPageSize = 1 << 20;
    static constexpr qint64 kMaxReadMeSize = 10 << 20;

    explicit TWebFileInfo(QWidget* owner);
    ~TWebFileInfo() override;

    bool active() const { return active_; }
    // False is stored; only a successful retrieval makes the component active.
    void setActive(bool active);
    QString currentVersion() const { return currentVersion_; }
    void setCurrentVersion(const QString& version) { currentVersion_ = version; }
    TWfiDateFormat dateFormat() const { return dateFormat_; }
    void setDateFormat(TWfiDateFormat format) { dateFormat_ = format; }
    QString downloadUrl() const { return Text(items_.DownloadURL); }
    QString homeUrl() const { return homeUrl_; }
    // Takes only an http:// or https:// address; any other is ignored.
    void setHomeUrl(const QString& url);
    TWfiTags& InfoTags() { return tags_; }
    QString lastError() const { return lastError_; }
    TWfiOptions options() const { return options_; }
    void setOptions(TWfiOptions options) { options_ = options.With(wfioDisplayUI); }
    QString productName() const { return Text(items_.ProductName); }
    QString productAuthor() const { return Text(items_.ProductAuthor); }
    QString productAuthorEMail() const { return Text(items_.ProductAuthorEMail); }
    TDate productDate() const { return productDate_; }
    QString productDateStr() const { return Text(items_.ProductDateStr); }
    QString productReadMe() const { return Text(items_.ProductReadMe); }
    QString productReadMeExt() const { return Text(items_.ProductReadMeExt); }
    QString productVersion() const { return Text(items_.ProductVersion); }
    // The published SHA-256 of the update file, empty when the page gives none.
    QString productSha256() const { return Text(items_.Sha256); }
    QString proxyHost() const { return proxyHost_; }
    void setProxyHost(const QString& host) { proxyHost_ = host; }
    int proxyPort() const { return proxyPort_; }
    void setProxyPort(int port) { proxyPort_ = port; }
    QString runParams() const { return Text(items_.RunParams); }
    // The owner form's font first, while uiOwnerFont is set.
    QFont uiFont();
    void setUiFont(const QFont& font);
    bool uiOwnerFont() const { return uiOwnerFont_; }
    void setUiOwnerFont(bool owner) { uiOwnerFont_ = owner; }
    TWfiVersionFormat versionFormat() const { return versionFormat_; }
    void setVersionFormat(TWfiVersionFormat format) { versionFormat_ = format; }
    TDownloadProgressEvent OnDownloadProgress;
    // The full name of the last update downloaded.
    QString DownloadedFile() const { return downloadedFile_; }

    bool GetInfo();
    bool IsNewerVersion() const;
    QDialog* CreateWaitForm(const QString& message);

    bool Execute();
    bool ShowReadMe(bool ask);
    std::unique_ptr<QDialog> RetrieveReadMe();
    bool DownloadUpdate(const QString& path);
    bool DownloadFile(const QString& url, const QString& fileName, const QString& caption);

    // The component's own exception handler while it is hooked in.
    void AppException(const std::exception_ptr& error);

    // The windows of a running wait, for whoever must watch or answer them.
    QDialog* WaitForm() const { return waitForm_; }
    TWebDlProgress* ProgressForm() const { return progressForm_; }

    // Without windows: every wait runs a plain event loop (for the command line).
    void SetWindowless(bool windowless) { windowless_ = windowless; }
    // A request that receives nothing for this long fails.
    void SetTimeout(int milliseconds);
    // Replaces the common Save dialog.
    void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }
    // Ends the program after the update has been started.
    void SetEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

private:
    static QString Text(const std::string& s) { return QString::fromStdString(s); }
    bool GetInfoAt(int redirects);
    void HookAppException();
    void UnhookAppException();
    void EnsureClient();
    void RequestDone(int error);
    // Runs the event loop until the running request completes.
    void WaitFor(QDialog* form);
    void DocData();
    void DoDownloadProgress(std::int32_t received, std::int32_t size);
    void ShowProgress(std::int32_t received, std::int32_t size);
    TWebDlProgress* CreateProgressForm();
    void DestroyWaitForm();
    // The downloaded file against the published checksum; true when there is none.
    bool VerifyDownload();
    // Opens a document or starts a program; true when it started.
    bool StartFile(const QString& fileName, const QString& parameters);
    QString PrivateTempFolder();

    QWidget* owner_;
    bool active_ = false;
    QString currentVersion_;
    TWfiDateFormat dateFormat_ = TWfiDateFormat::wfidDFSDate;
    QString homeUrl_;
    QString proxyHost_;
    int proxyPort_ = 80;
    bool uiOwnerFont_ = true;
    TWfiVersionFormat versionFormat_ = TWfiVersionFormat::wfivBuildNumber;
    TWfiTags tags_;
    PageItems items_;
    TDate productDate_ = 0;
    QString lastError_;
    TWfiOptions options_{wfioDisplayUI, wfioDisplayReadMe, wfioRunUpdate, wfioExitDuringUpdate};
    QFont uiFont_;
    QString downloadFileName_;
    QString downloadedFile_;

    THttpClient* client_ = nullptr;
    std::unique_ptr<QIODevice> stream_;
    QPointer<QDialog> waitForm_;
    QPointer<TWebDlProgress> progressForm_;
    QEventLoop* loop_ = nullptr;
    bool hooked_ = false;
    std::function<void(const std::exception_ptr&)> savedOnException_;
    bool windowless_ = false;
    int timeoutMs_;
    SaveDialog saveDialog_;
    std::function<void()> endProgram_;
    std::unique_ptr<QTemporaryDir> tempFolder_;
};

} // namespace quorbel
