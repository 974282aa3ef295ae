#pragma once
#include "PaymentTable.h"
#include "ReportEngine.h"

#include <QObject>

#include <functional>

namespace quorbel {

// The payment chart: a one-page form of the payment table with a title, a header line of
// the loan, rate and term, the grid's twelve rows as boxed cells and a footer.
class TQRPaymentChart : public QObject {
    Q_OBJECT
public:
    explicit TQRPaymentChart(QObject* parent = nullptr);

    // What the chart prints, read when a chart begins.
    std::function<ChartSource()> DataSource;

    TQRBand* Title;
    TQRLabel* lblTitle;
    TQRBand* PageHeader;
    TQRShape* QRShape3;
    TQRLabel* lbl1;
    TQRLabel* lbl2;
    TQRLabel* lbl3;
    TQRLabel* lblOne;
    TQRLabel* lblTwo;
    TQRLabel* lblThree;
    TQRShape* QRShape4;
    TQRBand* Detail;
    TQRLabel* lblColumn1;
    TQRLabel* lblColumn2;
    TQRLabel* lblColumn3;
    TQRLabel* lblColumn4;
    TQRLabel* lblColumn5;
    TQRLabel* lblColumn6;
    TQRLabel* lblColumn7;
    TQRBand* PageFooter;
    TQRShape* QRShape2;
    TQRLabel* QRLabel34;
    TQRLabel* QRLabel36;
    TQRLabel* lblColumn8;
    TQRShape* QRShape1;
    TQRShape* QRShape5;
    TQRShape* QRShape6;
    TQRShape* QRShape7;
    TQRShape* QRShape8;
    TQRShape* QRShape9;
    TQRShape* QRShape10;
    TQRShape* QRShape11;
    TQuickReport Rep;
    TQRLabel* lblApplicationTitle;
    TQRLabel* QRLabel2;
    TQRSysData* QRDateTime;

    void RepBeforePrint(bool& printReport);
    void RepNeedData(bool& moreData);
    void PageHeaderBeforePrint(bool& printBand);

    // The next grid row for the detail band.
    int RowIndex() const;

private:
    ChartSource source_;
};

// Writes the chart of `source` as PDF without any window; `pageSize` empty means the
// default printer's paper, or the locale's. Raises EFileError naming the file.
void WriteChartPdf(const ChartSource& source, const QString& fileName,
                   const QPageSize& pageSize = QPageSize());

} // namespace quorbel
