#include "SaveFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace quorbel {
namespace {

// Kept for the session only: another day's work starts in the documents folder.
QHash<QString, QString>& LastFolders() {
    static QHash<QString, QString> folders;
    return folders;
}

} // namespace

QString SaveFolder(const QString& kind) {
    const QString last = LastFolders().value(kind);
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void RememberSaveFolder(const QString& kind, const QString& fileName) {
    LastFolders().insert(kind, QFileInfo(fileName).absolutePath());
}

} // namespace quorbel
