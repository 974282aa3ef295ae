#pragma once
#include <QByteArray>
#include <QString>

namespace quorbel {

// Replaces `fileName` with a file holding `bytes`: written to a temporary file beside it,
// flushed and checked, and only then put in its place, so a write cut short leaves the old
// file as it was. A folder, pipe or device is refused before anything is written. Raises
// Exception with "Cannot create file" and the reason.
void SaveFileBytes(const QString& fileName, const QByteArray& bytes);

} // namespace quorbel
