/*
 * Builds the payment chart as a banded report and can write it to a PDF without a window. The
 * constructor creates the bands and labels once and hooks three handlers into the report; they run
 * only when the report is laid out. Then RepBeforePrint turns the table into strings and rewinds
 * the row counter, PageHeaderBeforePrint fills in the loan, rate and term, and RepNeedData loads
 * one grid row into the detail labels per call. The source must be set before layout begins,
 * because the handlers read it then.
 */
#include "Qrchart.h"

#include "BuildSettings.h"
#include "NumberFormat.h"
#include "PaymentTable.h"
#include "RegionalState.h"

namespace quorbel {
namespace {

namespace geometry = chart_geometry;

// The header line's values in the general form of up to 15 significant digits.
constexpr int kHeaderPrecision = 15;

QString General(Extended value) {
    return QString::fromStdString(FormatGeneral(value, kHeaderPrecision, Regional()));
}

// AutoSize and Alignment have to be set before SetCaption, which uses both to measure the text and
// place the box. The label starts with zero width, so for a right-aligned one `left` is also its
// right edge.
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
    // Passing `right` as the left edge works because the width is still 0: a caption 83 units wide
    // at 177 gets Left = 177 + 0 - 83 = 94 and still ends at 177.
    return AutoLabel(band, right, top, 13, false, taRightJustify, caption);
}

} // namespace

TQRPaymentChart::TQRPaymentChart(QObject* parent) : QObject(parent) {
    //: The print job's name and the end of "Preparing report %1" while the chart is made.
    Rep.ReportTitle = tr("of Results");
    Rep.PdfName = tr("Mortgage Payment Chart");
    Rep.TitleBeforeHeader = true;
    // The handlers capture the chart's pointer, which stays valid for them because Rep is a member
    // and is destroyed with the chart.
    Rep.BeforePrint = [this](bool& printReport) {
        RepBeforePrint(printReport);
    };
    Rep.OnNeedData = [this](bool& moreData) {
        RepNeedData(moreData);
    };

    Title = Rep.AddBand(rbTitle, geometry::titleHeight);
    lblTitle = Title->Add<TQRLabel>(geometry::title.x(), geometry::title.y(),
                                    geometry::title.width(), geometry::title.height(), 27, true);
    lblTitle->SetCaption(tr("Chart of Monthly Payments"));
    QRDateTime = Title->Add<TQRSysData>(geometry::printedAt.x(), geometry::printedAt.y(), 11);
    // The %1 stays in Text; TQRSysData replaces it with the current date and time whenever the
    // band prints.
    QRDateTime->Text = tr("Printed at %1", "%1 is the date and time the chart is made");

    PageHeader = Rep.AddBand(rbPageHeader, geometry::pageHeaderHeight);
    PageHeader->BeforePrint = [this](bool& printBand) {
        PageHeaderBeforePrint(printBand);
    };
    // A horizontal line is drawn halfway down its height of 4, so a rule placed at 3 appears 5
    // units below the band's top.
    const auto rule = [](TQRBand* band, int top) {
        return band->Add<TQRShape>(qrsHorLine, geometry::ruleLeft, top, geometry::ruleWidth, 4);
    };
    const int top = geometry::headerTop;
    rule(PageHeader, geometry::headerUpperRule);
    lbl1 = RightLabel(PageHeader, geometry::loanCaptionRight, top, tr("Loan Amount:"));
    // The three values start empty and get their text in PageHeaderBeforePrint, just before a
    // header is drawn.
    lblOne = AutoLabel(PageHeader, geometry::loanLeft, top, 13, true, taLeftJustify, QString());
    lbl2 = RightLabel(PageHeader, geometry::rateCaptionRight, top, tr("Interest Rate:"));
    lblTwo = AutoLabel(PageHeader, geometry::rateLeft, top, 13, true, taLeftJustify, QString());
    lbl3 = RightLabel(PageHeader, geometry::termCaptionRight, top, tr("Term:"));
    lblThree = AutoLabel(PageHeader, geometry::termLeft, top, 13, true, taLeftJustify, QString());
    rule(PageHeader, geometry::headerLowerRule);

    Detail = Rep.AddBand(rbDetail, geometry::detailHeight);
    // Holds the addresses of the members, so that the second loop below can assign each label by
    // its column number.
    TQRLabel** columns[kGridColumns] = {&lblColumn1, &lblColumn2, &lblColumn3, &lblColumn4,
                                        &lblColumn5, &lblColumn6, &lblColumn7, &lblColumn8};
    // The boxes are added before the labels so that the text is drawn over them. One unit
    // separates neighbours: the first box ends at 50 + 90 = 140 and the second starts at 141.
    for (int c = 0; c < kGridColumns; ++c) {
        const geometry::Column& column = geometry::columns[c];
        Detail->Add<TQRShape>(qrsRectangle, column.boxLeft, 0, column.boxWidth,
                              geometry::boxHeight);
    }
    for (int c = 0; c < kGridColumns; ++c) {
        *columns[c] = Detail->Add<TQRLabel>(geometry::columns[c].textLeft, geometry::textTop,
                                            geometry::textWidth, geometry::textHeight, 12);
        (*columns[c])->Alignment = taCenter;
    }

    PageFooter = Rep.AddBand(rbPageFooter, geometry::pageFooterHeight);
    rule(PageFooter, geometry::footerRule);
    lblApplicationTitle = AutoLabel(PageFooter, geometry::ruleLeft, geometry::footerTop, 11, false,
                                    taLeftJustify, QString::fromUtf8(build::ProductTitle));
    // The address ends at 765, exactly where the rules end (30 + 735).
    AutoLabel(PageFooter, geometry::addressRight, geometry::footerTop, 11, false, taRightJustify,
              QString::fromUtf8(build::ChartWebAddress));
    const auto noteLine = [this](const QRect& line) {
        return PageFooter->Add<TQRLabel>(line.x(), line.y(), line.width(), line.height(), 11);
    };
    noteLine(geometry::noteLine1)
        ->SetCaption(tr("NOTE:  While effort was made to ensure the accuracy of these "
                        "calculations, there is NO WARRANTY, expressed or implied, for the "
                        "accuracy or the"));
    noteLine(geometry::noteLine2)
        ->SetCaption(tr("applicability of this information to your particular financial "
                        "situation.  Please consult your own qualified advisor before making "
                        "any financial decisions."));
}

