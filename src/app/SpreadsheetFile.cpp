/*
 * Asks for a spreadsheet's name and writes the workbook under it. The ending that AskName settles
 * is what Write goes by to choose the format, and both use the folder remembered under "sheet".
 */
#include "SpreadsheetFile.h"

#include "Exceptions.h"
#include "SaveFolder.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace quorbel {

QString SpreadsheetFile::AskName(QWidget* parent, const QString& offeredName) {
    const QString xlsx = tr("Excel spreadsheets (*.xlsx)");
    const QString ods = tr("OpenDocument spreadsheets (*.ods)");
    QString chosen;
    QString fileName = QFileDialog::getSaveFileName(
        parent, tr("Save as Spreadsheet"),
        QDir(SaveFolder(QStringLiteral("sheet"))).filePath(offeredName),
        xlsx + QStringLiteral(";;") + ods, &chosen);
    // Without an ending, "plan" becomes "plan.ods" or "plan.xlsx" by the filter chosen; "plan.v2"
    // stays as typed, and a cancelled dialog's empty name stays empty.
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += chosen == ods ? QStringLiteral(".ods") : QStringLiteral(".xlsx");
    return fileName;
}

bool SpreadsheetFile::Write(const QString& fileName, const std::function<Workbook()>& make,
                            QString& reason) {
    // `make` runs inside the try, so an Exception from building the workbook also becomes
    // `reason`.
    try {
        const Workbook workbook = make();
        const std::string bytes = fileName.endsWith(QStringLiteral(".ods"), Qt::CaseInsensitive)
                                      ? OdsBytes(workbook)
                                      : XlsxBytes(workbook);
        if (!WholeFile::Write(fileName,
                              QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                              reason))
            return false;
    } catch (const Exception& e) {
        reason = QString::fromStdString(e.Message());
        return false;
    }
    RememberSaveFolder(QStringLiteral("sheet"), fileName);
    return true;
}

} // namespace quorbel
