#include "SettingsPath.h"

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorbel {

QString AppDir() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString WritableOrFallback(const QString& beside, const QString& fallbackFolder) {
    const QFileInfo file(beside);
    const QFileInfo folder(file.absolutePath());
    // The file is replaced through a temporary beside it, so its folder must be writable
    // even when the file itself is.
    const bool usable = folder.isDir() && folder.isWritable() &&
                        (!file.exists() || (file.isFile() && file.isWritable()));
    if (usable)
        return beside;
    QDir().mkpath(fallbackFolder);
    return QDir(fallbackFolder).filePath(file.fileName());
}

QString LocateBesideProgram(const QString& fileName, bool needsWrite) {
    const QString beside = AppDir() + fileName;
    if (needsWrite)
        return WritableOrFallback(
            beside, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    if (QFileInfo::exists(beside))
        return beside;
    const QString found = QStandardPaths::locate(QStandardPaths::AppDataLocation, fileName);
    return found.isEmpty() ? beside : found;
}

std::filesystem::path SettingsFileName() {
    const char* fileName = "tolva.ini";
    // Not through QString: bytes that are not UTF-8 would turn into another name.
    const QByteArray folder = qgetenv(kConfigDirVariable);
    if (folder.isEmpty())
        return QFile::encodeName(LocateBesideProgram(QString::fromLatin1(fileName), true))
            .toStdString();
    const std::filesystem::path path(folder.toStdString());
    std::error_code ignored; // a folder that cannot be made shows when the file is written
    std::filesystem::create_directories(path, ignored);
    return path / fileName;
}

QString HelpFileName() {
    // The help in the user's language where there is one, otherwise the English one.
    for (const QString& suffix : LanguageSuffixes())
        if (const QString name = LocateBesideProgram("tolva" + suffix + ".hlp", false);
            QFileInfo::exists(name))
            return name;
    return LocateBesideProgram(QStringLiteral("tolva.hlp"), false);
}

} // namespace quorbel
