#pragma once
#include <QString>

namespace quorbel {

// Where a save dialog for a kind of file ("pdf", "csv") starts: the folder of the last
// file of that kind saved in this session, else the documents folder, else home.
QString SaveFolder(const QString& kind);
// Takes the folder of a file just saved as the one to start in for its kind.
void RememberSaveFolder(const QString& kind, const QString& fileName);

} // namespace quorbel
