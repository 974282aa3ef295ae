// The whole-process yardstick for `quorbel --schedule --pdf FILE --paper a4`: a program that
// starts Qt without a display as the program does and writes the same lines of the same
// schedule with a bare QPdfWriter.
// Usage: schedule_pdf_floor FILE
#include "MinimalScheduleWriter.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: schedule_pdf_floor FILE\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    const QGuiApplication app(qtArgc, argv);
    quorbel::MapDesignFonts();
    quorbel::MinimalScheduleWriter(quorbel::ThirtyYears()).Write(QString::fromLocal8Bit(argv[1]));
    return 0;
}
