/*
 * Runs the print preview, a modal window with a toolbar over a TQRPreview. ShowReport makes the
 * pages and ShowPages lends them to the window while exec runs. Showing the window calls
 * FormActivate for its place and size and FormShow for the zoom, page label and buttons; done
 * calls FormClose, which goes back to page one for the next showing. Clicks and keys work on the
 * same state: whether bbPrev and bbNext are enabled also decides if the page keys do anything, so
 * each page change must keep both up to date.
 */
#include "Preview.h"

#include "BuildSettings.h"
#include "Dialogs.h"
#include "ErrorDispatch.h"
#include "Fonts.h"
#include "HelpCall.h"
#include "Messages.h"
#include "PageView.h"
#include "Palette.h"
#include "PreviewPlacement.h"
#include "ReportEngine.h"
#include "SaveFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <optional>

namespace quorbel {
namespace {

constexpr int kHelpContext = 35;
constexpr int kArrowStep = 50;
const QColor kSilver(192, 192, 192);

enum class Picture { Prev, Next, WholePage, ActualSize, PageWidth, Pdf, Print, Close };

// The buttons' small pictures, drawn at twice their size for sharp high-density screens.
QIcon MakePicture(Picture kind) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the coordinates run from 0 to 16, two pixels to the unit.
    p.scale(2, 2);
    const QColor ink(32, 32, 96);
    p.setPen(QPen(ink, 1.2));
    const auto page = [&](const QRectF& r) {
        p.setBrush(Qt::white);
        p.drawRect(r);
    };
    const auto triangle = [&](bool left) {
        QPainterPath path;
        // The tip is at x 4 for the left arrow and at 12 for the right one, with the upright side
        // opposite.
        path.moveTo(left ? 11 : 5, 3);
        path.lineTo(left ? 4 : 12, 8);
        path.lineTo(left ? 11 : 5, 13);
        path.closeSubpath();
        p.fillPath(path, ink);
    };
    switch (kind) {
    case Picture::Prev:
        triangle(true);
        break;
    case Picture::Next:
        triangle(false);
        break;
    case Picture::WholePage:
        page(QRectF(4, 1.5, 8, 13));
        p.drawLine(QPointF(6, 5), QPointF(10, 5));
        p.drawLine(QPointF(6, 8), QPointF(10, 8));
        p.drawLine(QPointF(6, 11), QPointF(10, 11));
        break;
    case Picture::ActualSize:
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        break;
    case Picture::PageWidth:
        page(QRectF(1.5, 3.5, 13, 9));
        p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
        p.drawLine(QPointF(3.5, 8), QPointF(5.5, 6));
        p.drawLine(QPointF(3.5, 8), QPointF(5.5, 10));
        p.drawLine(QPointF(12.5, 8), QPointF(10.5, 6));
        p.drawLine(QPointF(12.5, 8), QPointF(10.5, 10));
        break;
    case Picture::Pdf:
        page(QRectF(3, 1.5, 10, 13));
        p.fillRect(QRectF(1.5, 7, 13, 5), QColor(192, 0, 0));
        p.setPen(Qt::white);
        p.drawLine(QPointF(3.5, 9.5), QPointF(12.5, 9.5));
        break;
    case Picture::Print:
        page(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(160, 160, 160));
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.5, 1.5);
        page(QRectF(4.5, 10, 7, 4.5));
        break;
    case Picture::Close:
        p.setPen(QPen(QColor(160, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    // The painter has to finish with the pixmap before the pixmap is changed and copied into the
    // icon. The ratio of 2 then makes its 32 pixels count as 16.
    p.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

// A flat picture button of the toolbar with its caption beside the picture; its hint is a
// tool tip and the underlined letter of the caption its accelerator.
QToolButton* MakeButton(QWidget* parent, const char* name, Picture picture, const QString& caption,
                        const QString& hint, const QRect& geometry, bool enabled) {
    // The parent owns the button and deletes it.
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(MakePicture(picture));
    button->setIconSize(QSize(16, 16));
    button->setText(caption);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // Tab reaches the buttons; the arrows scroll the page instead.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(hint);
    // The caption names the button for a screen reader; a picture alone is named by its hint.
    button->setAccessibleName(caption.isEmpty() ? hint : QString(caption).remove(u'&').trimmed());
    button->setAccessibleDescription(hint);
    button->setGeometry(geometry);
    button->setEnabled(enabled);
    return button;
}

QString PdfHint(TQRSubject subject) {
    // Schedule and Comparison have their own words; any other subject gets the chart's.
    if (subject == TQRSubject::Schedule)
        return QCoreApplication::translate("quorbel::TfrmPreview",
                                           "Saves the schedule as a PDF file");
    if (subject == TQRSubject::Comparison)
        return QCoreApplication::translate("quorbel::TfrmPreview",
                                           "Saves the comparison as a PDF file");
    return QCoreApplication::translate("quorbel::TfrmPreview", "Saves the chart as a PDF file");
}

ScreenRect ToScreenRect(const QRect& r) {
    // Right and bottom are one past the last pixel: a screen 1920 wide at x 0 gives 1920, where
    // QRect::right() would give 1919.
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

// The hourglass over the whole program while it lasts, taken back also after a failure.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Qt stacks override cursors and each destructor takes one off, so a copy would take off one
    // too many.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TfrmPreview::TfrmPreview(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Print Preview - %1", "the window title; %1 is the program's name")
                       .arg(QString::fromUtf8(build::ProductName)));
    setFont(DesignFont(QStringLiteral("Arial"), 11));
    // Silver with black text as designed, also on a dark desktop.
    QPalette silver = PaletteOnLight(this);
    silver.setColor(QPalette::Window, kSilver);
    // A disabled button's caption in the usual dark grey: the style's light one all but
    // disappears on silver.
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText})
        silver.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    setPalette(silver);
    setAutoFillBackground(true);
    setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    namespace geometry = preview_geometry;
    toolbar_ = new QFrame(this);
    toolbar_->setObjectName(QStringLiteral("Panel1"));
    toolbar_->setFixedHeight(geometry::toolbarHeight);
    toolbar_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    layout->addWidget(toolbar_);

    pageLabel_ = new QLabel(tr("Page 1 of 1"), toolbar_);
    pageLabel_->setObjectName(QStringLiteral("Label1"));
    pageLabel_->setFont(DesignFont(QStringLiteral("Arial"), 11, true));
    QPalette black = pageLabel_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    pageLabel_->setPalette(black);
    pageLabel_->setGeometry(geometry::pageLabel);

    // Disabled from the start, as the view begins on page 1; FormShow relies on this and doesn't
    // set it.
    bbPrev = MakeButton(toolbar_, "bbPrev", Picture::Prev, {}, tr("Displays previous page"),
                        geometry::bbPrev, false);
    bbNext = MakeButton(toolbar_, "bbNext", Picture::Next, {}, tr("Displays next page"),
                        geometry::bbNext, true);
    bbZoomOut = MakeButton(toolbar_, "bbZoomOut", Picture::WholePage, tr(" Zoom &Out"),
                           tr("Fits the full page into the window"), geometry::bbZoomOut, true);
    bbZoomIn = MakeButton(toolbar_, "bbZoomIn", Picture::ActualSize, QStringLiteral(" &100%"),
                          tr("Displays page at actual size"), geometry::bbZoomIn, true);
    bbZoomW = MakeButton(toolbar_, "bbZoomW", Picture::PageWidth, tr(" Zoom &in"),
                         tr("Fits the width of the page into the window"), geometry::bbZoomW, true);
    // The chart's hint only fills the place until FormShow knows the subject of the pages.
    bbPdf = MakeButton(toolbar_, "bbPdf", Picture::Pdf, tr(" PD&F"), PdfHint(TQRSubject::Chart),
                       geometry::bbPdf, true);
    bbPrint = MakeButton(toolbar_, "bbPrint", Picture::Print, tr(" &Print"),
                         tr("Prints the document"), geometry::bbPrint, true);
    bbClose = MakeButton(toolbar_, "bbClose", Picture::Close, tr(" &Close"),
                         tr("Exit print preview"), geometry::bbClose, true);

    pageView_ = new TQRPreview(this);
    pageView_->setObjectName(QStringLiteral("QRPreview1"));
    // The window takes the keys itself: the arrows scroll by its own steps.
    pageView_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(pageView_, 1);

    connect(bbPrev, &QToolButton::clicked, this, &TfrmPreview::bbPrevClick);
    connect(bbNext, &QToolButton::clicked, this, &TfrmPreview::bbNextClick);
    connect(bbZoomOut, &QToolButton::clicked, this, &TfrmPreview::bbZoomOutClick);
    connect(bbZoomIn, &QToolButton::clicked, this, &TfrmPreview::bbZoomInClick);
    connect(bbZoomW, &QToolButton::clicked, this, &TfrmPreview::bbZoomWClick);
    connect(bbPdf, &QToolButton::clicked, this, &TfrmPreview::bbPdfClick);
    connect(bbPrint, &QToolButton::clicked, this, &TfrmPreview::bbPrintClick);
    connect(bbClose, &QToolButton::clicked, this, &TfrmPreview::bbCloseClick);

    // Only a starting size: FormActivate places and sizes the window before it appears.
    resize(630, 30);
    setMinimumWidth(preview_geometry::minimumWidth);
    CentreOnScreen(this, nullptr);
}

void TfrmPreview::ShowReport(TQuickReport& report, const QString& title) {
    // When the report gives no pages, no window opens. Otherwise they live in this statement until
    // ShowPages returns, after the window has closed.
    if (const std::optional<TQRPrinter> pages = report.MakePages(title))
        ShowPages(*pages);
}

void TfrmPreview::ShowPages(const TQRPrinter& pages) {
    // Only the address is kept. As exec doesn't return before the window closes, the caller's
    // pages need to last just for this call.
    SetPages(&pages);
    // The pages go with the report once the window has closed, also after a failure.
    struct LetGo {
        TfrmPreview* preview;
        ~LetGo() { preview->SetPages(nullptr); }
    } letGo{this};
    exec();
}

void TfrmPreview::SetPages(const TQRPrinter* pages) {
    // Both pointers change together, so the page count used for the buttons is that of the pages
    // in view.
    pages_ = pages;
    pageView_->SetPages(pages);
}

int TfrmPreview::PageCount() const {
    return pages_ ? pages_->PageCount() : 0;
}

void TfrmPreview::ShowPosition(int page) {
    pageLabel_->setText(tr("Page %1 of %2").arg(page).arg(PageCount()));
}

void TfrmPreview::SetZoomButtons(QToolButton* inForce) {
    // The zoom in force is the one disabled, which shows it to the user and leaves the other two
    // to choose from.
    for (QToolButton* button : {bbZoomOut, bbZoomIn, bbZoomW})
        button->setEnabled(button != inForce);
}

void TfrmPreview::FormShow() {
    // The same window serves reports of different kinds, so the hint is chosen anew at each
    // showing.
    bbPdf->setToolTip(PdfHint(pages_ ? pages_->Subject() : TQRSubject::Chart));
    pageView_->Refresh();
    pageView_->SetZoom(100);
    // The view is on page 1 here: it starts there and FormClose takes it back, so only the label
    // needs setting.
    ShowPosition(1);
    // With a single page there is no next one.
    bbNext->setEnabled(PageCount() != 1);
    SetZoomButtons(bbZoomIn);
}

void TfrmPreview::FormActivate() {
    // Falls back to the primary screen; with neither, the window keeps its place and just the
    // buttons are arranged.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const ScreenRect whole = ToScreenRect(screen->geometry());
        const ScreenRect available = ToScreenRect(screen->availableGeometry());
        const PreviewPlacement placement =
            PlacePreview(whole, available, TaskbarRect(whole, available));
        // Placements are for the window with its frame, while resize takes the size without it. A
        // placement 800 wide with a frame 8 wide in all needs a resize to 792.
        const QSize frame = frameGeometry().size() - size();
        if (placement.maximized) {
            // Also sized by hand: without a window manager nobody maximizes it.
            const QRect area = screen->availableGeometry();
            move(area.topLeft());
            resize(area.size() - frame);
            setWindowState(windowState() | Qt::WindowMaximized);
        } else {
            // Leaves the maximized state first, so that the position and size below are those of a
            // normal window.
            setWindowState(windowState() & ~Qt::WindowMaximized);
            move(placement.left, placement.top);
            resize(placement.width - frame.width(), placement.height - frame.height());
        }
    }
    MoveRightButtons();
}

void TfrmPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The window manager may size the window after activation; the buttons follow.
    MoveRightButtons();
}

