#include "About.h"
#include "Application.h"
#include "Disclaim.h"

#include <QtTest>

using namespace quorbel;

// What the desktop knows the program by: its application id, which names the desktop entry
// and Wayland's app id, and its icon on every window.
class DesktopIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void applicationIdNamesTheDesktopEntry() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.corvella.Quorbel"));
    }

    void iconInTheSizesOfTitleBarsAndTaskSwitchers() {
        const QIcon icon = QApplication::windowIcon();
        QList<QSize> sizes;
        for (const int size : {16, 24, 32, 48, 64})
            sizes.append(QSize(size, size));
        QCOMPARE(icon.availableSizes(), sizes);
        for (const QSize& size : sizes)
            QCOMPARE(icon.pixmap(size).size(), size);
    }

    void dialogsShowTheProgramsIcon() {
        const qint64 program = QApplication::windowIcon().cacheKey();
        TAboutBox about;
        TfrmDisclaim disclaim;
        for (const QWidget* window : std::initializer_list<const QWidget*>{&about, &disclaim})
            QCOMPARE(window->windowIcon().cacheKey(), program);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    DesktopIdentityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopIdentity_test.moc"
