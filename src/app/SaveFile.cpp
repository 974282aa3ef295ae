/*
 * Saves bytes through QSaveFile, turning each failed step into an exception; a throw before
 * commit() leaves the target untouched, because the destructor discards the temporary file.
 */
#include "SaveFile.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace quorbel {

void SaveFileBytes(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    const auto cannotCreate = [&](const QString& reason) {
        return Exception(QCoreApplication::translate("SaveFile", "Cannot create file %1: %2")
                             .arg(fileName, reason)
                             .toStdString());
    };
    // A name that doesn't exist yet passes, so new files can be created.
    if (const QFileInfo target(fileName); target.exists() && !target.isFile())
        throw cannotCreate(
            target.isDir() ? QCoreApplication::translate("SaveFile", "It is a folder")
                           : QCoreApplication::translate("SaveFile", "It is not a regular file"));
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreate(file.errorString());
    // write() may only fill a buffer, so a full disk can first show up in flush().
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw cannotCreate(file.errorString());
    // Only commit() renames the temporary file over the target.
    if (!file.commit())
        throw cannotCreate(file.errorString());
}

} // namespace quorbel