void TfrmPreview::MoveRightButtons() {
    namespace geometry = preview_geometry;
    // The right-hand buttons are measured from the outer width, frame included.
    const int width = frameGeometry().width();
    const std::pair<QToolButton*, QRect> captioned[] = {
        {bbZoomOut, geometry::bbZoomOut}, {bbZoomIn, geometry::bbZoomIn},
        {bbZoomW, geometry::bbZoomW},     {bbPdf, geometry::bbPdf},
        {bbPrint, geometry::bbPrint},     {bbClose, geometry::bbClose}};
    // A caption longer than the design's button (in another language) widens it: the zoom
    // buttons to the right, PDF, Print and Close to the left of their right edges.
    // Qt's size hint keeps a few pixels of margin that the design's buttons do without.
    constexpr int hintMargin = 4;
    std::map<QToolButton*, int> widths;
    for (const auto& [button, design] : captioned) {
        // An earlier call may have left the picture-only style, and its size hint would be too
        // small to judge the caption by.
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        const int needed = button->sizeHint().width();
        // For a design width of 60, a hint of 64 still keeps 60, while 65 widens the button to 65.
        widths[button] = needed > design.width() + hintMargin ? needed : design.width();
    }
    // One pixel separates neighbouring zoom buttons, and each starts where the one before it
    // really ends.
    const int zoomInLeft = geometry::bbZoomOut.x() + widths[bbZoomOut] + 1;
    const int zoomWLeft = zoomInLeft + widths[bbZoomIn] + 1;
    // Keeps the right edge where the design has it: a button 10 pixels wider than designed starts
    // 10 pixels further left.
    const int closeLeft =
        width - geometry::bbCloseFromRight + geometry::bbClose.width() - widths[bbClose];
    // The design's space between Print's right edge and Close's left, kept whatever widths the
    // captions need.
    constexpr int printGap =
        geometry::bbPrintFromRight - geometry::bbCloseFromRight - geometry::bbPrint.width();
    const int printLeft = closeLeft - printGap - widths[bbPrint];
    // Positions run leftwards from Close, so this is the left end of the right-hand group. It is
    // compared below with the last pixel of bbZoomW to find an overlap.
    const int pdfLeft = printLeft - widths[bbPdf] - 1;
    // Where the buttons would overlap, every button shows its picture alone.
    const bool compact = pdfLeft <= zoomWLeft + widths[bbZoomW] - 1;
    for (const auto& [button, design] : captioned) {
        button->setToolButtonStyle(compact ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        // Set in both cases, so a window made wider again gets its captions and full widths back.
        button->resize(compact ? geometry::compactButtonWidth : widths[button], design.height());
    }
    if (compact) {
        // QRect::right() is the last pixel inside, hence the 1 added before the gap. The six
        // buttons then follow in the order of the table.
        int x = geometry::bbNext.right() + 1 + geometry::compactGap;
        for (const auto& [button, design] : captioned) {
            button->move(x, design.y());
            x += geometry::compactButtonWidth + geometry::compactGap;
        }
        return;
    }
    bbZoomOut->move(geometry::bbZoomOut.topLeft());
    bbZoomIn->move(zoomInLeft, bbZoomIn->y());
    // Only x is worked out here; the height on the toolbar stays as the button has it.
    bbZoomW->move(zoomWLeft, bbZoomW->y());
    bbClose->move(closeLeft, bbClose->y());
    bbPrint->move(printLeft, bbPrint->y());
    bbPdf->move(pdfLeft, bbPdf->y());
}

void TfrmPreview::FormClose() {
    // Has to run while the pages are still set, since without them the view refuses even page 1.
    // ShowPages takes them away only after exec has returned.
    pageView_->SetPageNumber(1);
    bbPrev->setEnabled(false);
    // The view scrolls back by itself only when the page changes; closed on page 1 it would keep
    // its position.
    pageView_->horizontalScrollBar()->setValue(0);
    pageView_->verticalScrollBar()->setValue(0);
}

void TfrmPreview::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
    const int pages = PageCount();
    // Only these three modifiers count, so a keypad flag doesn't matter. Ctrl with Shift is not
    // exactly Ctrl, and Page Down then moves a single page.
    const bool exactlyCtrl =
        (shift & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
        Qt::ControlModifier;
    // Tested before the plain Page Down below, which would otherwise take Ctrl+Page Down as one
    // step.
    if (key == Qt::Key_End || (key == Qt::Key_PageDown && exactlyCtrl)) {
        // A disabled button means the last page is already shown, so the key does nothing.
        if (bbNext->isEnabled()) {
            pageView_->SetPageNumber(pages);
            ShowPosition(pages);
            // Both buttons are set by hand, as the jump doesn't pass through bbNextClick.
            bbPrev->setEnabled(true);
            bbNext->setEnabled(false);
        }
    } else if (key == Qt::Key_Home || (key == Qt::Key_PageUp && exactlyCtrl)) {
        if (bbPrev->isEnabled()) {
            pageView_->SetPageNumber(1);
            ShowPosition(1);
            bbPrev->setEnabled(false);
            bbNext->setEnabled(true);
        }
    } else if (key == Qt::Key_PageDown) {
        if (bbNext->isEnabled())
            bbNextClick();
    } else if (key == Qt::Key_PageUp) {
        if (bbPrev->isEnabled())
            bbPrevClick();
    }
}

bool TfrmPreview::DialogKey(int key) {
    QScrollBar* horizontal = pageView_->horizontalScrollBar();
    QScrollBar* vertical = pageView_->verticalScrollBar();
    switch (key) {
    case Qt::Key_Left:
        // The scroll bar holds the value within its range, so a step near the edge stops there:
        // from 30 it goes to 0.
        horizontal->setValue(horizontal->value() - kArrowStep);
        return true;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + kArrowStep);
        return true;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - kArrowStep);
        return true;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + kArrowStep);
        return true;
    default:
        // False passes the key on; the arrows count as handled even when there is nothing to
        // scroll.
        return false;
    }
}

