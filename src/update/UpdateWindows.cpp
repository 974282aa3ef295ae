/*
 * Builds the windows a user meets while an update is fetched, and runs the Save dialog. The two
 * waiting windows do not end the work themselves: a click, Escape or a close request becomes a
 * call of OnCancel, and the window stays up until its owner takes it down. Progress flows the
 * other way, from the owner into ShowProgress. The read-me window is sized from its text and
 * closes by its own button.
 */
#include "UpdateWindows.h"

#include "Dialogs.h"
#include "RegionalState.h"
#include "TextConvert.h"
#include "UpdatePage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace quorbel {
namespace {

// The Read Me window takes its width from the widest of the first lines; a long text is
// wide all through.
constexpr int kMeasuredReadMeLines = 500;

// The caption is measured without its ampersand, which marks the shortcut and is not drawn. A
// caption 75 pixels wide in a 68 pixel box gives wider = 75 + 12 - 68 = 19: the left edge moves
// out by 9, the right by 10. Set the form's font before the call, since the button inherits it and
// is measured with it.
QPushButton* AddCancel(QDialog* form, const QRect& geometry) {
    const QString caption = QCoreApplication::translate("UpdateWindows", "&Cancel");
    auto* cancel = new QPushButton(caption, form);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // A caption longer than the design's button (another language) widens it about its centre.
    constexpr int padding = 12;
    const int wider = cancel->fontMetrics().horizontalAdvance(QString(caption).remove(u'&')) +
                      padding - geometry.width();
    cancel->setGeometry(wider > 0 ? geometry.adjusted(-wider / 2, 0, wider - wider / 2, 0)
                                  : geometry);
    // The forms set a wait cursor that their children inherit; the button takes the arrow back.
    cancel->setCursor(Qt::ArrowCursor);
    cancel->setDefault(true);
    return cancel;
}

} // namespace

TWaitForm::TWaitForm(const QString& message, const QFont& font)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QCoreApplication::translate("UpdateWindows", "Please Wait"));
    setFixedSize(232, 96);
    setCursor(Qt::WaitCursor);
    setFont(font);
    auto* label = new QLabel(message, this);
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(0, 16, 232, 23);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    QPushButton* cancel = AddCancel(this, {82, 56, 68, 22});
    cancel->setAccessibleName(QCoreApplication::translate("UpdateWindows", "Cancel the request"));
    connect(cancel, &QPushButton::clicked, this, &TWaitForm::Cancel);
    CentreOnScreen(this, nullptr);
}

// OnCancel may be unset, and calling an empty std::function would throw. Nothing is remembered
// here, so each further press calls it again, unlike in TWebDlProgress.
void TWaitForm::Cancel() {
    if (OnCancel)
        OnCancel();
}

void TWaitForm::keyPressEvent(QKeyEvent* event) {
    // QDialog answers Escape with reject(), which would hide the window while the request still
    // runs, so the key is taken first.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Ignoring the event also means that close() called from code does not take the window down; the
// owner has to hide or destroy it.
void TWaitForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    Cancel();
}

TWebDlProgress::TWebDlProgress(const QString& caption, const QFont& font)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QCoreApplication::translate("UpdateWindows", "Download Progress"));
    setFixedSize(272, 123);
    setCursor(Qt::WaitCursor);
    setFont(font);

    lblDownloading = new QLabel(caption, this);
    lblDownloading->setObjectName(QStringLiteral("lblDownloading"));
    lblDownloading->setGeometry(2, 10, 268, 18);
    lblDownloading->setAlignment(Qt::AlignCenter);
    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setGeometry(2, 60, 268, 22);
    lblProgress->setAlignment(Qt::AlignCenter);
    pbarProgress = new QProgressBar(this);
    pbarProgress->setObjectName(QStringLiteral("pbarProgress"));
    pbarProgress->setAccessibleName(
        QCoreApplication::translate("UpdateWindows", "Download progress"));
    pbarProgress->setGeometry(36, 40, 200, 14);
    pbarProgress->setRange(0, 100);
    pbarProgress->setValue(0);
    pbarProgress->setTextVisible(false);
    btnCancel = AddCancel(this, {102, 94, 68, 22});
    btnCancel->setAccessibleName(
        QCoreApplication::translate("UpdateWindows", "Cancel the download"));
    QWidget::setTabOrder(pbarProgress, btnCancel);
    connect(btnCancel, &QPushButton::clicked, this, &TWebDlProgress::btnCancelClick);
    CentreOnScreen(this, nullptr);
}

// The flag is set before OnCancel runs, so a second press, even one arriving during the callback,
// does nothing: OnCancel runs at most once per window.
void TWebDlProgress::btnCancelClick() {
    if (cancelled_)
        return;
    cancelled_ = true;
    if (OnCancel)
        OnCancel();
}

