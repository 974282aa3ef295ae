#pragma once
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// The default printer, reached through Qt Print Support: the window needs it only on its first
// print or when a chart goes on the printer's paper, so it is in a part of its own (see
// Parts.h), which loads Print Support when the first of them comes. A --pdf asks the paper of
// a helper program instead (PaperHelper.h), and of this part only when the helper fails.
namespace quorbel::print_part {

inline constexpr const char* kFileName = "libquorbel_print.so";

// The default printer's paper and the area it prints on, in points; false without a printer.
inline constexpr const char* kPaperEntry = "quorbel_printer_paper";
using PaperEntry = bool (*)(QPageSize& pageSize, QRectF& printable);

// A job for the default printer.
struct Job {
    QString documentName;
    QString creator;
    int pages = 0;
    // Once the printer is found, before the job starts.
    std::function<void()> started;
    // Draws page n (1-based) on a printer of `dpi` dots per inch; false stops the job.
    std::function<bool(QPainter& painter, int page, double dpi)> drawPage;
};
enum class Outcome { Printed, NoPrinter, Refused };

// Prints the job; the printer's name in `printer`.
inline constexpr const char* kPrintEntry = "quorbel_print";
using PrintEntry = Outcome (*)(const Job& job, QString& printer);

} // namespace quorbel::print_part