void TfrmPreview::keyPressEvent(QKeyEvent* event) {
    // Runs first and doesn't use up the key, which still goes through the steps below.
    FormKeyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_F1) {
        // Ends here, so F1 reaches neither a button nor QDialog.
        help::Call(help::HELP_CONTEXT, kHelpContext);
        return;
    }
    // The arrows are tried first, so a focused button isn't offered them.
    if (DialogKey(event->key()) || PressFocusedButton(this, event))
        return;
    // What is left goes to the dialog's own handling, such as Escape, which closes it.
    QDialog::keyPressEvent(event);
}

void TfrmPreview::bbPrevClick() {
    const int page = pageView_->PageNumber();
    if (page > 1)
        pageView_->SetPageNumber(page - 1);
    // Reads the number back from the view, which may have refused the change, so the label tells
    // what is really shown.
    ShowPosition(pageView_->PageNumber());
    // Enabled before the test for page 1: having stepped back, there is a page ahead again.
    bbNext->setEnabled(true);
    if (pageView_->PageNumber() == 1)
        bbPrev->setEnabled(false);
}

void TfrmPreview::bbNextClick() {
    const int page = pageView_->PageNumber();
    const int pages = PageCount();
    if (page < pages)
        pageView_->SetPageNumber(page + 1);
    ShowPosition(pageView_->PageNumber());
    bbPrev->setEnabled(true);
    // Compared with the view's own number after the move, so going from page 2 to 3 of 3 disables
    // the button at once.
    if (pageView_->PageNumber() == pages)
        bbNext->setEnabled(false);
}

