#include "Application.h"

#include "ErrorDispatch.h"
#include "Exceptions.h"
#include "HelpViewer.h"
#include "Messages.h"
#include "Processors.h"
#include "Translations.h"
#include "TypedValue.h"

#include "BuildSettings.h"

#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QIcon>
#include <QProxyStyle>

// The program's icon is a resource of a static library; it is registered by hand.
static void InitProgramResources() {
    Q_INIT_RESOURCE(program);
}

namespace quorbel {
namespace {

// The program's icon for title bars and the task switcher. Every picture is sent to the window
// system as each window maps, so the large ones, which the desktop takes from the icon theme
// anyway, would slow the start.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/program/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Tool tips wait for the application's hint pause instead of the style's own delay.
class HintPauseStyle : public QProxyStyle {
public:
    explicit HintPauseStyle(const TApplication* app) : app_(app) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return app_->hintPause();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    const TApplication* app_;
};

// The program's windows that are plain widgets read to a screen reader as dialogs, as a
// dialog does, instead of as an unnamed filler; inside a window they stay what they were.
class WindowAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Dialog : QAccessibleWidget::role();
    }
};

QAccessibleInterface* OwnWindowAccessible(const QString& key, QObject* object) {
    const QMetaObject* type = object ? object->metaObject() : nullptr;
    if (!type || !object->isWidgetType() || type->superClass() != &QWidget::staticMetaObject ||
        key != QLatin1String(type->className()) || !key.startsWith(QLatin1String("quorbel::")))
        return nullptr;
    return new WindowAccessible(static_cast<QWidget*>(object));
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), help_(new HelpSystem(this)) {
    // On X11 and Wayland the screen readers' bridge asks for the session bus as the first
    // control gets its name, and waits until it is connected or known to be missing: a few
    // milliseconds of the start, so the connection is made meanwhile on a thread of its own.
    if (const QString platform = platformName();
        platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        sessionBus_ = processors::RunElsewhere([] { QDBusConnection::sessionBus(); });
    InstallTranslations();
    QAccessible::installFactory(OwnWindowAccessible);
    // The windows below the application reach its error handler and help through these.
    errors::SetHandler([this](const std::exception_ptr& error) { HandleException(error); });
    help::SetHandler([this](int command, quintptr data) { return HelpCommand(command, data); });
    setStyle(new HintPauseStyle(this));
    TakeTypedValuesFirst(this);
    // Every window and dialog shows the program's icon; the desktop entry's name is also the
    // Wayland application id.
    InitProgramResources();
    setWindowIcon(ProgramIcon());
    setDesktopFileName(QString::fromUtf8(build::AppId));
}

TApplication::~TApplication() {
    QAccessible::removeFactory(OwnWindowAccessible);
    errors::SetHandler({});
    help::SetHandler({});
}

TApplication* TApplication::Instance() {
    return qobject_cast<TApplication*>(qApp);
}

void TApplication::setTitle(const QString& title) {
    setApplicationName(QStringLiteral("Quorbel"));
    setOrganizationName(QStringLiteral("Corvella Software"));
    // Not the display name: Qt would append that to every window's caption.
    title_ = title;
}

void TApplication::setHelpFile(const QString& fullName) {
    help_->setHelpFile(fullName);
}

bool TApplication::HelpCommand(int command, quintptr data) {
    return help_->HelpCommand(command, data);
}

void TApplication::ShowException(const std::exception_ptr& error) {
    QString text = errors::Text(error);
    if (!text.endsWith(u'.'))
        text += u'.';
    messages::Show({text, title(), messages::Icon::Stop, messages::Buttons::Ok});
}

void TApplication::HandleException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return; // ends the operation without a word
    } catch (...) {
    }
    // An error raised while one is being handled goes to the default display, so a
    // failing handler can neither recurse nor take the program down.
    if (handling_ || !onException_) {
        ShowException(error);
        return;
    }
    handling_ = true;
    try {
        onException_(error);
    } catch (...) {
        handling_ = false;
        ShowException(std::current_exception());
        return;
    }
    handling_ = false;
}

} // namespace quorbel
