#pragma once
#include <QPageSize>
#include <QRectF>

namespace quorbel {

// The default printer's paper and the area it prints on, in points; false without a printer.
// Needs Qt Print Support, so it is asked in the print part.
bool DefaultPrinterPaper(QPageSize& pageSize, QRectF& printable);

} // namespace quorbel
