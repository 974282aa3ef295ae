/*
 * Checks which path is chosen for the settings file and that the help file is really present.
 * WritableOrFallback gets explicit paths inside temporary folders, so its choice between the two
 * can be tested alone. SettingsFileName also depends on an environment variable, which is
 * process-wide state, so the test that sets it clears it before and after.
 */
#include "SettingsPath.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <unistd.h>

using namespace quorbel;

namespace {

std::filesystem::path Path(const QString& name) {
    // Compares in the file system's own byte encoding.
    return QFile::encodeName(name).toStdString();
}

} // namespace

class SettingsPathTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void besideWhenWritable() {
        QTemporaryDir dir;
        const QString beside = dir.filePath("tolva.ini");
        const QString fallback = dir.filePath("user");
        // No file exists yet; a writable folder is enough.
        QCOMPARE(WritableOrFallback(beside, fallback), beside);
        QFile file(beside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(WritableOrFallback(beside, fallback), beside);
        // Choosing the first path must not create the fallback folder as a side effect.
        QVERIFY(!QFileInfo::exists(fallback));
    }

    void fallbackWhenBesideCannotBeWritten() {
        QTemporaryDir dir;
        const QString fallback = dir.filePath("user/config");
        const QString expected = fallback + "/tolva.ini";
        // Neither "user" nor "user/config" exists, so the call has to create both levels.
        QCOMPARE(WritableOrFallback(dir.filePath("missing/tolva.ini"), fallback), expected);
        QVERIFY(QFileInfo(fallback).isDir());
        // A directory now holds the settings file's name, so the path exists but cannot be opened
        // for writing.
        QVERIFY(QDir(dir.path()).mkdir("tolva.ini"));
        QCOMPARE(WritableOrFallback(dir.filePath("tolva.ini"), fallback), expected);

        if (::geteuid() == 0)
            QSKIP("permission bits do not stop root");
        QTemporaryDir readOnly;
        const QString beside = readOnly.filePath("tolva.ini");
        QFile file(beside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner));
        QCOMPARE(WritableOrFallback(beside, fallback), expected);
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        // The reverse case: the file is writable again but its folder is not, and the fallback is
        // still expected.
        QVERIFY(QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(WritableOrFallback(beside, fallback), expected);
        // Without write permission on the folder, QTemporaryDir could not delete the file inside
        // it.
        QVERIFY(QFile::setPermissions(readOnly.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void settingsFileBesideProgramOrInTheOverride() {
        // A value inherited from the caller's environment would hide the default location.
        qunsetenv(kConfigDirVariable);
        QCOMPARE(SettingsFileName(), Path(AppDir() + "tolva.ini"));
        QTemporaryDir dir;
        const QString folder = dir.filePath("config");
        qputenv(kConfigDirVariable, QFile::encodeName(folder));
        QCOMPARE(SettingsFileName(), Path(folder + "/tolva.ini"));
        QVERIFY(QFileInfo(folder).isDir());

        // Bytes that are not UTF-8 name exactly that folder, not one with U+FFFD in its name.
        const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xE9";
        qputenv(kConfigDirVariable, latin1);
        // Built from the raw bytes, since a trip through QString would lose the 0xE9.
        QCOMPARE(SettingsFileName(), std::filesystem::path((latin1 + "/tolva.ini").toStdString()));
        QVERIFY(std::filesystem::is_directory(latin1.toStdString()));
        qunsetenv(kConfigDirVariable);
        // Qt cannot name this folder to remove it with the temporary one.
        std::filesystem::remove_all(latin1.toStdString());
    }

    void helpFileInTheDataFolderOfTheLayout() {
        const QFileInfo help(HelpFileName());
        QCOMPARE(help.fileName(), QStringLiteral("tolva.hlp"));
        QCOMPARE(help.dir().dirName(), QStringLiteral("quorbel"));
        QVERIFY2(help.isFile(), qPrintable(help.filePath()));
    }
};

QTEST_MAIN(SettingsPathTest)
#include "SettingsPath_test.moc"
