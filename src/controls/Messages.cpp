#include "Messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace quorbel::messages {
namespace {

// The title bar's icon and its buttons, each about a line high.
constexpr int kTitleBarControls = 4;

Handler& InstalledHandler() {
    static Handler handler;
    return handler;
}

QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

// The box breaks a text wider than half the screen, and a screen scaled up is narrow in
// its own units; the lines of the text are kept as written, so the label is never made
// narrower than its widest line.
void KeepLineBreaks(QMessageBox& box, const QString& text) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() != text)
            continue;
        const bool wrapped = label->wordWrap();
        label->setWordWrap(false);
        label->setMinimumWidth(label->sizeHint().width());
        label->setWordWrap(wrapped);
    }
}

// The window manager writes the caption in the title bar beside the window's icon and
// buttons; a short text must not leave the box too narrow to show it whole.
int CaptionRoom(const QMessageBox& box, const QString& caption) {
    const QFontMetrics metrics(box.font());
    return metrics.horizontalAdvance(caption) + kTitleBarControls * metrics.height();
}

void KeepCaption(QMessageBox& box, const QString& text, const QString& caption) {
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == text)
            label->setMinimumWidth(std::max(label->minimumWidth(), CaptionRoom(box, caption)));
}

} // namespace

Answer Show(const Request& request) {
    if (const Handler& handler = InstalledHandler())
        return handler(request);
    // The texts keep the platform's two-character line breaks; a label wants one.
    QString shown = request.text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(ToQt(request.icon), request.caption, shown, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    KeepLineBreaks(box, shown);
    KeepCaption(box, shown, request.caption);
    if (request.buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    if (request.buttons == Buttons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        const int answer = box.exec();
        return answer == QMessageBox::Yes  ? Answer::Yes
               : answer == QMessageBox::No ? Answer::No
                                           : Answer::Cancel;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

void ShowInformation(const QString& text) {
    Show({text, QCoreApplication::translate("Messages", "Information"), Icon::Information,
          Buttons::Ok});
}

void SetHandler(Handler handler) {
    InstalledHandler() = std::move(handler);
}

} // namespace quorbel::messages
