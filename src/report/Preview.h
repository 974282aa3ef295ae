#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QToolButton;

namespace quorbel {

class TQRPreview;

// The print preview: the prepared pages of the chart with paging, zoom, printing and PDF.
// Shown modally for every chart; on each activation it fills the screen's work area.
class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* Label1;
    QToolButton* bbPrev;
    QToolButton* bbNext;
    QToolButton* bbZoomOut;
    QToolButton* bbZoomIn;
    QToolButton* bbZoomW;
    QToolButton* bbPdf;
    QToolButton* bbPrint;
    QToolButton* bbClose;
    TQRPreview* QRPreview1;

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
    void ShowPosition(int page);
    void SetZoomButtons(QToolButton* inForce);
    // Close at the outer width - 76, Print at - 144, the PDF button just left of Print.
    void MoveRightButtons();
};

} // namespace quorbel
