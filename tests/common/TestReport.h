#pragma once
#include "ReportEngine.h"

#include <QPageSize>

#include <string>
#include <vector>

// A report of numbered detail rows on a small page, so paging is seen without the chart.
// Page 1: title 50 + header 20, then 8 rows of 25 above the footer at 270; later pages:
// header 20 and 10 rows. Every band leaves a trace of where it was printed.
struct TestReport {
    struct Trace {
        std::string band;
        double top;
        bool operator==(const Trace&) const = default;
    };

    struct Probe : quorbel::TQRPrintable {
        Probe(std::vector<Trace>* log, std::string name) : log(log), name(std::move(name)) {}
        void Print(QPainter&, double bandTop) override { log->push_back({name, bandTop}); }
        std::vector<Trace>* log;
        std::string name;
    };

    explicit TestReport(int rows) : rows(rows) {
        report.ReportTitle = QStringLiteral("of Tests");
        title = report.AddBand(quorbel::rbTitle, 50);
        title->Add<Probe>(&log, "T");
        header = report.AddBand(quorbel::rbPageHeader, 20);
        header->Add<Probe>(&log, "H");
        detail = report.AddBand(quorbel::rbDetail, 25);
        row = detail->Add<quorbel::TQRLabel>(10, 5, 100, 15, 12);
        detail->Add<Probe>(&log, "D");
        footer = report.AddBand(quorbel::rbPageFooter, 30);
        footer->Add<Probe>(&log, "F");
        report.BeforePrint = [this](bool&) {
            next = 0;
        };
        report.OnNeedData = [this](bool& more) {
            moreData.push_back(more);
            more = next < this->rows;
            if (more)
                row->SetCaption(QStringLiteral("Row %1").arg(++next));
        };
    }

    // 600 x 300 design units, printable to the edges.
    static quorbel::ReportPaper Paper() {
        return quorbel::PaperOf(QPageSize(QSizeF(450, 225), QPageSize::Point));
    }

    int rows;
    int next = 0;
    std::vector<Trace> log;
    std::vector<bool> moreData;
    quorbel::TQuickReport report;
    quorbel::TQRBand* title;
    quorbel::TQRBand* header;
    quorbel::TQRBand* detail;
    quorbel::TQRBand* footer;
    quorbel::TQRLabel* row;
};
