#include "ScheduleReport.h"

#include "BuildSettings.h"
#include "RegionalState.h"
#include "ScheduleCommand.h"

namespace quorbel {
namespace {

constexpr int kLeft = 30;
constexpr int kRight = 765;
constexpr int kNumberRight = 110;
constexpr int kMonthColumns = 6;
constexpr int kYearColumns = 5;

// The right edge of column `c` of `count`: the number, then the amounts sharing the rest.
int ColumnRight(int c, int count) {
    return c == 0 ? kNumberRight : kNumberRight + (kRight - kNumberRight) * c / (count - 1);
}

QString Money(Cents amount) {
    return QString::fromStdString(FormatCents(amount, Regional()));
}

} // namespace

TQRSchedule::TQRSchedule() {
    Rep.ReportTitle = QStringLiteral("Amortization Schedule");
    Rep.PdfName = QStringLiteral("Amortization Schedule");
    Rep.Subject = TQRSubject::Schedule;
    Rep.TitleBeforeHeader = true;
    Rep.BeforePrint = [this](bool& printReport) {
        RepBeforePrint(printReport);
    };
    Rep.OnNeedData = [this](bool& moreData) {
        RepNeedData(moreData);
    };

    Title = Rep.AddBand(rbTitle, 100);
    lblTitle = Title->Add<TQRLabel>(32, 40, 520, 32, 27, true);
    lblTitle->SetCaption(QStringLiteral("Amortization Schedule"));
    QRDateTime = Title->Add<TQRSysData>(35, 76, 11);
    QRDateTime->Text = QStringLiteral("Printed at ");

    PageHeader = Rep.AddBand(rbPageHeader, 66);
    PageHeader->Add<TQRShape>(qrsHorLine, kLeft, 3, kRight - kLeft, 4);
    lblHeading = PageHeader->Add<TQRLabel>(kLeft, 14, kRight - kLeft, 17, 13, true);
    PageHeader->Add<TQRShape>(qrsHorLine, kLeft, 36, kRight - kLeft, 4);
    for (int c = 0; c < kMonthColumns; ++c) {
        auto* heading = PageHeader->Add<TQRLabel>(kLeft, 44, 0, 16, 12, true);
        heading->Alignment = taRightJustify;
        lblHeadings.push_back(heading);
    }

    Detail = Rep.AddBand(rbDetail, 18);
    for (int c = 0; c < kMonthColumns; ++c) {
        auto* column = Detail->Add<TQRLabel>(kLeft, 1, 0, 16, 12);
        column->Alignment = taRightJustify;
        lblColumns.push_back(column);
    }
    lblSummary = Detail->Add<TQRLabel>(kLeft, 1, kRight - kLeft, 16, 12, true);

    PageFooter = Rep.AddBand(rbPageFooter, 40);
    PageFooter->BeforePrint = [this](bool& printBand) {
        PageFooterBeforePrint(printBand);
    };
    PageFooter->Add<TQRShape>(qrsHorLine, kLeft, 2, kRight - kLeft, 4);
    lblApplicationTitle = PageFooter->Add<TQRLabel>(kLeft, 8, 400, 14, 11);
    lblPage = PageFooter->Add<TQRLabel>(kRight - 200, 8, 200, 14, 11);
    lblPage->Alignment = taRightJustify;

    SetSchedule(Schedule{}, false);
}

void TQRSchedule::SetSchedule(const Schedule& schedule, bool byYear) {
    schedule_ = schedule;
    byYear_ = byYear;
    years_ = schedule.ByYear();
    static const QStringList months = {"Month",     "Payment", "Interest",
                                       "Principal", "Extra",   "Balance"};
    static const QStringList years = {"Year", "Interest", "Principal", "Extra", "Balance"};
    const QStringList& headings = byYear ? years : months;
    const int count = static_cast<int>(headings.size());
    for (int c = 0; c < kMonthColumns; ++c) {
        const int left = c == 0 ? kLeft : ColumnRight(c - 1, count) + 6;
        const int right = c < count ? ColumnRight(c, count) : left;
        for (TQRLabel* label :
             {lblHeadings[static_cast<std::size_t>(c)], lblColumns[static_cast<std::size_t>(c)]}) {
            label->Left = left;
            label->Width = right - left;
        }
        lblHeadings[static_cast<std::size_t>(c)]->SetCaption(headings.value(c));
    }
}

void TQRSchedule::RepBeforePrint(bool&) {
    lblApplicationTitle->SetCaption(QString::fromUtf8(build::ProductTitle));
    lblHeading->SetCaption(QString::fromStdString(ScheduleHeading(schedule_, Regional())));
    summary_.clear();
    // A blank line between the rows and the summary.
    summary_.emplace_back();
    for (const std::string& item : ScheduleSummary(schedule_, Regional()))
        summary_.push_back(QString::fromStdString(item));
    line_ = 0;
    page_ = 0;
}

void TQRSchedule::RepNeedData(bool& moreData) {
    const std::size_t rows = byYear_ ? years_.size() : schedule_.rows.size();
    moreData = line_ < rows + summary_.size();
    if (!moreData)
        return;
    std::vector<QString> captions(kMonthColumns);
    QString summary;
    if (line_ >= rows) {
        summary = summary_[line_ - rows];
    } else if (byYear_) {
        const ScheduleYear& y = years_[line_];
        captions = {QString::number(y.year), Money(y.interest), Money(y.principal),
                    Money(y.extra),          Money(y.balance),  QString()};
    } else {
        const ScheduleRow& r = schedule_.rows[line_];
        captions = {QString::number(r.month), Money(r.payment), Money(r.interest),
                    Money(r.principal),       Money(r.extra),   Money(r.balance)};
    }
    for (std::size_t c = 0; c < captions.size(); ++c)
        lblColumns[c]->SetCaption(captions[c]);
    lblSummary->SetCaption(summary);
    ++line_;
}

void TQRSchedule::PageFooterBeforePrint(bool&) {
    lblPage->SetCaption(QStringLiteral("Page %1").arg(++page_));
}

void WriteSchedulePdf(const Schedule& schedule, bool byYear, const QString& fileName,
                      const QPageSize& pageSize) {
    TQRSchedule report;
    report.SetSchedule(schedule, byYear);
    const ReportPaper paper = pageSize.isValid() ? PaperOf(pageSize) : DefaultPaper();
    report.Rep.Prepare(paper);
    QRPrinter().WritePdf(fileName, paper.pageSize);
}

} // namespace quorbel