// RepNeedData advances the counter after filling the labels, so while row 0 is being drawn this
// already returns 1.
int TQRPaymentChart::RowIndex() const {
    return rowIndex_;
}

// Formatting at this point makes the cells follow the regional settings in force when the chart is
// laid out. Without a table the cells are empty strings, so the labels print nothing and only the
// boxes appear.
void TQRPaymentChart::RepBeforePrint(bool&) {
    lblApplicationTitle->SetCaption(QString::fromUtf8(build::ProductTitle));
    cells_ =
        source_.table ? PaymentTableCells(*source_.table, Regional(), source_.corner) : GridCells{};
    // A report can be laid out more than once; a counter left at kGridRows would make the next
    // chart end before its first row.
    rowIndex_ = 0;
}

// Each call loads one row until the counter reaches kGridRows; the next call answers false, which
// ends the detail bands and leaves the labels untouched.
void TQRPaymentChart::RepNeedData(bool& moreData) {
    moreData = rowIndex_ < kGridRows;
    if (!moreData)
        return;
    TQRLabel* const columns[kGridColumns] = {lblColumn1, lblColumn2, lblColumn3, lblColumn4,
                                             lblColumn5, lblColumn6, lblColumn7, lblColumn8};
    const auto& row = cells_[static_cast<std::size_t>(rowIndex_)];
    for (int c = 0; c < kGridColumns; ++c) {
        // The corner in the reader's language, also when the table comes from the command line.
        const std::string& cell = row[static_cast<std::size_t>(c)];
        columns[c]->SetCaption(QString::fromStdString(
            cell == kCornerLabel ? Translate("PaymentTable", kCornerLabel) : cell));
    }
    ++rowIndex_;
}

// Captions are translated again here, so they follow the language in force when the header prints.
// Being right-aligned, they keep their right edge when the new text has another width.
void TQRPaymentChart::PageHeaderBeforePrint(bool&) {
    lbl1->SetCaption(tr("Loan Amount:"));
    lblOne->SetCaption(
        QString::fromStdString(FormatGeneralCurrency(source_.loan, kHeaderPrecision, Regional())));
    lbl2->SetCaption(tr("Interest Rate:"));
    lblTwo->SetCaption(
        QString::fromStdString(FormatPercent(source_.interest, kHeaderPrecision, Regional())));
    lbl3->SetCaption(tr("Term:"));
    lblThree->SetCaption(tr("%1 years", "the term in the header line; English keeps \"years\" "
                                        "also for 1")
                             .arg(General(source_.term)));
}

// No progress window is involved, so the layout cannot be cancelled. An invalid page size selects
// the default paper; a valid one is treated as printable over the whole sheet.
void WriteChartPdf(const ChartSource& source, const QString& fileName, const QPageSize& pageSize) {
    TQRPaymentChart chart;
    chart.SetSource(source);
    const ReportPaper paper = pageSize.isValid() ? PaperOf(pageSize) : DefaultPaper();
    // The pages were positioned for `paper`, so the file must use that paper's size and not the
    // argument, which may be empty.
    if (const std::optional<TQRPrinter> pages = chart.Rep.Prepare(paper))
        pages->WritePdf(fileName, paper.pageSize);
}

} // namespace quorbel
