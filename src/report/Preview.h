#pragma once
#include <QDialog>
#include <QRect>

#include <functional>

class QFrame;
class QLabel;
class QToolButton;

namespace quorbel {

class TQRPreview;
class TQRPrinter;
class TQuickReport;

// The preview's design geometry, in design pixels; its tests read it too.
namespace preview_geometry {
inline constexpr int toolbarHeight = 30;
inline constexpr QRect pageLabel{15, 8, 95, 15};
inline constexpr QRect bbPrev{113, 3, 39, 24};
inline constexpr QRect bbNext{155, 3, 39, 24};
inline constexpr QRect bbZoomOut{241, 3, 84, 24};
inline constexpr QRect bbZoomIn{326, 3, 83, 24};
inline constexpr QRect bbZoomW{410, 3, 83, 24};
inline constexpr QRect bbPdf{430, 3, 66, 24};
inline constexpr QRect bbPrint{497, 3, 66, 24};
inline constexpr QRect bbClose{564, 3, 66, 24};
// Print and Close keep these distances from the window's outer right edge.
inline constexpr int bbPrintFromRight = 144;
inline constexpr int bbCloseFromRight = 76;
// Too narrow for the captions, the buttons show their pictures in a row after Next; the
// window is never narrower than that row.
inline constexpr int compactButtonWidth = 28;
inline constexpr int compactGap = 2;
inline constexpr int minimumWidth =
    bbNext.x() + bbNext.width() + 6 * (compactButtonWidth + compactGap) + 8;
} // namespace preview_geometry

// How a window that prints shows its report: the print preview of the program, as the main
// window makes it.
using PreviewReport = std::function<void(TQuickReport& report, const QString& title)>;

// The print preview: the pages of a report it is given, with paging, zoom, printing and PDF.
// Shown modally for every report; on each activation it fills the screen's work area.
class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget* parent = nullptr);

    // Every print command ends here: makes the report's pages with a progress window titled
    // `title` and shows them modally; they are discarded once the window closes. Cancel while
    // they are made shows nothing.
    void ShowReport(TQuickReport& report, const QString& title);
    // Shows `pages` modally and returns once the window has closed, keeping none of them.
    void ShowPages(const TQRPrinter& pages);
    // The pages shown, none while it shows no report; set before it is shown without
    // ShowPages, as its tests do.
    const TQRPrinter* Pages() const { return pages_; }
    void SetPages(const TQRPrinter* pages);

    void FormShow();
    void FormActivate();
    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    // Arrow keys scroll the page; true when the key was one of them.
    bool DialogKey(int key);
    // Every way of closing ends here: Close, Print, the close box and Escape.
    void done(int result) override;
    // Placed before it is shown, so that it is laid out and drawn once, at its full size.
    void setVisible(bool visible) override;

public slots:
    void bbPrevClick();
    void bbNextClick();
    void bbZoomOutClick();
    void bbZoomInClick();
    void bbZoomWClick();
    void bbPdfClick();
    void bbPrintClick();
    void bbCloseClick();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* toolbar_;
    QLabel* pageLabel_;
    QToolButton* bbPrev;
    QToolButton* bbNext;
    QToolButton* bbZoomOut;
    QToolButton* bbZoomIn;
    QToolButton* bbZoomW;
    QToolButton* bbPdf;
    QToolButton* bbPrint;
    QToolButton* bbClose;
    TQRPreview* pageView_;
    const TQRPrinter* pages_ = nullptr;

    int PageCount() const;

    void ShowPosition(int page);
    void SetZoomButtons(QToolButton* inForce);
    // Close and Print at their distances from the outer width, the PDF button just left of
    // Print.
    void MoveRightButtons();
};

} // namespace quorbel
