#include "DefaultPrinter.h"
#include "PaperHelper.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

// Writes the default printer's paper on standard output, for the program that started it
// (PaperHelper.h). Qt Print Support asks for no more than a core application object.
int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    QPageSize pageSize;
    QRectF printable;
    std::optional<quorbel::paper_helper::Paper> paper;
    if (quorbel::DefaultPrinterPaper(pageSize, printable)) {
        const QSizeF sheet = pageSize.size(QPageSize::Point);
        paper = {pageSize.id(), sheet.width(),     sheet.height(),    printable.x(),
                 printable.y(), printable.width(), printable.height()};
    }
    const std::string answer = quorbel::paper_helper::FormatAnswer(paper);
    const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size() &&
                         std::fflush(stdout) == 0;
    // The program takes the answer as soon as its line is out; the process ends at once,
    // without taking the printing system down first.
    std::_Exit(written ? 0 : 1);
}
