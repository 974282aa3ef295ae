#pragma once
#include "Costs.h"
#include "LoanApr.h"
#include "ReportEngine.h"
#include "Schedule.h"
#include "ScheduleColumns.h"

#include <QPageSize>
#include <QString>

#include <vector>

namespace quorbel {

// The amortization schedule as a report: a title, on every page a header line of the
// inputs and the column headings, one line per month or per year, the summary after the
// last line, with the costs of owning and the APR what the loan costs, and a footer with the
// page number.
class TQRSchedule {
public:
    TQRSchedule();

    // What the report prints, by month or by year; amounts in the regional currency form.
    // With `costs` the rows have their escrow, mortgage insurance and total; with `apr` the
    // summary is followed by what the loan costs.
    void SetSchedule(const Schedule& schedule, bool byYear, const CostSchedule* costs = nullptr,
                     const LoanApr* apr = nullptr);

    TQuickReport Rep;
    TQRBand* Title;
    TQRLabel* lblTitle;
    TQRSysData* QRDateTime;
    TQRBand* PageHeader;
    TQRLabel* lblHeading;
    std::vector<TQRLabel*> lblHeadings;
    TQRBand* Detail;
    std::vector<TQRLabel*> lblColumns;
    TQRLabel* lblSummary;
    TQRBand* PageFooter;
    TQRLabel* lblApplicationTitle;
    TQRLabel* lblPage;

    void RepBeforePrint(bool& printReport);
    void RepNeedData(bool& moreData);
    void PageFooterBeforePrint(bool& printBand);

private:
    TQRShape* headerRule_ = nullptr;
    Schedule schedule_;
    bool byYear_ = false;
    std::optional<CostSchedule> costs_;
    std::optional<LoanApr> apr_;
    std::vector<ScheduleLine> lines_;
    std::vector<ScheduleColumn> columns_;
    std::vector<QString> summary_;
    std::size_t line_ = 0;
    int page_ = 0;
};

// Writes the schedule report as PDF without any window; `pageSize` empty means the default
// printer's paper, or the locale's. Raises EFileError naming the file.
void WriteSchedulePdf(const Schedule& schedule, bool byYear, const LoanCosts* costs,
                      const QString& fileName, const QPageSize& pageSize = QPageSize());

} // namespace quorbel
