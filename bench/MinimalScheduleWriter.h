/*
 * Turns a fixed loan into a schedule, and a schedule into a plain PDF table. The constructor works
 * out rows, columns and fonts once; Write then formats and draws each cell, so repeated writes pay
 * for text and drawing but not for the schedule.
 */
#pragma once
// The floor the schedule report is measured against: a bare QPdfWriter writing the same lines
// (the headings and the rows, the same fonts and places, seven pages of the 30-year schedule)
// without any report around it.
#include "Fonts.h"
#include "RegionalState.h"
#include "ScheduleColumns.h"
#include "ScheduleCommand.h"

#include <QPainter>
#include <QPdfWriter>

namespace quorbel {

// The schedule of the benches: $100,000 over 30 years at 8.75 %.
inline Schedule ThirtyYears() {
    const TableInputs table{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
    // The 0 is the extra amount: nothing is paid ahead, so the schedule keeps its 360 monthly
    // rows.
    return MakeSchedule(CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()),
                        Regional());
}

class MinimalScheduleWriter {
public:
    explicit MinimalScheduleWriter(const Schedule& schedule)
        : lines_(ScheduleLines(schedule, false)), columns_(ScheduleColumns(schedule, false)),
          plain_(DesignFont(QStringLiteral("Arial"), 12)),
          bold_(DesignFont(QStringLiteral("Arial"), 12, true)) {}

    void Write(const QString& file) const {
        // 360 rows at 52 a page give six full pages and a seventh of 48.
        constexpr int kRowsPerPage = 52;
        constexpr double kRowHeight = 18;
        const double columnWidth = 735.0 / static_cast<double>(columns_.size());
        // The painter is declared after the writer and so is destroyed first, which finishes the
        // PDF while its device still exists.
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        // Coordinates below are in 96ths of an inch; at a resolution of 1200 the scale is 12.5.
        painter.scale(writer.resolution() / 96.0, writer.resolution() / 96.0);
        for (std::size_t row = 0; row < lines_.size(); ++row) {
            const auto onPage = static_cast<int>(row % kRowsPerPage);
            // Row 0 uses the page the painter already opened; row 52 is the first to ask for a new
            // one. Either way the headings are drawn again and the plain font restored for the
            // rows.
            if (onPage == 0) {
                if (row > 0)
                    writer.newPage();
                painter.setFont(bold_);
                for (std::size_t c = 0; c < columns_.size(); ++c)
                    painter.drawText(
                        QRectF(30 + columnWidth * static_cast<double>(c), 44, columnWidth, 16),
                        Qt::AlignRight, QString::fromStdString(ColumnHeading(columns_[c], false)));
                painter.setFont(plain_);
            }
            for (std::size_t c = 0; c < columns_.size(); ++c)
                painter.drawText(QRectF(30 + columnWidth * static_cast<double>(c),
                                        66 + kRowHeight * onPage, columnWidth, 16),
                                 Qt::AlignRight,
                                 QString::fromStdString(
                                     CellText(lines_[row], columns_[c], kShownCells, Regional())));
        }
    }

private:
    std::vector<ScheduleLine> lines_;
    std::vector<ScheduleColumn> columns_;
    QFont plain_;
    QFont bold_;
};

} // namespace quorbel
