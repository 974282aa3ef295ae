/*
 * Ties a window's loan terms to a file on disk through two callbacks: shown_ reads the terms from
 * the window and show_ puts a loan in it. Changes are found by comparing what shown_ gives now
 * with saved_, the terms taken at the last open, save or New. New and the Open without a file name
 * first ask MayDiscard; the Open that takes a file name does not, so its other callers must ask
 * themselves. A successful open or save also updates the recent list in the settings file and the
 * title.
 */
#include "LoanDocument.h"

#include "BuildSettings.h"
#include "Exceptions.h"
#include "IniFile.h"
#include "Messages.h"
#include "SaveFolder.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace quorbel {
namespace {

constexpr const char* kRecentSection = "RecentFiles";
constexpr int kRecentCount = 4;

// Keys count from 1: index 0 gives File1 and index 3 gives File4.
std::string RecentKey(int index) {
    return "File" + std::to_string(index + 1);
}

QString Filter() {
    return LoanDocument::tr("Quorbel loans (*.quorbel);;All files (*)");
}

} // namespace

LoanDocument::LoanDocument(QWidget* window, std::filesystem::path settings,
                           std::function<Terms()> shown, std::function<void(const LoanFile&)> show)
    : QObject(window), window_(window), settings_(std::move(settings)), shown_(std::move(shown)),
      show_(std::move(show)) {}

// A window without a file counts as unmodified, so MayDiscard then lets its terms go without a
// question.
bool LoanDocument::Modified() const {
    return !fileName_.isEmpty() && shown_() != saved_;
}

void LoanDocument::Refresh() {
    const QString product = QString::fromUtf8(build::ProductTitle);
    if (fileName_.isEmpty()) {
        window_->setWindowTitle(product);
        return;
    }
    // Qt shows the [*] as an asterisk while setWindowModified is true and hides it otherwise.
    window_->setWindowTitle(QFileInfo(fileName_).fileName() + QStringLiteral("[*] - ") + product);
    window_->setWindowModified(Modified());
}

bool LoanDocument::MayDiscard() {
    if (!Modified())
        return true;
    const messages::Answer answer =
        messages::Show({tr("The loan in %1 has changed.\nDo you want to save the changes?")
                            .arg(QDir::toNativeSeparators(fileName_)),
                        QString::fromUtf8(build::ProductTitle), messages::Icon::Question,
                        messages::Buttons::YesNoCancel});
    if (answer == messages::Answer::Cancel)
        return false;
    // No goes on without writing. After Yes a failed save gives false, so the caller stops and the
    // terms stay in the window.
    return answer == messages::Answer::No || Save();
}

void LoanDocument::New() {
    if (!MayDiscard())
        return;
    fileName_.clear();
    file_ = LoanFile{};
    show_(file_);
    // Read back from the window instead of taken from file_, so that a value the window shows
    // differently does not count as a change.
    saved_ = shown_();
    Refresh();
}

void LoanDocument::Open() {
    if (!MayDiscard())
        return;
    const QString fileName = QFileDialog::getOpenFileName(
        window_, tr("Open Loan"), SaveFolder(QStringLiteral("quorbel")), Filter());
    if (!fileName.isEmpty())
        Open(fileName);
}

bool LoanDocument::Open(const QString& fileName) {
    LoanFile file;
    try {
        // Reading into a local leaves file_, fileName_ and the window as they were when this
        // throws.
        file = ReadLoanFile(fileName.toStdString());
    } catch (const ELoanFileError& e) {
        messages::Show({QString::fromStdString(e.Message()), QString::fromUtf8(build::ProductTitle),
                        messages::Icon::Stop, messages::Buttons::Ok});
        return false;
    }
    file_ = std::move(file);
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    show_(file_);
    saved_ = shown_();
    Remember(fileName_);
    Refresh();
    return true;
}

bool LoanDocument::Save() {
    return fileName_.isEmpty() ? SaveAs() : WriteTo(fileName_);
}

bool LoanDocument::SaveAs() {
    const QString start =
        fileName_.isEmpty()
            ? QDir(SaveFolder(QStringLiteral("quorbel"))).filePath(tr("loan.quorbel"))
            : fileName_;
    QString fileName = QFileDialog::getSaveFileName(window_, tr("Save Loan As"), start, Filter());
    if (fileName.isEmpty())
        return false;
    // A typed "house" becomes "house.quorbel", but "house.v2" already has the suffix "v2" and
    // stays as typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".quorbel");
    return WriteTo(fileName);
}

bool LoanDocument::WriteTo(const QString& fileName) {
    // Starts from the loaded loan so that entries the window does not show survive, and works on a
    // copy so that a failed write leaves file_ unchanged.
    LoanFile file = file_;
    const Terms terms = shown_();
    for (const auto& [key, value] : terms)
        file.Set(key, value);
    // completeBaseName drops only the last suffix: "my.home.quorbel" names the loan "my.home".
    if (file.name.empty())
        file.name = QFileInfo(fileName).completeBaseName().toStdString();
    const std::string text = LoanFileText(file);
    QString reason;
    if (!WholeFile::Write(
            fileName, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), reason)) {
        messages::ShowInformation(tr("The loan could not be saved in %1:\n%2")
                                      .arg(QDir::toNativeSeparators(fileName), reason));
        return false;
    }
    file_ = std::move(file);
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    saved_ = terms;
    RememberSaveFolder(QStringLiteral("quorbel"), fileName_);
    Remember(fileName_);
    Refresh();
    return true;
}

QStringList LoanDocument::RecentFiles() const {
    QStringList files;
    try {
        const IniFile ini(settings_);
        // Missing and empty entries are skipped, so the list has no gaps and can be shorter than
        // kRecentCount.
        for (int i = 0; i < kRecentCount; ++i)
            if (const auto value = ini.ReadValue(kRecentSection, RecentKey(i));
                value && !value->empty())
                files.append(QString::fromStdString(*value));
    } catch (const std::exception&) {
        // Settings that cannot be read leave the list empty.
    }
    return files;
}

void LoanDocument::Remember(const QString& fileName) {
    std::vector<std::string> recent;
    for (const QString& file : RecentFiles())
        recent.push_back(file.toStdString());
    recent = WithRecentFile(recent, fileName.toStdString(), kRecentCount);
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < recent.size(); ++i)
        keys.push_back(RecentKey(static_cast<int>(i)));
    std::vector<IniFile::Entry> entries;
    for (std::size_t i = 0; i < recent.size(); ++i)
        entries.emplace_back(keys[i], recent[i]);
    try {
        IniFile(settings_).WriteStrings(kRecentSection, entries);
    } catch (const std::exception&) {
        // The list is a convenience: a settings file that cannot be written loses only it.
    }
    emit recentFilesChanged();
}

} // namespace quorbel
