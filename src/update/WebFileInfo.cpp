#include "WebFileInfo.h"

#include "BuildSettings.h"
#include "Dialogs.h"
#include "ErrorDispatch.h"
#include "HttpClient.h"
#include "Messages.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace quorbel {
namespace {

const QString kSaveFilter =
    QStringLiteral("Application (*.EXE)|*.EXE|Zipped File|*.ZIP|All Files (*.*)|*.*");

QString ApplicationTitle() {
    return QString::fromUtf8(build::ProductTitle);
}

void Exclaim(const QString& text, const QString& caption) {
    messages::Show({text, caption, messages::Icon::Exclamation, messages::Buttons::Ok});
}

bool Ask(const QString& text, const QString& caption) {
    return messages::Show({text, caption, messages::Icon::Question, messages::Buttons::YesNo}) ==
           messages::Answer::Yes;
}

std::int32_t Clamp32(qint64 value) {
    return static_cast<std::int32_t>(std::clamp<qint64>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The Please Wait window: only the end of its request closes it.
class TWaitForm : public TButtonClosedDialog {
public:
    TWaitForm() : TButtonClosedDialog(nullptr) {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The common Save dialog, with the filters given as "name|pattern|name|pattern...".
std::optional<SaveDialogAnswer> CommonSaveDialog(const SaveDialogRequest& request) {
    const QStringList parts = request.filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        if (const qsizetype bracket = name.indexOf(u'('); bracket > 0)
            name = name.left(bracket).trimmed();
        const QString pattern =
            parts[i + 1] == QStringLiteral("*.*") ? QStringLiteral("*") : parts[i + 1];
        filters << QStringLiteral("%1 (%2)").arg(name, pattern);
    }
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(0));
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveDialogAnswer{dialog.selectedFiles().constFirst(),
                            static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

std::unique_ptr<QDialog> BuildReadMeWindow(const QFont& font, const QByteArray& text) {
    auto window = std::make_unique<TButtonClosedDialog>(nullptr);
    window->setWindowTitle(QStringLiteral("Read Me"));
    window->setFont(font);
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                          : QSize(1024, 768);
    const int width = 4 * screen.width() / 5;
    const int height = 4 * screen.height() / 5;
    window->setFixedSize(width, height);

    auto* memo = new QPlainTextEdit(window.get());
    memo->setGeometry(10, 10, width - 25, height - 80);
    memo->setFont(font);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList lines;
    for (const std::string& line : SplitLines(std::string_view(text.constData(), text.size())))
        lines << QString::fromStdString(line);
    memo->setPlainText(lines.join(u'\n'));

    auto* ok = new QPushButton(QStringLiteral("&Ok"), window.get());
    ok->setGeometry(width / 2 - 34, height - 56, 68, 22);
    QObject::connect(ok, &QPushButton::clicked, window.get(), &QDialog::accept);
    CentreOnScreen(window.get(), nullptr);
    return window;
}

} // namespace

TWebDlProgress::TWebDlProgress(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

void TWebDlProgress::btnCancelClick() {
    cancelled_ = true;
    if (OnCancel)
        OnCancel();
}

void TWebDlProgress::keyPressEvent(QKeyEvent* event) {
    // Only the Cancel button or the end of the download closes the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TWebDlProgress::closeEvent(QCloseEvent* event) {
    event->ignore();
}

TWebFileInfo::TWebFileInfo(QWidget* owner)
    : QObject(owner), owner_(owner), timeoutMs_(THttpClient::kDefaultTimeoutMs),
      endProgram_([] { QCoreApplication::exit(0); }) {}

TWebFileInfo::~TWebFileInfo() {
    UnhookAppException();
    if (client_) {
        client_->Cancel();
        client_->SetRcvdStream(nullptr);
    }
}

void TWebFileInfo::setActive(bool active) {
    if (!active)
        active_ = false;
}

void TWebFileInfo::setHomeUrl(const QString& url) {
    if (!IsWebAddress(url.toStdString()))
        return;
    active_ = false;
    homeUrl_ = url;
}

QFont TWebFileInfo::uiFont() {
    if (uiOwnerFont_ && owner_)
        uiFont_ = owner_->font();
    return uiFont_;
}

void TWebFileInfo::setUiFont(const QFont& font) {
    uiFont_ = font;
    uiOwnerFont_ = false;
}

void TWebFileInfo::SetTimeout(int milliseconds) {
    timeoutMs_ = milliseconds;
    if (client_)
        client_->SetTimeout(milliseconds);
}

bool TWebFileInfo::IsNewerVersion() const {
    return quorbel::IsNewerVersion(currentVersion_.toStdString(), items_.ProductVersion,
                                   versionFormat_);
}

void TWebFileInfo::HookAppException() {
    if (hooked_)
        return;
    savedOnException_ = errors::CurrentHandler();
    errors::SetHandler([this](const std::exception_ptr& error) { AppException(error); });
    hooked_ = true;
}

void TWebFileInfo::UnhookAppException() {
    if (!hooked_)
        return;
    errors::SetHandler(savedOnException_);
    savedOnException_ = {};
    hooked_ = false;
}

void TWebFileInfo::AppException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const EHttpException& e) {
        lastError_ = QString::fromUtf8(e.what());
        for (QDialog* form :
             {static_cast<QDialog*>(waitForm_), static_cast<QDialog*>(progressForm_)})
            if (form) {
                form->done(QDialog::Rejected);
                form->deleteLater();
            }
        waitForm_ = nullptr;
        progressForm_ = nullptr;
        if (client_) {
            client_->SetRcvdStream(nullptr);
            client_->OnDocData = nullptr;
        }
        stream_.reset();
        UnhookAppException();
        Exclaim(
            QStringLiteral("Error retrieving update information.\rException: %1.").arg(lastError_),
            QStringLiteral("Exception"));
        return;
    } catch (...) {
    }
    if (savedOnException_)
        savedOnException_(error);
}

void TWebFileInfo::EnsureClient() {
    if (client_)
        return;
    client_ = THttpClient::Create(this);
    client_->SetTimeout(timeoutMs_);
    client_->OnRequestDone = [this](int error) {
        RequestDone(error);
    };
}

void TWebFileInfo::RequestDone(int error) {
    lastError_ = error != 0 ? client_->ReasonPhrase() : QString();
    if (waitForm_)
        waitForm_->done(QDialog::Accepted);
    if (progressForm_)
        progressForm_->done(progressForm_->Cancelled() ? QDialog::Rejected : QDialog::Accepted);
    if (loop_)
        loop_->quit();
}

void TWebFileInfo::WaitFor(QDialog* form) {
    if (form) {
        form->exec();
    } else {
        QEventLoop loop;
        loop_ = &loop;
        if (client_->Busy())
            loop.exec();
        loop_ = nullptr;
    }
    // The wait can end from outside (the program ending) before the request has.
    if (client_->Busy()) {
        client_->Cancel();
        lastError_ = client_->ReasonPhrase();
    }
}

QDialog* TWebFileInfo::CreateWaitForm(const QString& message) {
    auto* form = new TWaitForm;
    form->setWindowTitle(QStringLiteral("Please Wait"));
    // The window is 240 by 100 with its frame.
    form->setFixedSize(232, 73);
    form->setCursor(Qt::WaitCursor);
    form->setFont(uiFont_);
    auto* label = new QLabel(message, form);
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setGeometry(0, 27, 232, 23);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(uiFont_);
    CentreOnScreen(form, nullptr);
    return form;
}

void TWebFileInfo::DestroyWaitForm() {
    delete waitForm_;
    waitForm_ = nullptr;
}

bool TWebFileInfo::GetInfo() {
    return GetInfoAt(0);
}

bool TWebFileInfo::GetInfoAt(int redirects) {
    if (active_)
        return true;
    if (homeUrl_.isEmpty()) {
        Exclaim(QStringLiteral(
                    "Can not retrieve version information\rbecause no home url was provided."),
                QStringLiteral("Missing Home URL"));
        return false;
    }
    if (tags_.AllEmpty()) {
        Exclaim(QStringLiteral("Can not retrieve version information\rbecause no tag "
                               "information was provided."),
                QStringLiteral("Missing Tag Information"));
        return false;
    }
    HookAppException();
    EnsureClient();
    client_->Proxy = proxyHost_;
    client_->ProxyPort = proxyHost_.isEmpty() ? QStringLiteral("80") : QString::number(proxyPort_);

    auto* page = new QBuffer;
    page->open(QIODevice::WriteOnly);
    stream_.reset(page);
    client_->SetRcvdStream(page);
    client_->SetMaxBodySize(kMaxPageSize);
    lastError_.clear();
    client_->URL = items_.RedirectURL.empty() ? homeUrl_ : Text(items_.RedirectURL);
    client_->GetASync();

    if (!waitForm_ && !windowless_)
        waitForm_ = CreateWaitForm(QStringLiteral("Checking For Update..."));
    WaitFor(waitForm_);

    if (client_->StatusCode() > 200) {
        lastError_ = client_->ReasonPhrase();
        messages::Show({QString::number(client_->StatusCode()), ApplicationTitle(),
                        messages::Icon::None, messages::Buttons::Ok});
    }
    items_ = PageItems{};
    productDate_ = 0;
    downloadFileName_.clear();
    const QByteArray text = page->data();
    client_->SetRcvdStream(nullptr);
    stream_.reset();
    if (lastError_.isEmpty()) {
        try {
            ParseInfoPage(SplitLines(std::string_view(text.constData(), text.size())), tags_,
                          items_);
            if (!items_.ProductDateStr.empty() && dateFormat_ == TWfiDateFormat::wfidDFSDate)
                productDate_ = ParseProductDate(items_.ProductDateStr);
        } catch (...) {
            DestroyWaitForm();
            throw;
        }
        downloadFileName_ =
            Text(SafeFileName(DownloadFileNameOf(items_.DownloadURL)).value_or(std::string()));
    }

    if (!items_.RedirectURL.empty()) {
        QString refused;
        if (redirects >= kMaxPageRedirects)
            refused = QStringLiteral("The information page was redirected more than %1 times")
                          .arg(kMaxPageRedirects);
        else if (!IsWebAddress(items_.RedirectURL))
            refused = QStringLiteral("The information page redirects to %1, which is not an "
                                     "http:// or https:// address")
                          .arg(Text(items_.RedirectURL));
        if (refused.isEmpty()) {
            active_ = GetInfoAt(redirects + 1);
            return active_;
        }
        lastError_ = refused;
        items_ = PageItems{};
        productDate_ = 0;
        downloadFileName_.clear();
    }
    DestroyWaitForm();
    active_ = lastError_.isEmpty();
    return active_;
}

bool TWebFileInfo::Execute() {
    if (!GetInfo()) {
        Exclaim(
            lastError_.isEmpty()
                ? QStringLiteral("Could not retrieve version information from the Internet.\rError "
                                 "unknown.")
                : QStringLiteral("Could not retrieve version information from the "
                                 "Internet.\rError: \"%1.\"")
                      .arg(lastError_),
            QStringLiteral("Connection Error"));
        return false;
    }
    if (!IsNewerVersion()) {
        messages::Show({QStringLiteral("There is no update available."),
                        QStringLiteral("No Update Found"), messages::Icon::Information,
                        messages::Buttons::Ok});
        return false;
    }
    if (options_.Has(wfioDisplayReadMe))
        ShowReadMe(true);
    if (!Ask(QStringLiteral("Current version is %1.\rVersion %2 is available.")
                     .arg(currentVersion_, productVersion()) +
                 QStringLiteral("\r") + QStringLiteral("Download the update?"),
             QStringLiteral("Update Available")))
        return false;

    const SaveDialog& dialog = saveDialog_ ? saveDialog_ : SaveDialog(CommonSaveDialog);
    const std::optional<SaveDialogAnswer> answer = dialog({kSaveFilter, downloadFileName_});
    if (!answer || answer->fileName.isEmpty())
        return false;
    const QString fileName = QString::fromStdString(
        WithFilterExtension(answer->fileName.toStdString(), answer->filterIndex));

    if (!DownloadUpdate(fileName)) {
        Exclaim(lastError_.isEmpty()
                    ? QStringLiteral("Error occurred while downloading update.\rError unknown.")
                    : QStringLiteral("Error occurred while downloading update.\rError: \"%1.\"")
                          .arg(lastError_),
                QStringLiteral("Download Error"));
        return false;
    }
    if (!VerifyDownload()) {
        QFile::remove(downloadedFile_);
        Exclaim(QStringLiteral("The downloaded file does not match its published checksum. It "
                               "has not been started."),
                QStringLiteral("Download Error"));
        return false;
    }
    if (!options_.Has(wfioRunUpdate))
        return true;

    const bool exitAfter = options_.Has(wfioExitDuringUpdate);
    QString question = QStringLiteral("Do you want to install the update now?");
    if (exitAfter)
        question += QStringLiteral("\rThis will close %1.").arg(ApplicationTitle());
    if (productSha256().isEmpty())
        question += QStringLiteral("\rThe downloaded file could not be verified.");
    if (!Ask(question, QStringLiteral("Install Update")))
        return true;

    if (StartFile(downloadedFile_, runParams())) {
        if (exitAfter && endProgram_)
            endProgram_();
        return true;
    }
    Exclaim(QStringLiteral("Can not start program."), QStringLiteral("Error"));
    return true;
}

bool TWebFileInfo::ShowReadMe(bool ask) {
    if (!active_ && !GetInfo())
        return false;
    if (productReadMe().isEmpty() && productReadMeExt().isEmpty())
        return false;
    if (ask &&
        !Ask(QStringLiteral("Current version is %1.\rVersion %2 is available.")
                     .arg(currentVersion_, productVersion()) +
                 QStringLiteral("\r") + QStringLiteral("Would you like to view the ReadMe file?"),
             QStringLiteral("Update Available")))
        return false;

    if (!productReadMeExt().isEmpty()) {
        const std::optional<std::string> name =
            SafeFileName(DownloadFileNameOf(items_.ProductReadMeExt));
        const QString folder = PrivateTempFolder();
        if (name && !folder.isEmpty()) {
            const QString target = folder + Text(*name);
            if (DownloadFile(productReadMeExt(), target, QStringLiteral("Downloading ReadMe")) &&
                QDesktopServices::openUrl(QUrl::fromLocalFile(target)))
                return true;
        }
        Exclaim(QStringLiteral("Can not start program."), QStringLiteral("Error"));
    }
    if (!productReadMe().isEmpty())
        if (const std::unique_ptr<QDialog> window = RetrieveReadMe())
            window->exec();
    return true;
}

std::unique_ptr<QDialog> TWebFileInfo::RetrieveReadMe() {
    EnsureClient();
    auto* text = new QBuffer;
    text->open(QIODevice::WriteOnly);
    stream_.reset(text);
    client_->SetRcvdStream(text);
    client_->SetMaxBodySize(kMaxReadMeSize);
    lastError_.clear();
    client_->URL = productReadMe();
    client_->GetASync();

    if (!windowless_)
        waitForm_ = CreateWaitForm(QStringLiteral("Retrieving ReadMe..."));
    WaitFor(waitForm_);

    std::unique_ptr<QDialog> window;
    if (client_->StatusCode() <= 200)
        window = BuildReadMeWindow(uiFont_, text->data());
    else
        lastError_ = client_->ReasonPhrase();
    client_->SetRcvdStream(nullptr);
    stream_.reset();
    DestroyWaitForm();
    return window;
}

bool TWebFileInfo::DownloadUpdate(const QString& path) {
    if (!active_ && !GetInfo())
        return false;
    if (path.endsWith(u'/')) {
        if (downloadFileName_.isEmpty()) {
            lastError_ = QStringLiteral("The download address names no file");
            return false;
        }
        downloadedFile_ = path + downloadFileName_;
    } else {
        downloadedFile_ = path;
    }
    return DownloadFile(downloadUrl(), downloadedFile_, QStringLiteral("Downloading Update"));
}

bool TWebFileInfo::DownloadFile(const QString& url, const QString& fileName,
                                const QString& caption) {
    lastError_.clear();
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFileError("Cannot create file " + fileName.toStdString());
    EnsureClient();
    client_->SetRcvdStream(file.get());
    stream_ = std::move(file);
    client_->SetMaxBodySize(0);
    client_->OnDocData = [this] {
        DocData();
    };
    client_->URL = url;
    client_->GetASync();

    if (!windowless_) {
        progressForm_ = CreateProgressForm();
        progressForm_->lblDownloading->setText(caption);
    }
    WaitFor(progressForm_);

    const bool ok = client_->StatusCode() <= 200;
    if (!ok)
        lastError_ = client_->ReasonPhrase();
    client_->OnDocData = nullptr;
    client_->SetRcvdStream(nullptr);
    stream_.reset();
    delete progressForm_;
    progressForm_ = nullptr;
    return ok;
}

TWebDlProgress* TWebFileInfo::CreateProgressForm() {
    auto* form = new TWebDlProgress;
    form->setWindowTitle(QStringLiteral("Download Progress"));
    form->setFixedSize(272, 123);
    form->setCursor(Qt::WaitCursor);
    form->setFont(uiFont_);

    form->lblDownloading = new QLabel(form);
    form->lblDownloading->setGeometry(2, 10, 268, 18);
    form->lblDownloading->setAlignment(Qt::AlignCenter);
    form->lblProgress = new QLabel(form);
    form->lblProgress->setGeometry(2, 60, 268, 22);
    form->lblProgress->setAlignment(Qt::AlignCenter);
    form->pbarProgress = new QProgressBar(form);
    form->pbarProgress->setGeometry(36, 40, 200, 14);
    form->pbarProgress->setRange(0, 100);
    form->pbarProgress->setValue(0);
    form->pbarProgress->setTextVisible(false);
    form->btnCancel = new QPushButton(QStringLiteral("&Cancel"), form);
    form->btnCancel->setGeometry(102, 94, 68, 22);
    form->btnCancel->setCursor(Qt::ArrowCursor);
    QWidget::setTabOrder(form->pbarProgress, form->btnCancel);
    connect(form->btnCancel, &QPushButton::clicked, form, &TWebDlProgress::btnCancelClick);
    form->OnCancel = [this] {
        client_->Abort();
    };
    CentreOnScreen(form, nullptr);
    return form;
}

void TWebFileInfo::DocData() {
    DoDownloadProgress(Clamp32(client_->RcvdCount()), Clamp32(client_->ContentLength()));
}

void TWebFileInfo::DoDownloadProgress(std::int32_t received, std::int32_t size) {
    ShowProgress(received, size);
    if (OnDownloadProgress)
        OnDownloadProgress(this, received, size);
}

void TWebFileInfo::ShowProgress(std::int32_t received, std::int32_t size) {
    if (!progressForm_ || progressForm_->Cancelled())
        return;
    progressForm_->lblProgress->setText(
        QStringLiteral("%1 of %2 bytes received.")
            .arg(Text(FormatThousands(received)), Text(FormatThousands(size))));
    if (const std::optional<int> percent = ProgressPercent(received, size))
        if (progressForm_->pbarProgress->value() < *percent)
            progressForm_->pbarProgress->setValue(std::min(*percent, 100));
}

bool TWebFileInfo::VerifyDownload() {
    const QByteArray expected = productSha256().trimmed().toLower().toLatin1();
    if (expected.isEmpty())
        return true;
    QFile file(downloadedFile_);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex() == expected;
}

bool TWebFileInfo::StartFile(const QString& fileName, const QString& parameters) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    file.close();
    if (!head.startsWith("\x7f"
                         "ELF") &&
        !head.startsWith("#!"))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    // A program: executable for its owner only, started directly, never through a shell.
    file.setPermissions((file.permissions() & ~(QFile::ExeGroup | QFile::ExeOther)) |
                        QFile::ExeOwner | QFile::ExeUser);
    return QProcess::startDetached(QFileInfo(fileName).absoluteFilePath(),
                                   QProcess::splitCommand(parameters));
}

QString TWebFileInfo::PrivateTempFolder() {
    // A folder of our own, so that nobody else's file or link can wait under the name.
    if (!tempFolder_) {
        tempFolder_ = std::make_unique<QTemporaryDir>();
        if (!tempFolder_->isValid()) {
            tempFolder_.reset();
            return {};
        }
    }
    return tempFolder_->path() + u'/';
}

} // namespace quorbel
