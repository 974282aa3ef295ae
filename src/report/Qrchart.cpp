#include "Qrchart.h"

#include "BuildSettings.h"
#include "NumberFormat.h"
#include "RegionalState.h"

namespace quorbel {
namespace {

// The row index of the chart being made: the next grid row to print.
int rowIndex = 0;

constexpr int kColumnLeft[kGridColumns] = {54, 142, 228, 314, 401, 487, 573, 659};

QString General(Extended value) {
    return QString::fromStdString(FormatGeneral(value, 15, Regional()));
}

TQRLabel* AutoLabel(TQRBand* band, int left, int top, int fontHeight, bool bold,
                    TAlignment alignment, const QString& caption) {
    auto* label = band->Add<TQRLabel>(left, top, 0, 0, fontHeight, bold);
    label->AutoSize = true;
    label->Alignment = alignment;
    label->SetCaption(caption);
    return label;
}

// A right-aligned label sized to its text whose right edge stays at `right`.
TQRLabel* RightLabel(TQRBand* band, int right, int top, const QString& caption) {
    return AutoLabel(band, right, top, 13, false, taRightJustify, caption);
}

} // namespace

TQRPaymentChart::TQRPaymentChart(QObject* parent) : QObject(parent) {
    Rep.ReportTitle = QStringLiteral("of Results");
    Rep.TitleBeforeHeader = true;
    Rep.BeforePrint = [this](bool& printReport) {
        RepBeforePrint(printReport);
    };
    Rep.OnNeedData = [this](bool& moreData) {
        RepNeedData(moreData);
    };

    Title = Rep.AddBand(rbTitle, 120);
    lblTitle = Title->Add<TQRLabel>(32, 68, 520, 32, 27, true);
    lblTitle->SetCaption(QStringLiteral("Chart of Monthly Payments"));
    QRDateTime = Title->Add<TQRSysData>(35, 97, 11);
    QRDateTime->Text = QStringLiteral("Printed at ");

    PageHeader = Rep.AddBand(rbPageHeader, 75);
    PageHeader->BeforePrint = [this](bool& printBand) {
        PageHeaderBeforePrint(printBand);
    };
    QRShape3 = PageHeader->Add<TQRShape>(qrsHorLine, 30, 3, 735, 4);
    lbl1 = RightLabel(PageHeader, 177, 17, QStringLiteral("Loan Amount:"));
    lblOne = AutoLabel(PageHeader, 182, 17, 13, true, taLeftJustify, QString());
    lbl2 = RightLabel(PageHeader, 425, 17, QStringLiteral("Interest Rate:"));
    lblTwo = AutoLabel(PageHeader, 431, 17, 13, true, taLeftJustify, QString());
    lbl3 = RightLabel(PageHeader, 620, 17, QStringLiteral("Term:"));
    lblThree = AutoLabel(PageHeader, 626, 17, 13, true, taLeftJustify, QString());
    QRShape4 = PageHeader->Add<TQRShape>(qrsHorLine, 30, 46, 735, 4);

    Detail = Rep.AddBand(rbDetail, 24);
    const auto box = [this](int left, int width) {
        return Detail->Add<TQRShape>(qrsRectangle, left, 0, width, 22);
    };
    QRShape1 = box(50, 90);
    QRShape5 = box(141, 85);
    QRShape6 = box(227, 85);
    QRShape7 = box(313, 85);
    QRShape10 = box(399, 85);
    QRShape11 = box(485, 85);
    QRShape8 = box(571, 85);
    QRShape9 = box(657, 86);
    TQRLabel** columns[kGridColumns] = {&lblColumn1, &lblColumn2, &lblColumn3, &lblColumn4,
                                        &lblColumn5, &lblColumn6, &lblColumn7, &lblColumn8};
    for (int c = 0; c < kGridColumns; ++c) {
        *columns[c] = Detail->Add<TQRLabel>(kColumnLeft[c], 3, 82, 15, 12);
        (*columns[c])->Alignment = taCenter;
    }

    PageFooter = Rep.AddBand(rbPageFooter, 109);
    QRShape2 = PageFooter->Add<TQRShape>(qrsHorLine, 30, 2, 735, 4);
    lblApplicationTitle = AutoLabel(PageFooter, 30, 4, 11, false, taLeftJustify,
                                    QString::fromUtf8(build::ProductTitle));
    QRLabel2 = AutoLabel(PageFooter, 765, 4, 11, false, taRightJustify,
                         QString::fromUtf8(build::ChartWebAddress));
    QRLabel34 = PageFooter->Add<TQRLabel>(41, 33, 713, 14, 11);
    QRLabel34->SetCaption(
        QStringLiteral("NOTE:  While effort was made to ensure the accuracy of these "
                       "calculations, there is NO WARRANTY, expressed or implied, for the "
                       "accuracy or the"));
    QRLabel36 = PageFooter->Add<TQRLabel>(41, 47, 713, 14, 11);
    QRLabel36->SetCaption(
        QStringLiteral("applicability of this information to your particular financial "
                       "situation.  Please consult your own qualified advisor before making "
                       "any financial decisions."));
}

int TQRPaymentChart::RowIndex() const {
    return rowIndex;
}

void TQRPaymentChart::RepBeforePrint(bool&) {
    lblApplicationTitle->SetCaption(QString::fromUtf8(build::ProductTitle));
    source_ = DataSource ? DataSource() : ChartSource{};
    rowIndex = 0;
}

void TQRPaymentChart::RepNeedData(bool& moreData) {
    moreData = rowIndex < kGridRows;
    if (!moreData)
        return;
    TQRLabel* const columns[kGridColumns] = {lblColumn1, lblColumn2, lblColumn3, lblColumn4,
                                             lblColumn5, lblColumn6, lblColumn7, lblColumn8};
    const auto& row = source_.cells[static_cast<std::size_t>(rowIndex)];
    for (int c = 0; c < kGridColumns; ++c)
        columns[c]->SetCaption(QString::fromStdString(row[static_cast<std::size_t>(c)]));
    ++rowIndex;
}

void TQRPaymentChart::PageHeaderBeforePrint(bool&) {
    lbl1->SetCaption(QStringLiteral("Loan Amount:"));
    lblOne->SetCaption(u'$' + General(source_.loan));
    lbl2->SetCaption(QStringLiteral("Interest Rate:"));
    lblTwo->SetCaption(General(source_.interest) + u'%');
    lbl3->SetCaption(QStringLiteral("Term:"));
    lblThree->SetCaption(General(source_.term) + QStringLiteral(" years"));
}

void WriteChartPdf(const ChartSource& source, const QString& fileName, const QPageSize& pageSize) {
    TQRPaymentChart chart;
    chart.DataSource = [&source] {
        return source;
    };
    const ReportPaper paper = pageSize.isValid() ? PaperOf(pageSize) : DefaultPaper();
    chart.Rep.Prepare(paper);
    QRPrinter().WritePdf(fileName, paper.pageSize);
}

} // namespace quorbel
