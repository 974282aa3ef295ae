#pragma once
#include "Spreadsheet.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

namespace quorbel {

// Saving a workbook from a window: the Save dialog and the file it writes.
class SpreadsheetFile {
    Q_DECLARE_TR_FUNCTIONS(SpreadsheetFile)
public:
    // Asks where to save a spreadsheet, offering `offeredName` in the folder of the last one
    // saved; a name without an extension takes the chosen filter's. Empty when cancelled.
    static QString AskName(QWidget* parent, const QString& offeredName);
    // Writes the workbook `make` builds, as .ods when the name ends so and as .xlsx else, and
    // takes its folder as the one to start in next time; false with the reason when not.
    static bool Write(const QString& fileName, const std::function<Workbook()>& make,
                      QString& reason);
};

} // namespace quorbel
