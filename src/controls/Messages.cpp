#include "Messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace quorbel::messages {
namespace {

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
