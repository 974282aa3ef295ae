#pragma once
#include <QScrollArea>

namespace quorbel {

class TQRPrinter;

// The page view: one prepared page at a zoom, or fitted to the whole page or to its width
// (kept when the view is resized), scrolled when larger than the view.
class TQRPreview : public QScrollArea {
    Q_OBJECT
public:
    enum ZoomMode { zmFixed, zmWholePage, zmPageWidth };

    explicit TQRPreview(QWidget* parent = nullptr);

    // The pages shown; none shows an empty sheet.
    void SetPages(const TQRPrinter* pages);

    // Percent; setting it switches to the fixed-scale mode. 100 is the actual size.
    int Zoom() const;
    void SetZoom(int percent);
    void ZoomToFit();
    void ZoomToWidth();
    ZoomMode Mode() const { return mode_; }

    // 1-based; 0 or less, beyond the last page and the page shown are ignored, any other
    // page is shown from its top left.
    int PageNumber() const { return pageNumber_; }
    void SetPageNumber(int n);
    // The pages were made again: show the current page anew.
    void Refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Apply();
    double FitScale() const;

    const TQRPrinter* printer_ = nullptr;
    class PageWidget* page_;
    ZoomMode mode_ = zmFixed;
    double scale_ = 1.0;
    int pageNumber_ = 1;
};

} // namespace quorbel
