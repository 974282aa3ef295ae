#pragma once
#include "PaymentTable.h"
#include "ReportEngine.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <utility>

namespace quorbel {

// The chart's design geometry, in design units (a pixel at 96 dots per inch), each band's
// from its own top; its tests read it too.
namespace chart_geometry {
inline constexpr int titleHeight = 120;
inline constexpr QRect title{32, 68, 520, 32};
inline constexpr QPoint printedAt{35, 97};

inline constexpr int pageHeaderHeight = 75;
// The rules across the page, above and below the header and above the footer.
inline constexpr int ruleLeft = 30;
inline constexpr int ruleWidth = 735;
inline constexpr int headerUpperRule = 3;
inline constexpr int headerLowerRule = 46;
inline constexpr int headerTop = 17;
// The captions end at their right edges, the values begin just after them.
inline constexpr int loanCaptionRight = 177;
inline constexpr int loanLeft = 182;
inline constexpr int rateCaptionRight = 425;
inline constexpr int rateLeft = 431;
inline constexpr int termCaptionRight = 620;
inline constexpr int termLeft = 626;

inline constexpr int detailHeight = 24;
struct Column {
    int boxLeft;
    int boxWidth;
    int textLeft;
};
inline constexpr Column columns[kGridColumns] = {{50, 90, 54},   {141, 85, 142}, {227, 85, 228},
                                                 {313, 85, 314}, {399, 85, 401}, {485, 85, 487},
                                                 {571, 85, 573}, {657, 86, 659}};
inline constexpr int boxHeight = 22;
inline constexpr int textTop = 3;
inline constexpr int textWidth = 82;
inline constexpr int textHeight = 15;

inline constexpr int pageFooterHeight = 109;
inline constexpr int footerRule = 2;
inline constexpr int footerTop = 4;
// The program's title starts at the rules' left end, the web address ends here.
inline constexpr int addressRight = 765;
inline constexpr QRect noteLine1{41, 33, 713, 14};
inline constexpr QRect noteLine2{41, 47, 713, 14};
} // namespace chart_geometry

// The payment chart: a one-page form of the payment table with a title, a header line of
// the loan, rate and term, the grid's twelve rows as boxed cells and a footer.
class TQRPaymentChart : public QObject {
    Q_OBJECT
public:
    explicit TQRPaymentChart(QObject* parent = nullptr);

    // The table and values the next charts print.
    void SetSource(ChartSource source) { source_ = std::move(source); }

    TQRBand* Title;
    TQRLabel* lblTitle;
    TQRBand* PageHeader;
    TQRLabel* lbl1;
    TQRLabel* lbl2;
    TQRLabel* lbl3;
    TQRLabel* lblOne;
    TQRLabel* lblTwo;
    TQRLabel* lblThree;
    TQRBand* Detail;
    TQRLabel* lblColumn1;
    TQRLabel* lblColumn2;
    TQRLabel* lblColumn3;
    TQRLabel* lblColumn4;
    TQRLabel* lblColumn5;
    TQRLabel* lblColumn6;
    TQRLabel* lblColumn7;
    TQRBand* PageFooter;
    TQRLabel* lblColumn8;
    TQuickReport Rep;
    TQRLabel* lblApplicationTitle;
    TQRSysData* QRDateTime;

    void RepBeforePrint(bool& printReport);
    void RepNeedData(bool& moreData);
    void PageHeaderBeforePrint(bool& printBand);

    // The next grid row for the detail band.
    int RowIndex() const;

private:
    ChartSource source_;
    // The chart's strings, formatted from the table as a chart begins.
    GridCells cells_;
    int rowIndex_ = 0;
};

// Writes the chart of `source` as PDF without any window; `pageSize` empty means the
// default printer's paper, or the locale's. Raises EFileError naming the file.
void WriteChartPdf(const ChartSource& source, const QString& fileName,
                   const QPageSize& pageSize = QPageSize());

} // namespace quorbel