void TfrmPreview::bbZoomOutClick() {
    // A fitted mode stays in force when the window is resized, unlike the 100% button's fixed
    // scale.
    pageView_->ZoomToFit();
    SetZoomButtons(bbZoomOut);
}

void TfrmPreview::bbZoomInClick() {
    pageView_->SetZoom(100);
    SetZoomButtons(bbZoomIn);
}

void TfrmPreview::bbZoomWClick() {
    pageView_->ZoomToWidth();
    SetZoomButtons(bbZoomW);
}

void TfrmPreview::bbPdfClick() {
    if (!pages_)
        return;
    QFileDialog dialog(this, tr("Save as PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString folder = SaveFolder(QStringLiteral("pdf"));
    dialog.setDirectory(folder);
    // Suggests the report's own name in the remembered folder; the user may change both.
    dialog.selectFile(QDir(folder).filePath(pages_->PdfName() + QStringLiteral(".pdf")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    try {
        // Lives inside the try block, so the normal cursor is back before a handler shows its
        // message.
        const WaitCursor wait;
        // The file uses the paper size the preview shows.
        pages_->WritePdf(fileName, pages_->Paper().pageSize);
        // Reached only after the file is written, so a failed or cancelled save leaves the
        // remembered folder alone.
        RememberSaveFolder(QStringLiteral("pdf"), fileName);
    } catch (const EFileError& e) {
        // A file error is told in a plain message and the preview stays open; other errors go to
        // the general dispatcher.
        messages::ShowInformation(QString::fromStdString(e.Message()));
    } catch (...) {
        errors::Dispatch(std::current_exception());
    }
}

void TfrmPreview::bbPrintClick() {
    if (!pages_)
        return;
    try {
        const WaitCursor wait;
        // The recorded pages in view are printed; the report isn't made again.
        pages_->Print();
    } catch (const EPrintError& e) {
        // Nothing is lost: the preview stays open for another try or a PDF.
        messages::ShowInformation(QString::fromStdString(e.Message()));
        return;
    } catch (...) {
        errors::Dispatch(std::current_exception());
        return;
    }
    // Reached only when printing raised no error, since both handlers return.
    close();
}

void TfrmPreview::bbCloseClick() {
    close();
}

bool TfrmPreview::event(QEvent* event) {
    // Placed again at each activation, as the frame's size may not be known before the window is
    // on screen. The event still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TfrmPreview::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) // not when the desktop shows it again
        FormShow();
    QDialog::showEvent(event);
}

void TfrmPreview::setVisible(bool visible) {
    // exec shows the window through here, so it is placed before it appears. A window already
    // visible is left where it is.
    if (visible && !isVisible())
        FormActivate();
    QDialog::setVisible(visible);
}

void TfrmPreview::done(int result) {
    // Comes before QDialog::done, which hides the window and lets exec return, after which the
    // pages are withdrawn.
    FormClose();
    QDialog::done(result);
}

} // namespace quorbel
