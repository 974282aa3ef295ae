#include "WebFileInfo.h"

#include "BuildSettings.h"
#include "HttpClient.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace quorbel {
namespace {

QString ApplicationTitle() {
    return QString::fromUtf8(build::ProductTitle);
}

void Exclaim(const QString& text, const QString& caption) {
    messages::Show({text, caption, messages::Icon::Exclamation, messages::Buttons::Ok});
}

// Anything but Yes counts as a refusal, including whatever a closed box returns.
bool Ask(const QString& text, const QString& caption) {
    return messages::Show({text, caption, messages::Icon::Question, messages::Buttons::YesNo}) ==
           messages::Answer::Yes;
}

// The progress window and callback take 32-bit counts. A size of 3,000,000,000 becomes
// 2,147,483,647 instead of wrapping to a negative number, and -1 for an unknown size passes
// unchanged.
std::int32_t Clamp32(qint64 value) {
    return static_cast<std::int32_t>(std::clamp<qint64>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// check_ is a child of this object, and this object a child of owner, so Qt deletes both. The
// default way to end the program is to leave the event loop with code 0.
TWebFileInfo::TWebFileInfo(QWidget* owner)
    : QObject(owner), owner_(owner), check_(new TUpdateCheck(this)),
      endProgram_([] { QCoreApplication::exit(0); }) {
    connect(check_, &TUpdateCheck::Progress, this, [this](qint64 received, qint64 size) {
        const std::int32_t r = Clamp32(received);
        const std::int32_t s = Clamp32(size);
        // Null while a request runs behind the plain wait window, or once WaitForDownload has
        // deleted the progress window.
        if (progressForm_)
            progressForm_->ShowProgress(r, s);
        if (OnDownloadProgress)
            OnDownloadProgress(this, r, s);
    });
}

// check_ is deleted only in the QObject destructor, after this class's own members are gone, so it
// is stopped while they still exist.
TWebFileInfo::~TWebFileInfo() {
    check_->Stop();
}

// Only switching off acts, by dropping the loaded information. Loading it is the job of GetInfo.
void TWebFileInfo::setActive(bool active) {
    if (!active)
        check_->Forget();
}

// An address that IsWebAddress refuses changes nothing. An accepted one first drops the loaded
// information, which came from the former address and would otherwise make GetInfo return early.
void TWebFileInfo::setHomeUrl(const QString& url) {
    if (!IsWebAddress(url.toStdString()))
        return;
    check_->Forget();
    check_->settings.homeUrl = url;
}

// While the owner's font is in use, each call copies it again and so follows later changes.
// setUiFont switches that off.
QFont TWebFileInfo::uiFont() {
    if (uiOwnerFont_ && owner_)
        uiFont_ = owner_->font();
    return uiFont_;
}

void TWebFileInfo::setUiFont(const QFont& font) {
    uiFont_ = font;
    uiOwnerFont_ = false;
}

// The namespace is spelled out because this method hides the free function of the same name.
bool TWebFileInfo::IsNewerVersion() const {
    return quorbel::IsNewerVersion(currentVersion_.toStdString(), Items().ProductVersion,
                                   versionFormat_);
}

// Blocks until check_ reports Finished, in the form's modal loop or in a bare event loop when form
// is null. The request must already be started, and the form must stay alive until this returns.
// The caller deletes it.
bool TWebFileInfo::WaitFor(QDialog* form) {
    bool ok = false;
    bool over = false;
    QEventLoop loop;
    const QMetaObject::Connection finished =
        connect(check_, &TUpdateCheck::Finished, this, [&](bool result) {
            ok = result;
            over = true;
            if (form)
                form->done(QDialog::Accepted);
            loop.quit();
        });
    // A request that is no longer busy will send no Finished signal, so waiting would hang. It
    // then falls through with over still false and counts as failed.
    if (check_->Busy()) {
        if (form)
            form->exec();
        else
            loop.exec();
    }
    // The handler writes to locals by reference, so it must be gone before they are. Disconnecting
    // ahead of Stop also keeps a late signal from changing the result.
    disconnect(finished);
    // The wait can end from outside (the program ending) before the request has.
    if (!over) {
        check_->Stop();
        ok = false;
    }
    lastError_ = ok ? QString() : check_->LastError();
    return ok;
}

// Cancel only passes the wish on to check_; the window stays until WaitFor sees Finished. The
// caller owns the form.
QDialog* TWebFileInfo::CreateWaitForm(const QString& message) {
    auto* form = new TWaitForm(message, uiFont_);
    form->OnCancel = [this] {
        check_->Cancel();
    };
    return form;
}

// Setting null matters as much as deleting: GetInfo creates a window only when the pointer is
// null.
void TWebFileInfo::DestroyWaitForm() {
    delete waitForm_;
    waitForm_ = nullptr;
}

bool TWebFileInfo::GetInfo() {
    if (check_->Active())
        return true;
    if (homeUrl().isEmpty()) {
        Exclaim(QCoreApplication::translate(
                    "WebFileInfo",
                    "Can not retrieve version information\rbecause no home url was provided."),
                QCoreApplication::translate("WebFileInfo", "Missing Home URL"));
        return false;
    }
    if (InfoTags().AllEmpty()) {
        Exclaim(QCoreApplication::translate("WebFileInfo",
                                            "Can not retrieve version information\rbecause no tag "
                                            "information was provided."),
                QCoreApplication::translate("WebFileInfo", "Missing Tag Information"));
        return false;
    }
    lastError_.clear();
    check_->StartInfo();
    if (!waitForm_)
        waitForm_ =
            CreateWaitForm(QCoreApplication::translate("WebFileInfo", "Checking For Update..."));
    const bool ok = WaitFor(waitForm_);
    DestroyWaitForm();
    if (!ok && !check_->Cancelled() && check_->FailedStatus() > 200) {
        // What failed, and where: the server's answer, or why none came.
        const QString address = Escaped(homeUrl());
        const QString text =
            check_->FailedStatus() == THttpClient::kClientFailure
                ? QCoreApplication::translate("WebFileInfo",
                                              "The update information could not be read from "
                                              "%1:\n%2.")
                      .arg(address, lastError_)
                : QCoreApplication::translate("WebFileInfo",
                                              "The update information could not be read from "
                                              "%1:\nthe server answered %2 %3.")
                      .arg(address, QString::number(check_->FailedStatus()), lastError_);
        messages::Show({text, ApplicationTitle(), messages::Icon::None, messages::Buttons::Ok});
    }
    return ok;
}

// True means the update was downloaded and saved, even if the user then declines to install it or
// it cannot be started. Every earlier end, whether failure, refusal or no newer version, gives
// false.
bool TWebFileInfo::Execute() {
    if (!GetInfo()) {
        if (check_->Cancelled())
            return false;
        Exclaim(lastError_.isEmpty()
                    ? QCoreApplication::translate(
                          "WebFileInfo",
                          "Could not retrieve version information from the Internet.\rError "
                          "unknown.")
                    : QCoreApplication::translate("WebFileInfo",
                                                  "Could not retrieve version information from the "
                                                  "Internet.\rError: \"%1.\"")
                          .arg(lastError_),
                QCoreApplication::translate("WebFileInfo", "Connection Error"));
        return false;
    }
    if (!IsNewerVersion()) {
        messages::Show({QCoreApplication::translate("WebFileInfo", "There is no update available."),
                        QCoreApplication::translate("WebFileInfo", "No Update Found"),
                        messages::Icon::Information, messages::Buttons::Ok});
        return false;
    }
    // The result is ignored on purpose: declining or failing to see the read-me does not stop the
    // update.
    if (options_.Has(wfioDisplayReadMe))
        ShowReadMe(true);
    if (!Ask(QCoreApplication::translate("WebFileInfo",
                                         "Current version is %1.\rVersion %2 is available.")
                     .arg(currentVersion_, Escaped(productVersion())) +
                 QStringLiteral("\r") +
                 QCoreApplication::translate("WebFileInfo", "Download the update?"),
             QCoreApplication::translate("WebFileInfo", "Update Available")))
        return false;

    const QString suggested = check_->DownloadFileName();
    // There are two filters when the suggested name has an extension and one when it has not. The
    // size test below relies on this: with one filter, position 1 means all files, so an empty
    // extension is passed.
    const QStringList filters = SaveFilters(suggested);
    // Either branch yields a temporary copy, which the const reference keeps alive until Execute
    // returns.
    const SaveDialog& dialog = saveDialog_ ? saveDialog_ : SaveDialog(CommonSaveDialog);
    const std::optional<SaveDialogAnswer> answer = dialog({filters, suggested});
    if (!answer || answer->fileName.isEmpty())
        return false;
    // The file's own extension, when its filter was kept and the name has none.
    const QString fileName = QString::fromStdString(WithFilterExtension(
        answer->fileName.toStdString(),
        filters.size() > 1 ? ExtensionOf(suggested.toStdString()) : "", answer->filterIndex));

    if (!DownloadUpdate(fileName)) {
        if (check_->Cancelled())
            return false;
        if (check_->ChecksumFailed())
            Exclaim(QCoreApplication::translate(
                        "WebFileInfo", "The downloaded file does not match its published checksum. "
                                       "It has not been started."),
                    QCoreApplication::translate("WebFileInfo", "Download Error"));
        else
            Exclaim(
                lastError_.isEmpty()
                    ? QCoreApplication::translate(
                          "WebFileInfo", "Error occurred while downloading update.\rError unknown.")
                    : QCoreApplication::translate(
                          "WebFileInfo", "Error occurred while downloading update.\rError: \"%1.\"")
                          .arg(lastError_),
                QCoreApplication::translate("WebFileInfo", "Download Error"));
        return false;
    }
    if (!options_.Has(wfioRunUpdate))
        return true;

    // Read once, before the question opens, so that what the user is told and what happens
    // afterwards agree.
    const bool exitAfter = options_.Has(wfioExitDuringUpdate);
    QString question =
        QCoreApplication::translate("WebFileInfo", "Do you want to install the update now?");
    if (exitAfter)
        question += QCoreApplication::translate("WebFileInfo", "\rThis will close %1.")
                        .arg(ApplicationTitle());
    // With no published checksum, DownloadUpdate had nothing to compare the file with, and the
    // user learns this before deciding.
    if (productSha256().isEmpty())
        question += QCoreApplication::translate("WebFileInfo",
                                                "\rThe downloaded file could not be verified.");
    if (!Ask(question, QCoreApplication::translate("WebFileInfo", "Install Update")))
        return true;

    // The file is started before the program ends, so a failed start leaves the program running
    // and able to show the error. endProgram_ may be empty.
    if (StartFile(downloadedFile_, runParams())) {
        if (exitAfter && endProgram_)
            endProgram_();
        return true;
    }
    Exclaim(QCoreApplication::translate("WebFileInfo", "Can not start program."),
            QCoreApplication::translate("WebFileInfo", "Error"));
    return true;
}

// Tries the read-me file first and the plain text second. False means no information, no read-me
// or a refusal; true means an attempt was made, even if it ended in an error box.
bool TWebFileInfo::ShowReadMe(bool ask) {
    if (!active() && !GetInfo())
        return false;
    if (productReadMe().isEmpty() && productReadMeExt().isEmpty())
        return false;
    if (ask && !Ask(QCoreApplication::translate("WebFileInfo",
                                                "Current version is %1.\rVersion %2 is available.")
                            .arg(currentVersion_, Escaped(productVersion())) +
                        QStringLiteral("\r") +
                        QCoreApplication::translate("WebFileInfo",
                                                    "Would you like to view the ReadMe file?"),
                    QCoreApplication::translate("WebFileInfo", "Update Available")))
        return false;

    if (!productReadMeExt().isEmpty()) {
        const std::optional<std::string> name =
            SafeFileName(DownloadFileNameOf(Items().ProductReadMeExt));
        const QString folder = PrivateTempFolder();
        // Without an acceptable file name or a private folder nothing is downloaded, and control
        // drops to the error message.
        if (name && !folder.isEmpty()) {
            const QString target = folder + FromUtf8(*name);
            // The file is opened only after its download has succeeded.
            if (DownloadFile(productReadMeExt(), target,
                             QCoreApplication::translate("WebFileInfo", "Downloading ReadMe")) &&
                QDesktopServices::openUrl(QUrl::fromLocalFile(target)))
                return true;
        }
        // However the attempt ended, control goes on to the plain read-me below, if one is listed.
        if (!check_->Cancelled())
            Exclaim(QCoreApplication::translate("WebFileInfo", "Can not start program."),
                    QCoreApplication::translate("WebFileInfo", "Error"));
    }
    if (!productReadMe().isEmpty()) {
        // The window is destroyed when this statement ends, after exec() has returned.
        if (const std::unique_ptr<QDialog> window = RetrieveReadMe())
            window->exec();
        else if (!check_->Cancelled())
            Exclaim(QCoreApplication::translate("WebFileInfo",
                                                "The ReadMe file could not be retrieved: %1.")
                        .arg(lastError_),
                    QCoreApplication::translate("WebFileInfo", "Read Me"));
    }
    return true;
}

// Returns the window unshown, or null with the reason in lastError_.
std::unique_ptr<QDialog> TWebFileInfo::RetrieveReadMe() {
    lastError_.clear();
    check_->StartReadMe();
    waitForm_ = CreateWaitForm(QCoreApplication::translate("WebFileInfo", "Retrieving ReadMe..."));
    const bool ok = WaitFor(waitForm_);
    DestroyWaitForm();
    if (!ok)
        return nullptr;
    return BuildReadMeWindow(uiFont_, check_->ReadMe());
}

bool TWebFileInfo::DownloadUpdate(const QString& path) {
    if (!active() && !GetInfo())
        return false;
    // A path ending in a slash is a folder: /tmp/ with the download name setup.bin gives
    // /tmp/setup.bin. Any other path is taken as the file itself. Execute later starts what is
    // stored in downloadedFile_.
    if (path.endsWith(u'/')) {
        if (check_->DownloadFileName().isEmpty()) {
            lastError_ =
                QCoreApplication::translate("WebFileInfo", "The download address names no file");
            return false;
        }
        downloadedFile_ = path + check_->DownloadFileName();
    } else {
        downloadedFile_ = path;
    }
    lastError_.clear();
    check_->StartDownload(downloadUrl(), downloadedFile_, productSha256());
    progressForm_ = new TWebDlProgress(
        QCoreApplication::translate("WebFileInfo", "Downloading Update"), uiFont_);
    return WaitForDownload();
}

// Passes an empty checksum and leaves downloadedFile_ alone, so fetching a read-me cannot replace
// the file that Execute will start.
bool TWebFileInfo::DownloadFile(const QString& url, const QString& fileName,
                                const QString& caption) {
    lastError_.clear();
    check_->StartDownload(url, fileName, QString());
    progressForm_ = new TWebDlProgress(caption, uiFont_);
    return WaitForDownload();
}

// Needs a started download and a progressForm_ already created. It deletes the window and clears
// the pointer, after which progress reports skip it.
bool TWebFileInfo::WaitForDownload() {
    progressForm_->OnCancel = [this] {
        check_->Cancel();
    };
    const bool ok = WaitFor(progressForm_);
    delete progressForm_;
    progressForm_ = nullptr;
    return ok;
}

// Decides by content, not by name. A file beginning with neither the ELF mark nor #! goes to the
// desktop's handler, and parameters are then unused.
bool TWebFileInfo::StartFile(const QString& fileName, const QString& parameters) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    file.close();
    // The literal is split because a hex escape takes every hex digit that follows, so the E would
    // become part of it.
    if (!head.startsWith("\x7f"
                         "ELF") &&
        !head.startsWith("#!"))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    // A program: executable for its owner only, started directly, never through a shell.
    file.setPermissions((file.permissions() & ~(QFile::ExeGroup | QFile::ExeOther)) |
                        QFile::ExeOwner | QFile::ExeUser);
    // splitCommand honours double quotes: -a "b c" becomes two arguments, -a and b c. Detached,
    // the program outlives this one. True says that it started, not that it succeeded.
    return QProcess::startDetached(QFileInfo(fileName).absoluteFilePath(),
                                   QProcess::splitCommand(parameters));
}

// Returns the path with a trailing slash, ready for a name to be appended, or an empty string on
// failure. The folder is made on first use and kept, because another program may still be reading
// a file in it; QTemporaryDir removes it when this object is destroyed.
QString TWebFileInfo::PrivateTempFolder() {
    // A folder of our own, so that nobody else's file or link can wait under the name.
    if (!tempFolder_) {
        tempFolder_ = std::make_unique<QTemporaryDir>();
        if (!tempFolder_->isValid()) {
            // Dropping the failed folder lets the next call try again.
            tempFolder_.reset();
            return {};
        }
    }
    return tempFolder_->path() + u'/';
}

} // namespace quorbel
