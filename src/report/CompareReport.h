#pragma once
#include "Compare.h"
#include "ReportEngine.h"

#include <QString>

#include <vector>

namespace quorbel {

// The comparison as a report: a title, on every page the loans' names over their columns,
// one line per figure with the lowest marked, then every pair's break-even and refinance
// lines, and a footer with the page number.
class TQRCompare {
public:
    TQRCompare();

    // What the report prints; amounts in the regional currency form.
    void SetComparison(const Comparison& comparison);

    TQuickReport Rep;

private:
    void RepBeforePrint();
    void RepNeedData(bool& moreData);

    TQRBand* detail_ = nullptr;
    std::vector<TQRLabel*> headings_;
    TQRLabel* lblFigure_ = nullptr;
    std::vector<TQRLabel*> cells_;
    TQRLabel* lblText_ = nullptr;
    TQRLabel* lblPage_ = nullptr;
    Comparison comparison_;
    std::vector<QString> text_;
    std::size_t line_ = 0;
    int page_ = 0;
};

} // namespace quorbel
