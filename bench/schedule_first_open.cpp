// The first schedule window a process opens, from its making to its first drawing, against a
// dialog with a table of the same 360 rows; one of them a run, for bench/schedule_first_open.sh.
// Usage: schedule_first_open window|dialog; prints the milliseconds.
#include "Application.h"
#include "Fonts.h"
#include "MinimalScheduleWriter.h"
#include "ScheduleWindow.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace {

using namespace quorbel;

// Does with stock Qt parts what the schedule window is timed for: fills a model with the cell
// texts, lays out a table and draws it once. The dialog is destroyed on return, so its teardown
// falls within the caller's timing.
void ShowDialog(const Schedule& schedule) {
    QDialog dialog;
    const std::vector<ScheduleLine> lines = ScheduleLines(schedule, false);
    const std::vector<ScheduleColumn> columns = ScheduleColumns(schedule, false);
    // The dialog owns the model, since setModel below does not take ownership.
    auto* model = new QStandardItemModel(static_cast<int>(lines.size()),
                                         static_cast<int>(columns.size()), &dialog);
    for (std::size_t c = 0; c < columns.size(); ++c)
        model->setHorizontalHeaderItem(
            static_cast<int>(c),
            new QStandardItem(QString::fromStdString(ColumnHeading(columns[c], false))));
    // Every cell gets its own item up front, not just the rows that fit in the dialog.
    for (std::size_t row = 0; row < lines.size(); ++row)
        for (std::size_t c = 0; c < columns.size(); ++c)
            model->setItem(static_cast<int>(row), static_cast<int>(c),
                           new QStandardItem(QString::fromStdString(
                               CellText(lines[row], columns[c], kShownCells, Regional()))));
    auto* table = new QTableView(&dialog);
    table->setModel(model);
    table->verticalHeader()->hide();
    (new QVBoxLayout(&dialog))->addWidget(table);
    dialog.resize(1000, 700);
    // grab lays out and renders the dialog into a pixmap without showing it.
    dialog.grab();
}

} // namespace

int main(int argc, char** argv) {
    const bool window = argc == 2 && std::strcmp(argv[1], "window") == 0;
    if (!window && !(argc == 2 && std::strcmp(argv[1], "dialog") == 0)) {
        std::fputs("usage: schedule_first_open window|dialog\n", stderr);
        return 2;
    }
    // Qt reads this when the application object is made, so it has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    MapDesignFonts();
    const TableInputs table{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
    // Starting Qt and mapping the fonts are left out of the time.
    QElapsedTimer clock;
    clock.start();
    if (window) {
        // The window is given loan terms and makes its own schedule; the other branch calls
        // ThirtyYears inside the timing too, so both pay for that work. The window is also
        // destroyed before the clock is read.
        TfrmSchedule schedule(CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()),
                              nullptr);
        schedule.grab();
    } else {
        ShowDialog(ThirtyYears());
    }
    // Nanoseconds to milliseconds: 12,345,678 prints as 12.35.
    std::printf("%.2f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}
