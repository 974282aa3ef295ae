/*
 * Prints a job page by page on the system's default printer and offers this, with a paper query,
 * as two exported functions. They have C linkage so that they can be looked up by the plain names
 * in kPaperEntry and kPrintEntry; names and signatures must change together.
 */
#include "PrintPart.h"

#include "DefaultPrinter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

using quorbel::print_part::Job;
using quorbel::print_part::Outcome;

Outcome Print(const Job& job, QString& name) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return Outcome::NoPrinter;
    // Set before the job starts, so a refused job still reports its printer.
    name = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(job.documentName);
    printer.setCreator(job.creator);
    job.started();
    QPainter painter;
    // Qt says nothing when the job cannot start; the user must not think it printed.
    if (!painter.begin(&printer))
        return Outcome::Refused;
    for (int n = 1; n <= job.pages; ++n) {
        // Beginning to paint opens page 1; a call for it too would put out a blank sheet first.
        if (n > 1)
            printer.newPage();
        if (!job.drawPage(painter, n, printer.resolution())) {
            printer.abort();
            break;
        }
    }
    painter.end();
    return printer.printerState() == QPrinter::Error ? Outcome::Refused : Outcome::Printed;
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool quorbel_printer_paper(QPageSize& pageSize,
                                                                             QRectF& printable) {
    return quorbel::DefaultPrinterPaper(pageSize, printable);
}

extern "C" __attribute__((visibility("default"))) Outcome quorbel_print(const Job& job,
                                                                        QString& printer) {
    return Print(job, printer);
}
