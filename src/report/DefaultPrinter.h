#pragma once
#include <QPageSize>
#include <QRectF>

namespace quorbel {

// The default printer's paper and the area it prints on, in points; false without a printer.
// Needs Qt Print Support: the print part and the paper helper (PaperHelper.h) ask it.
bool DefaultPrinterPaper(QPageSize& pageSize, QRectF& printable);

} // namespace quorbel
