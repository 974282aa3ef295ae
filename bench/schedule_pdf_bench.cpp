#include "Fonts.h"
#include "RegionalState.h"
#include "ScheduleColumns.h"
#include "ScheduleCommand.h"
#include "ScheduleReport.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quorbel;

Schedule ThirtyYears() {
    const TableInputs table{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
    return MakeSchedule(CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()),
                        Regional());
}

// The schedule report of 360 months written as PDF on A4, as --schedule --pdf writes it.
void BM_SchedulePdf(benchmark::State& state) {
    const Schedule schedule = ThirtyYears();
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("schedule.pdf"));
    for (auto _ : state)
        WriteSchedulePdf(schedule, false, nullptr, file, QPageSize(QPageSize::A4));
}
BENCHMARK(BM_SchedulePdf)->Unit(benchmark::kMillisecond);

// The floor: a bare QPdfWriter writing the same lines (the headings and the rows, the same
// fonts and places, seven pages) without any report around it. BM_SchedulePdf is meant to
// stay within 1.3 times this.
void BM_MinimalPdfWriter(benchmark::State& state) {
    const Schedule schedule = ThirtyYears();
    const std::vector<ScheduleLine> lines = ScheduleLines(schedule, false);
    const std::vector<ScheduleColumn> columns = ScheduleColumns(schedule, false);
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("floor.pdf"));
    const QFont plain = DesignFont(QStringLiteral("Arial"), 12);
    const QFont bold = DesignFont(QStringLiteral("Arial"), 12, true);
    constexpr int kRowsPerPage = 52;
    constexpr double kRowHeight = 18;
    const double columnWidth = 735.0 / static_cast<double>(columns.size());
    for (auto _ : state) {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.scale(writer.resolution() / 96.0, writer.resolution() / 96.0);
        for (std::size_t row = 0; row < lines.size(); ++row) {
            const auto onPage = static_cast<int>(row % kRowsPerPage);
            if (onPage == 0) {
                if (row > 0)
                    writer.newPage();
                painter.setFont(bold);
                for (std::size_t c = 0; c < columns.size(); ++c)
                    painter.drawText(
                        QRectF(30 + columnWidth * static_cast<double>(c), 44, columnWidth, 16),
                        Qt::AlignRight, QString::fromStdString(ColumnHeading(columns[c], false)));
                painter.setFont(plain);
            }
            for (std::size_t c = 0; c < columns.size(); ++c)
                painter.drawText(QRectF(30 + columnWidth * static_cast<double>(c),
                                        66 + kRowHeight * onPage, columnWidth, 16),
                                 Qt::AlignRight,
                                 QString::fromStdString(
                                     CellText(lines[row], columns[c], kShownCells, Regional())));
        }
    }
}
BENCHMARK(BM_MinimalPdfWriter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    MapDesignFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
