/*
 * Reads paper and printable area from the default printer's portrait layout.
 */
#include "DefaultPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace quorbel {

bool DefaultPrinterPaper(QPageSize& pageSize, QRectF& printable) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Both outputs keep their old values in this case.
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    // Has to come before the layout is read, since pageLayout returns a copy.
    printer.setPageOrientation(QPageLayout::Portrait);
    const QPageLayout layout = printer.pageLayout();
    pageSize = layout.pageSize();
    printable = layout.paintRect(QPageLayout::Point);
    return true;
}

} // namespace quorbel
