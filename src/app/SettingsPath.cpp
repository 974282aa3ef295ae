#include "SettingsPath.h"

#include "Parts.h"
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

std::filesystem::path SettingsFileName() {
    const char* fileName = "tolva.ini";
    // Not through QString: bytes that are not UTF-8 would turn into another name.
    const QByteArray folder = qgetenv(kConfigDirVariable);
    if (folder.isEmpty()) {
        const QString beside = AppDir() + QLatin1String(fileName);
        const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        if (parts::ProgramInstalled() && !QFileInfo::exists(beside)) {
            QDir().mkpath(user);
            return QFile::encodeName(QDir(user).filePath(QLatin1String(fileName))).toStdString();
        }
        return QFile::encodeName(WritableOrFallback(beside, user)).toStdString();
    }
    const std::filesystem::path path(folder.toStdString());
    std::error_code ignored; // a folder that cannot be made shows when the file is written
    std::filesystem::create_directories(path, ignored);
    return path / fileName;
}

QString HelpFileName() {
    // The help in the user's language where there is one, otherwise the English one.
    const std::filesystem::path folder = parts::DataFolder();
    for (const QString& suffix : LanguageSuffixes())
        if (const auto name = folder / ("tolva" + suffix + ".hlp").toStdString();
            std::filesystem::exists(name))
            return QFile::decodeName(name.c_str());
    return QFile::decodeName((folder / "tolva.hlp").c_str());
}

} // namespace quorbel
