#pragma once
#include <QPageSize>
#include <QRectF>

namespace quorbel {

// The default printer's paper and the area it prints on, in points; false without a printer.
// Needs Qt Print Support: the print part asks it. The paper helper (PaperHelper.h) gives the
// same answer through the CUPS client library alone.
bool DefaultPrinterPaper(QPageSize& pageSize, QRectF& printable);

} // namespace quorbel
