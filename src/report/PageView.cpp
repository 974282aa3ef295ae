/*
 * Shows one recorded page on a white sheet, at a fixed zoom or fitted to the view. TQRPreview
 * keeps the mode, scale and page number; Apply works out the scale where the mode asks for it,
 * hands the state to the inner PageWidget, resizes that to the sheet and has it repainted. The
 * pages are borrowed through a pointer held by both widgets, so they must live until SetPages is
 * given others or null.
 */
#include "PageView.h"

#include "ReportEngine.h"

#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace quorbel {
namespace {
constexpr int kMargin = 10; // grey around the sheet

// The sheet of the pages shown, in design units; empty with none.
QSizeF SheetOf(const TQRPrinter* pages) {
    return pages ? pages->Paper().Sheet() : QSizeF();
}

} // namespace

// Draws the sheet with its recorded page straight onto the widget, so the text is as sharp
// as the screen's pixel ratio allows.
class PageWidget : public QWidget {
public:
    using QWidget::QWidget;

    const TQRPrinter* printer = nullptr;
    double scale = 1.0;
    int page = 1;

    QSize SheetSize() const {
        const QSizeF sheet = SheetOf(printer);
        return {static_cast<int>(std::lround(sheet.width() * scale)),
                static_cast<int>(std::lround(sheet.height() * scale))};
    }
    void Resize() { resize(SheetSize() + QSize(2 * kMargin, 2 * kMargin)); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect sheet(QPoint(kMargin, kMargin), SheetSize());
        painter.fillRect(sheet, Qt::white);
        painter.setPen(Qt::black);
        // A one-pixel outline is drawn one pixel beyond the rectangle at the right and bottom; the
        // adjustment keeps it on the sheet.
        painter.drawRect(sheet.adjusted(0, 0, -1, -1));
        // Without such a page the bare sheet is left.
        if (!printer || page < 1 || page > printer->PageCount())
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Recorded positions start at the printable area's corner, not the paper's. Its offset is
        // in design units and so needs the scale.
        painter.translate(sheet.topLeft() + printer->Paper().printable.topLeft() * scale);
        DrawPage(painter, printer->Page(page), scale);
    }
};

TQRPreview::TQRPreview(QWidget* parent) : QScrollArea(parent), page_(new PageWidget(this)) {
    setWidget(page_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    Apply();
}

void TQRPreview::SetPages(const TQRPrinter* pages) {
    // The page number is kept; if the new pages don't reach it, the sheet is drawn blank.
    printer_ = pages;
    page_->printer = pages;
    Apply();
}

int TQRPreview::Zoom() const {
    return static_cast<int>(std::lround(scale_ * 100));
}

void TQRPreview::SetZoom(int percent) {
    mode_ = zmFixed;
    // The floor of 1 percent keeps the scale above zero.
    scale_ = std::max(percent, 1) / 100.0;
    Apply();
}

void TQRPreview::ZoomToFit() {
    mode_ = zmWholePage;
    Apply();
}

void TQRPreview::ZoomToWidth() {
    mode_ = zmPageWidth;
    Apply();
}

double TQRPreview::FitScale() const {
    const QSizeF sheet = SheetOf(printer_);
    // No sheet means no size to divide by.
    if (sheet.isEmpty())
        return 1.0;
    // The size without scroll bars, so that bars appearing or going don't change the scale and set
    // off another change.
    const QSize room = maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
    const double byWidth = room.width() / sheet.width();
    if (mode_ == zmWholePage)
        return std::max(0.01, std::min(byWidth, room.height() / sheet.height()));
    // Fitted to the width the page is usually taller than the view: leave room for the
    // vertical scroll bar it then needs.
    if (sheet.height() * byWidth > room.height())
        return std::max(0.01,
                        (room.width() - verticalScrollBar()->sizeHint().width()) / sheet.width());
    // The floor of 0.01 also covers a view smaller than its margins, where the room is negative.
    return std::max(0.01, byWidth);
}

void TQRPreview::Apply() {
    if (mode_ != zmFixed)
        scale_ = FitScale();
    page_->scale = scale_;
    page_->page = pageNumber_;
    page_->Resize();
    page_->update();
}

void TQRPreview::SetPageNumber(int n) {
    // Without pages the count is 0, so any number is refused, even 1.
    if (n <= 0 || n > (printer_ ? printer_->PageCount() : 0) || n == pageNumber_)
        return;
    pageNumber_ = n;
    Apply();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void TQRPreview::Refresh() {
    Apply();
}

void TQRPreview::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // A fixed zoom doesn't depend on the view's size.
    if (mode_ != zmFixed)
        Apply();
}

} // namespace quorbel
