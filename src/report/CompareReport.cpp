/*
 * Lays out and fills a report that sets up to four loans side by side. The constructor builds the
 * bands once, placing headings and cells by the same LoanLeft columns, and ties the report's
 * callbacks to this object. SetComparison has to come before the pages are made: RepBeforePrint
 * takes the headings and the closing text lines from the stored comparison and resets the
 * counters. RepNeedData then fills the one detail band anew on each call, first with the figures
 * and then with the text lines, moving line_ on until both are used up.
 */
#include "CompareReport.h"

#include "BuildSettings.h"
#include "CompareCommand.h"
#include "RegionalState.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace quorbel {
namespace {

constexpr int kLeft = 30;
constexpr int kRight = 765;
// The figures' names, then the loans sharing the rest.
constexpr int kFigureRight = 250;
constexpr std::size_t kMostLoans = 4;
constexpr int kLineHeight = 16;
constexpr int kTitleTop = 40;

int LoanLeft(std::size_t c) {
    // Multiplying before dividing spreads the rounding: the edges are 250, 378, 507, 636 and 765.
    // Passing kMostLoans gives the right edge of the last column, exactly kRight.
    return kFigureRight + static_cast<int>(c) * (kRight - kFigureRight) / kMostLoans;
}

QString Title() {
    return QCoreApplication::translate("CompareReport", "Loan Comparison");
}

} // namespace

TQRCompare::TQRCompare() {
    Rep.ReportTitle = Title();
    Rep.PdfName = Title();
    Rep.Subject = TQRSubject::Comparison;
    Rep.TitleBeforeHeader = true;
    // The callbacks hold this object's address, so it has to stay in place while Rep may call
    // them.
    Rep.BeforePrint = [this](bool&) {
        RepBeforePrint();
    };
    Rep.OnNeedData = [this](bool& moreData) {
        RepNeedData(moreData);
    };

    TQRBand* title = Rep.AddBand(rbTitle, 100);
    title->Add<TQRLabel>(32, kTitleTop, 520, 32, 27, true)->SetCaption(Title());
    title->Add<TQRSysData>(35, 76, 11)->Text = QCoreApplication::translate(
        "ScheduleReport", "Printed at %1", "%1 is the date and time the report is made");

    TQRBand* header = Rep.AddBand(rbPageHeader, 30);
    header->Add<TQRShape>(qrsHorLine, kLeft, 3, kRight - kLeft, 4);
    for (std::size_t c = 0; c < kMostLoans; ++c) {
        // The 6 units at the left keep a right-aligned name clear of the column before it.
        auto* heading = header->Add<TQRLabel>(LoanLeft(c) + 6, 12,
                                              LoanLeft(c + 1) - LoanLeft(c) - 6, 16, 12, true);
        heading->Alignment = taRightJustify;
        headings_.push_back(heading);
    }

    detail_ = Rep.AddBand(rbDetail, kLineHeight + 2);
    lblFigure_ = detail_->Add<TQRLabel>(kLeft, 1, kFigureRight - kLeft, kLineHeight, 12);
    for (std::size_t c = 0; c < kMostLoans; ++c) {
        auto* cell = detail_->Add<TQRLabel>(LoanLeft(c) + 6, 1, LoanLeft(c + 1) - LoanLeft(c) - 6,
                                            kLineHeight, 12);
        cell->Alignment = taRightJustify;
        cells_.push_back(cell);
    }
    // Lies over the figure name and the cells. RepNeedData leaves either this label or those
    // empty, so they don't print over each other.
    lblText_ = detail_->Add<TQRLabel>(kLeft, 1, kRight - kLeft, kLineHeight, 12);
    lblText_->WordWrap = true;

    TQRBand* footer = Rep.AddBand(rbPageFooter, 40);
    footer->BeforePrint = [this](bool&) {
        // Counted up before use: page_ starts at 0 and the first footer reads 1.
        lblPage_->SetCaption(QCoreApplication::translate("ScheduleReport", "Page %1").arg(++page_));
    };
    footer->Add<TQRShape>(qrsHorLine, kLeft, 2, kRight - kLeft, 4);
    footer->Add<TQRLabel>(kLeft, 8, 400, 14, 11)
        ->SetCaption(QString::fromUtf8(build::ProductTitle));
    lblPage_ = footer->Add<TQRLabel>(kRight - 200, 8, 200, 14, 11);
    lblPage_->Alignment = taRightJustify;
}

void TQRCompare::SetComparison(const Comparison& comparison) {
    comparison_ = comparison;
}

void TQRCompare::RepBeforePrint() {
    const RegionalSettings& regional = Regional();
    // Columns without a loan are emptied, so no name from an earlier comparison stays. Loans past
    // the fourth get no column.
    for (std::size_t c = 0; c < kMostLoans; ++c)
        headings_[c]->SetCaption(c < comparison_.loans.size()
                                     ? QString::fromStdString(comparison_.loans[c].name)
                                     : QString());
    // A blank line between the figures and the break-even lines.
    text_ = {QString(), QString::fromStdString(Translate("Compare", "* the lowest"))};
    for (const BreakEven& pair : comparison_.breakEven)
        text_.push_back(QString::fromStdString(BreakEvenText(comparison_, pair, regional)));
    for (const RefinanceBreakEven& refinance : comparison_.refinances)
        text_.push_back(QString::fromStdString(RefinanceText(comparison_, refinance, regional)));
    // Starting both counters again lets the same object be printed more than once.
    line_ = 0;
    page_ = 0;
}

void TQRCompare::RepNeedData(bool& moreData) {
    constexpr std::size_t figures = std::size(kCompareFigures);
    // With 8 figures and 3 text lines, say, line_ runs from 0 to 10 and the call at 11 ends the
    // report.
    moreData = line_ < figures + text_.size();
    if (!moreData)
        return;
    const bool figureLine = line_ < figures;
    const auto& loans = comparison_.loans;
    std::vector<int> cheapest;
    // Looked up on figure lines only, as line_ is past the end of kCompareFigures on the text
    // lines.
    if (figureLine)
        cheapest = Cheapest(comparison_, kCompareFigures[line_]);
    lblFigure_->SetCaption(figureLine ? QString::fromStdString(FigureName(kCompareFigures[line_]))
                                      : QString());
    for (std::size_t c = 0; c < kMostLoans; ++c) {
        QString cell;
        if (figureLine && c < loans.size()) {
            cell = QString::fromStdString(FigureText(loans[c], kCompareFigures[line_], Regional()));
            // Cheapest gives column numbers, and each loan among them gets the star, so a tie can
            // mark several.
            if (std::find(cheapest.begin(), cheapest.end(), static_cast<int>(c)) != cheapest.end())
                cell += QStringLiteral(" *");
        }
        // Set even when empty: the labels are reused and would otherwise repeat the line before.
        cells_[c]->SetCaption(cell);
    }
    lblText_->SetCaption(figureLine ? QString() : text_[line_ - figures]);
    // Measured after the caption is set, as the height depends on it. An empty or short text falls
    // back to one line, so the band shrinks again after a wrapped one.
    lblText_->Height = std::max(kLineHeight, lblText_->WrappedHeight());
    detail_->Height = lblText_->Height + 2;
    ++line_;
}

} // namespace quorbel
