#pragma once
#include "TextConvert.h"
#include "UpdateCheck.h"
#include "UpdatePage.h"
#include "UpdateWindows.h"

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QTemporaryDir;

namespace quorbel {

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

class TWebFileInfo;
using TDownloadProgressEvent =
    std::function<void(TWebFileInfo* sender, std::int32_t bytesReceived, std::int32_t fileSize)>;

// Reads the information page of the maker's server, says whether a newer version exists,
// and takes the user through its download and start. The work is the non-visual
// TUpdateCheck's; this class asks the questions and shows the windows while it waits.
// Errors take the route written down in UpdateCheck.h.
class TWebFileInfo : public QObject {
    Q_OBJECT

public:
    explicit TWebFileInfo(QWidget* owner);
    ~TWebFileInfo() override;

    bool active() const { return check_->Active(); }
    // False is stored; only a successful retrieval makes the component active.
    void setActive(bool active);
    QString currentVersion() const { return currentVersion_; }
    void setCurrentVersion(const QString& version) { currentVersion_ = version; }
    TWfiDateFormat dateFormat() const { return check_->settings.dateFormat; }
    void setDateFormat(TWfiDateFormat format) { check_->settings.dateFormat = format; }
    QString downloadUrl() const { return FromUtf8(Items().DownloadURL); }
    QString homeUrl() const { return check_->settings.homeUrl; }
    // Takes only an http:// or https:// address; any other is ignored.
    void setHomeUrl(const QString& url);
    TWfiTags& InfoTags() { return check_->settings.tags; }
    QString lastError() const { return lastError_; }
    // Whether the user cancelled the last request; nothing more need be said then.
    bool cancelled() const { return check_->Cancelled(); }
    TWfiOptions options() const { return options_; }
    void setOptions(TWfiOptions options) { options_ = options.With(wfioDisplayUI); }
    QString productName() const { return FromUtf8(Items().ProductName); }
    QString productAuthor() const { return FromUtf8(Items().ProductAuthor); }
    QString productAuthorEMail() const { return FromUtf8(Items().ProductAuthorEMail); }
    TDate productDate() const { return check_->ProductDate(); }
    QString productDateStr() const { return FromUtf8(Items().ProductDateStr); }
    QString productReadMe() const { return FromUtf8(Items().ProductReadMe); }
    QString productReadMeExt() const { return FromUtf8(Items().ProductReadMeExt); }
    QString productVersion() const { return FromUtf8(Items().ProductVersion); }
    // The published SHA-256 of the update file, empty when the page gives none.
    QString productSha256() const { return FromUtf8(Items().Sha256); }
    QString proxyHost() const { return check_->settings.proxyHost; }
    void setProxyHost(const QString& host) { check_->settings.proxyHost = host; }
    int proxyPort() const { return check_->settings.proxyPort; }
    void setProxyPort(int port) { check_->settings.proxyPort = port; }
    QString runParams() const { return FromUtf8(Items().RunParams); }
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

    // The windows of a running wait, for whoever must watch or answer them.
    QDialog* WaitForm() const { return waitForm_; }
    TWebDlProgress* ProgressForm() const { return progressForm_; }

    // A request that receives nothing for this long fails, and so does a check not over
    // within it.
    void SetTimeout(int milliseconds) { check_->settings.timeoutMs = milliseconds; }
    // Replaces the common Save dialog.
    void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }
    // Ends the program after the update has been started.
    void SetEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

private:
    const PageItems& Items() const { return check_->Items(); }
    // Runs the event loop, with the window shown when there is one, until the check's
    // operation is over; its result.
    bool WaitFor(QDialog* form);
    void DestroyWaitForm();
    // Shows the Download Progress window until the download is over; its result.
    bool WaitForDownload();
    // Opens a document or starts a program; true when it started.
    bool StartFile(const QString& fileName, const QString& parameters);
    QString PrivateTempFolder();

    QWidget* owner_;
    TUpdateCheck* check_;
    QString currentVersion_;
    bool uiOwnerFont_ = true;
    TWfiVersionFormat versionFormat_ = TWfiVersionFormat::wfivBuildNumber;
    QString lastError_;
    TWfiOptions options_{wfioDisplayUI, wfioDisplayReadMe, wfioRunUpdate, wfioExitDuringUpdate};
    QFont uiFont_;
    QString downloadedFile_;

    QPointer<QDialog> waitForm_;
    QPointer<TWebDlProgress> progressForm_;
    SaveDialog saveDialog_;
    std::function<void()> endProgram_;
    std::unique_ptr<QTemporaryDir> tempFolder_;
};

} // namespace quorbel
