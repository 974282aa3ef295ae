#pragma once
#include <QDialog>
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

// The small windows of the update check: Please Wait, Download Progress, Read Me, and the
// Save dialog's questions. They show what the check reports and hand back the user's Cancel;
// the check itself knows nothing of them.
namespace quorbel {

// Please Wait: a message and a Cancel button; Cancel, Escape and Close all run OnCancel,
// and only the end of the request closes the window.
class TWaitForm : public QDialog {
    Q_OBJECT
public:
    TWaitForm(const QString& message, const QFont& font);
    std::function<void()> OnCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Cancel();
};

// The Download Progress window. Its widgets keep the object names lblDownloading,
// lblProgress, pbarProgress and btnCancel.
class TWebDlProgress : public QDialog {
    Q_OBJECT
public:
    TWebDlProgress(const QString& caption, const QFont& font);

    bool Cancelled() const { return cancelled_; }
    // Run by the Cancel button and by Escape or Close: stops the download.
    void btnCancelClick();
    std::function<void()> OnCancel;
    // The bytes received of the announced size (-1 when none); nothing once cancelled.
    void ShowProgress(std::int32_t received, std::int32_t size);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblDownloading;
    QLabel* lblProgress;
    QProgressBar* pbarProgress;
    QPushButton* btnCancel;
    bool cancelled_ = false;
};

// The Read Me window over the text of a plain read-me.
std::unique_ptr<QDialog> BuildReadMeWindow(const QFont& font, const QByteArray& text);

// What the Save dialog is asked and what it answers; filterIndex counts from 1.
struct SaveDialogRequest {
    QStringList filters;
    QString fileName;
};
struct SaveDialogAnswer {
    QString fileName;
    int filterIndex = 1;
};
using SaveDialog = std::function<std::optional<SaveDialogAnswer>(const SaveDialogRequest&)>;

// The filters for a file of this name: its own extension first, then all files.
QStringList SaveFilters(const QString& fileName);

// The desktop's Save dialog, asking before it replaces a file.
std::optional<SaveDialogAnswer> CommonSaveDialog(const SaveDialogRequest& request);

} // namespace quorbel