// Both counts are 32-bit; the check's default limit of 2,000,000,000 bytes stays below their
// largest value, 2,147,483,647.
void TWebDlProgress::ShowProgress(std::int32_t received, std::int32_t size) {
    if (cancelled_)
        return;
    lblProgress->setText(QCoreApplication::translate("UpdateWindows", "%1 of %2 bytes received.")
                             .arg(FromUtf8(FormatThousands(received, Regional().thousandSeparator)),
                                  FromUtf8(FormatThousands(size, Regional().thousandSeparator))));
    // The bar only moves forward: at 40, a later 38 leaves it alone. More than 100 is cut to 100,
    // because QProgressBar ignores a value outside its range. Without a percentage only the text
    // changes.
    if (const std::optional<int> percent = ProgressPercent(received, size))
        if (pbarProgress->value() < *percent)
            pbarProgress->setValue(std::min(*percent, 100));
}

void TWebDlProgress::keyPressEvent(QKeyEvent* event) {
    // Escape is Cancel; only the end of the download closes the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        btnCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TWebDlProgress::closeEvent(QCloseEvent* event) {
    event->ignore();
    btnCancelClick();
}

// The caller owns the window, and the window owns the view and the button. Both are placed from
// the final width and height, so a limited window shrinks the view, not the button.
std::unique_ptr<QDialog> BuildReadMeWindow(const QFont& font, const QByteArray& text) {
    auto window = std::make_unique<TButtonClosedDialog>(nullptr);
    window->setWindowTitle(QCoreApplication::translate("UpdateWindows", "Read Me"));
    window->setFont(font);
    // Broken into lines of a fixed width first: the view lays out only the lines it
    // shows, but each line whole.
    const QString shown = FromUtf8(ReadMeText(std::string_view(text.constData(), text.size())));

    // As large as the text, within a fifth of the screen's work area on each side and never
    // smaller than a few lines of a few words.
    const QFontMetrics metrics(font);
    int widest = 0;
    int lines = 0;
    // The <= makes an empty text count as one line and a final newline add the empty line after
    // it: "ab\n", of size 3, is read from 0 and from 3, and the next start, 4, ends the loop.
    for (qsizetype at = 0; at <= shown.size(); ++lines) {
        qsizetype end = shown.indexOf(u'\n', at);
        if (end < 0)
            end = shown.size();
        if (lines < kMeasuredReadMeLines)
            widest = std::max(widest, metrics.horizontalAdvance(shown.mid(at, end - at)));
        at = end + 1;
    }
    const QRect area = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, 1024, 768);
    const int scrollBar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int textWidth = widest + 2 * metrics.averageCharWidth() + scrollBar + 8;
    const int textHeight = lines * metrics.lineSpacing() + 2 * metrics.lineSpacing() + scrollBar;
    // The lower bound is repeated inside max because std::clamp needs an upper bound no smaller
    // than the lower, which a small screen or large font could break. A work area 1024 wide allows
    // 4 * 1024 / 5 = 819 pixels.
    const int width = std::clamp(textWidth + 25, 40 * metrics.averageCharWidth(),
                                 std::max(4 * area.width() / 5, 40 * metrics.averageCharWidth()));
    const int height = std::clamp(textHeight + 80, 8 * metrics.lineSpacing() + 80,
                                  std::max(4 * area.height() / 5, 8 * metrics.lineSpacing() + 80));
    window->setFixedSize(width, height);

    auto* memo = new QPlainTextEdit(window.get());
    memo->setObjectName(QStringLiteral("memReadMe"));
    memo->setAccessibleName(QCoreApplication::translate("UpdateWindows", "Read Me"));
    memo->setGeometry(10, 10, width - 25, height - 80);
    memo->setFont(font);
    memo->setPlainText(shown);

    auto* ok = new QPushButton(QCoreApplication::translate("UpdateWindows", "&Ok"), window.get());
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setGeometry(width / 2 - 34, height - 56, 68, 22);
    QObject::connect(ok, &QPushButton::clicked, window.get(), &QDialog::accept);
    CentreOnScreen(window.get(), nullptr);
    return window;
}

// The extension exe gives "EXE files (*.exe)" and "All files (*)"; no extension gives only the
// second. CommonSaveDialog preselects the first entry, so the order matters.
QStringList SaveFilters(const QString& fileName) {
    QStringList filters;
    const QString extension = FromUtf8(ExtensionOf(fileName.toStdString()));
    if (!extension.isEmpty())
        filters << QCoreApplication::translate("UpdateWindows", "%1 files (*.%2)")
                       .arg(extension.toUpper(), extension);
    filters << QCoreApplication::translate("UpdateWindows", "All files (*)");
    return filters;
}

// Returns nothing when the user backs out. The chosen filter is looked up by its text in the
// request's list: the second entry, at position 1, gives filterIndex 2, and one not found gives 0.
std::optional<SaveDialogAnswer> CommonSaveDialog(const SaveDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(0));
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveDialogAnswer{dialog.selectedFiles().constFirst(),
                            static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())) +
                                1};
}

} // namespace quorbel
