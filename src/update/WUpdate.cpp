/*
 * Shows the running program's version and compile date beside what the server lists as newest, and
 * offers the download when that is newer. Becoming active queues one check per showing; the check
 * waits for the web file object, writes its answers into the labels, and the version comparison
 * reads them back from there. Retrieving hands over to the same object. Both paths catch
 * everything and pass it to errors::Dispatch, so their exceptions do not travel into Qt's event
 * loop. The window is laid out in design pixels first, then stretched where captions need room.
 */
#include "WUpdate.h"

#include "BuildSettings.h"
#include "ErrorDispatch.h"
#include "ExplorerButton.h"
#include "Fonts.h"
#include "HttpClient.h"
#include "Messages.h"
#include "Palette.h"
#include "Pictures.h"
#include "RegionalState.h"
#include "UpdatePage.h"
#include "WebFileInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call has a function of its own outside
// quorbel.
static void RegisterUpdateResources() {
    Q_INIT_RESOURCE(update);
}

namespace quorbel {
namespace {

// Black is for captions, green for facts about the running program, blue for what a successful
// check brought in.
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

void SetColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// ToText fits the box to its caption; Fixed keeps the design box, which right-aligned captions
// need to line up at their right edges.
enum class Size { ToText, Fixed };

// The font is set before anything is measured, since adjustSize and the size hint depend on it. A
// right-aligned caption needing 100 pixels in a box 86 wide at x 64 moves its left edge by 86 -
// 100 = -14, to 50. Such a box may pass the panel's edge; FitTexts deals with that afterwards.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& design,
                 const QColor& colour, Size size = Size::ToText,
                 Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11, bold));
    label->setAlignment(alignment | Qt::AlignVCenter);
    SetColour(label, colour);
    label->setGeometry(design);
    if (size == Size::ToText)
        label->adjustSize();
    // A right-aligned caption keeps its right edge; where this font draws it wider than its
    // box, the box grows to the left rather than cutting the caption off.
    const int needed = label->sizeHint().width();
    if (size == Size::Fixed && (alignment & Qt::AlignRight) && needed > design.width())
        label->setGeometry(design.adjusted(design.width() - needed, 0, 0, 0));
    return label;
}

TExplorerButton* AddButton(QWidget* parent, const char* name, const char* picture,
                           const QString& caption, int left) {
    auto* button = new TExplorerButton(
        BundledIcon(QStringLiteral(":/update/") + QString::fromLatin1(picture)), QString(), parent);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(false);
    button->setObjectName(QString::fromLatin1(name));
    // The only controls here: Tab reaches them.
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(
        {{left, update_center_geometry::buttonTop}, update_center_geometry::button});
    return button;
}

// The hourglass over the whole program until the check is over, however it ends.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, so each one set must be taken off exactly once. After
    // an early Restore, busy_ keeps the destructor from removing a cursor that someone else has
    // set.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { Restore(); }
    void Restore() {
        if (busy_)
            QApplication::restoreOverrideCursor();
        busy_ = false;
    }

private:
    bool busy_ = true;
};

} // namespace

// webFileInfo is kept as a plain pointer and used without a null check, so it must stay valid as
// long as the window can check or retrieve.
TfrmUpdate::TfrmUpdate(TWebFileInfo* webFileInfo, QWidget* parent)
    : TButtonClosedDialog(parent), webFileInfo_(webFileInfo) {
    // Has to come before the panel and the buttons, whose pictures are read from :/update/.
    RegisterUpdateResources();
    setWindowTitle(QCoreApplication::translate("WUpdate", "Corvella Software Update Center"));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    namespace geometry = update_center_geometry;
    setFixedSize(geometry::window);

    panel_ = AddPicturePanel(this, geometry::panel, QStringLiteral(":/update/center.png"),
                             geometry::picture)
                 .panel;

    constexpr Qt::Alignment right = Qt::AlignRight;
    QLabel* currentHeading =
        AddLabel(panel_, "Label7", QCoreApplication::translate("WUpdate", "Current Application"),
                 geometry::currentHeading, kBlack, Size::ToText, Qt::AlignLeft, true);
    currentHeading->setAutoFillBackground(true);
    AddLabel(panel_, "Label1", QCoreApplication::translate("WUpdate", "Application Name:"),
             geometry::nameCaption, kBlack, Size::Fixed, right);
    lblApplicationName =
        AddLabel(panel_, "lblApplicationName", QString::fromUtf8(build::ProductName),
                 geometry::lblApplicationName, kGreen);
    AddLabel(panel_, "Label2", QCoreApplication::translate("WUpdate", "Developer:"),
             geometry::developerCaption, kBlack, Size::Fixed, right);
    lblDeveloper = AddLabel(panel_, "lblDeveloper", QStringLiteral(" Corvella Software"),
                            geometry::lblDeveloper, kGreen);
    AddLabel(panel_, "Label8", QCoreApplication::translate("WUpdate", "Your Current Version:"),
             geometry::versionCaption, kBlack, Size::Fixed, right);
    lblCurrentVersion = AddLabel(panel_, "lblCurrentVersion",
                                 QCoreApplication::translate("WUpdate", " Current Version"),
                                 geometry::lblCurrentVersion, kGreen);
    AddLabel(panel_, "Label10", QCoreApplication::translate("WUpdate", "Current Compile Date:"),
             geometry::compileDateCaption, kBlack, Size::Fixed, right);
    lblCurrentCompileDate =
        AddLabel(panel_, "lblCurrentCompileDate",
                 QCoreApplication::translate("WUpdate", " Current Compile Date"),
                 geometry::lblCurrentCompileDate, kGreen);
    QLabel* readMeCaption =
        AddLabel(panel_, "Label5", QCoreApplication::translate("WUpdate", "Online Information:"),
                 geometry::readMeCaption, kBlack, Size::Fixed, right);
    lblReadMe =
        AddLabel(panel_, "lblReadMe", QCoreApplication::translate("WUpdate", "Status Unknown"),
                 geometry::lblReadMe, kGreyOnWhite, Size::Fixed);
    QLabel* urlCaption =
        AddLabel(panel_, "Label6", QCoreApplication::translate("WUpdate", "Download URL:"),
                 geometry::urlCaption, kBlack, Size::Fixed, right);
    lblURL = AddLabel(panel_, "lblURL", QCoreApplication::translate("WUpdate", "Status Unknown"),
                      geometry::lblURL, kGreyOnWhite, Size::Fixed);
    lblUpdateStatus =
        AddLabel(panel_, "lblUpdateStatus",
                 QCoreApplication::translate("WUpdate", "Update Status:  Unknown"),
                 geometry::lblUpdateStatus, kBlack, Size::ToText, Qt::AlignLeft, true);
    QLabel* dateCaption =
        AddLabel(panel_, "Label3", QCoreApplication::translate("WUpdate", "Compile Date:"),
                 geometry::dateCaption, kBlack, Size::Fixed, right);
    lblDate = AddLabel(panel_, "lblDate", QCoreApplication::translate("WUpdate", "Status Unknown"),
                       geometry::lblDate, kGreyOnWhite);
    AddLabel(panel_, "Label4", QCoreApplication::translate("WUpdate", "Newest Version on Server:"),
             geometry::newestCaption, kBlack, Size::Fixed, right);
    lblVersion =
        AddLabel(panel_, "lblVersion", QCoreApplication::translate("WUpdate", "Status Unknown"),
                 geometry::lblVersion, kGreyOnWhite);
    // A successful check fills some of these labels too, but they stay hidden; the 250 pixel boxes
    // starting at x 339 would reach beyond the 399 pixel panel.
    for (QLabel* hidden : {readMeCaption, lblReadMe, urlCaption, lblURL, dateCaption, lblDate})
        hidden->hide();

    btnCheckForUpdate = AddButton(this, "btnCheckForUpdate", "check.png",
                                  QCoreApplication::translate("WUpdate", "Check for &Update"),
                                  geometry::btnCheckForUpdateLeft);
    btnCheckForUpdate->hide();
    btnRetrieveUpdate = AddButton(this, "btnRetrieveUpdate", "retrieve.png",
                                  QCoreApplication::translate("WUpdate", " &Retrieve Update"),
                                  geometry::btnRetrieveUpdateLeft);
    // RunCheck shows this button when it finds a newer version.
    btnRetrieveUpdate->hide();
    btnClose = AddButton(this, "btnClose", "close.png",
                         QCoreApplication::translate("WUpdate", " &Close Update Center"),
                         geometry::btnCloseLeft);
    connect(btnCheckForUpdate, &QToolButton::clicked, this, &TfrmUpdate::CheckUpdate);
    connect(btnRetrieveUpdate, &QToolButton::clicked, this, &TfrmUpdate::RetrieveUpdate);
    connect(btnClose, &QToolButton::clicked, this, &TfrmUpdate::CloseUpdateCenter);

    FormCreate();
    FitTexts();
}

// Meant to run once, after all children exist: a second run would find a shift of 0 and take back
// the width added for the first. With nothing to widen, the buttons land on 6, 140 and 274 and the
// window stays 274 + 131 + 6 = 411 wide. If the middle button needs 150, the last one moves to 140
// + 150 + 3 = 293 and the window grows to 430.
void TfrmUpdate::FitTexts() {
    namespace geometry = update_center_geometry;
    // Qt's size hint keeps a few pixels of margin that the design's boxes do without.
    constexpr int hintMargin = 4;
    constexpr int inset = 4;
    // A caption grown to the left past the panel's edge moves the panel's contents right.
    int leftmost = inset;
    // Starting from the inset makes the shift 0 when no child lies left of x 4. A caption at -6
    // gives a shift of 10, applied to all direct children, hidden ones included, so that they keep
    // their distances.
    for (const QWidget* child : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        leftmost = std::min(leftmost, child->x());
    const int shift = inset - leftmost;
    if (shift > 0)
        for (QWidget* child : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->pos() + QPoint(shift, 0));
    // A button too narrow for its caption widens and pushes the ones after it to the right.
    constexpr int gap = geometry::btnRetrieveUpdateLeft - geometry::btnCheckForUpdateLeft -
                        geometry::button.width();
    int left = geometry::btnCheckForUpdateLeft;
    // Hidden buttons keep their place in the row, so showing one later moves nothing.
    for (TExplorerButton* button : {btnCheckForUpdate, btnRetrieveUpdate, btnClose}) {
        const int needed = button->sizeHint().width();
        const int width =
            needed > geometry::button.width() + hintMargin ? needed : geometry::button.width();
        button->setGeometry(left, geometry::buttonTop, width, geometry::button.height());
        left += width + gap;
    }
    // QRect::right() is the last pixel inside, one less than left plus width, hence the - 1: 411 -
    // 404 - 1 = 6, the space right of the panel, kept at any width.
    const int margin = geometry::window.width() - geometry::panel.right() - 1;
    const int width = std::max(geometry::window.width() + shift,
                               btnClose->geometry().right() + 1 + geometry::btnCheckForUpdateLeft);
    panel_->resize(width - panel_->x() - margin, panel_->height());
    setFixedSize(width, geometry::window.height());
}

// The pattern "dddd, MMMM d, yyyy" loses its weekday and comma, becomes "'April' d, yyyy" and
// gives "April 19, 1999". Without the quotes, letters such as d, M or y in a month's name could be
// read as date fields. monthNames counts from 0, hence the - 1.
QString TfrmUpdate::CompileDate() {
    const RegionalSettings& regional = Regional();
    QString pattern = QString::fromStdString(regional.longDateFormat);
    static const QRegularExpression weekday(QStringLiteral("^dddd[,.]?\\s*|[,.]?\\s*dddd$"));
    pattern.remove(weekday);
    // The month's name as the regional settings give it, quoted into the pattern.
    const QString month =
        QString::fromStdString(regional.monthNames[static_cast<std::size_t>(kCompileMonth - 1)]);
    static const QRegularExpression monthName(QStringLiteral("M{4}"));
    pattern.replace(monthName, u'\'' + month + u'\'');
    return QLocale::c().toString(QDate(kCompileYear, kCompileMonth, kCompileDay), pattern);
}

// The labels were made with placeholder texts, so each box is measured again; a longer text would
// otherwise be cut off.
void TfrmUpdate::FormCreate() {
    lblCurrentVersion->setText(QString::fromUtf8(build::CurrentVersion));
    lblCurrentVersion->adjustSize();
    lblCurrentCompileDate->setText(CompileDate());
    lblCurrentCompileDate->adjustSize();
}

bool TfrmUpdate::event(QEvent* event) {
    // Once per showing: the boxes and windows the check opens hand the activation back.
    if (event->type() == QEvent::WindowActivate && !checkedThisShowing_) {
        checkedThisShowing_ = true;
        // Queued rather than called, so that the activation is fully handled before the check
        // starts to wait. The flag is already set, so another activation in between cannot queue a
        // second check.
        QMetaObject::invokeMethod(this, &TfrmUpdate::CheckUpdate, Qt::QueuedConnection);
    }
    return TButtonClosedDialog::event(event);
}

void TfrmUpdate::hideEvent(QHideEvent* event) {
    checkedThisShowing_ = false;
    TButtonClosedDialog::hideEvent(event);
}

// By the time the handler runs, RunCheck has been unwound and its BusyPointer destroyed, so the
// error is reported without the hourglass.
void TfrmUpdate::CheckUpdate() {
    try {
        RunCheck();
    } catch (...) {
        errors::Dispatch(std::current_exception());
    }
}

void TfrmUpdate::RunCheck() {
    BusyPointer pointer;
    if (!webFileInfo_->GetInfo()) {
        // Restored before the message, or the hourglass would hang over the box. A cancelled check
        // ends without a message, and the labels keep what they showed.
        pointer.Restore();
        if (webFileInfo_->cancelled())
            return;
        messages::Show({QCoreApplication::translate("WUpdate", "Get Info failed due to:\r\n") +
                            webFileInfo_->lastError(),
                        QString::fromUtf8(build::ProductTitle), messages::Icon::None,
                        messages::Buttons::Ok});
        return;
    }
    SetColour(lblUpdateStatus, kRedOnWhite);
    lblUpdateStatus->setText(QCoreApplication::translate("WUpdate", "Update Information"));
    const std::pair<QLabel*, QString> shown[] = {
        {lblDate, Escaped(webFileInfo_->productDateStr())},
        {lblVersion, Escaped(webFileInfo_->productVersion())},
        {lblReadMe, Escaped(webFileInfo_->productReadMe())},
        {lblURL, Escaped(webFileInfo_->downloadUrl())},
    };
    // The version must be in lblVersion before IsUpdateAvailable is asked, because that compares
    // the label's text.
    for (const auto& [label, text] : shown) {
        SetColour(label, kBlue);
        label->setText(text);
    }
    // These two boxes were fitted to "Status Unknown" and need measuring again; lblReadMe and
    // lblURL have fixed boxes.
    lblDate->adjustSize();
    lblVersion->adjustSize();
    if (IsUpdateAvailable())
        btnRetrieveUpdate->show();
    else
        lblUpdateStatus->setText(QCoreApplication::translate("WUpdate", "No Update Available"));
    lblUpdateStatus->adjustSize();
}

// The answer means something only after a successful check; until then the label holds the
// translated "Status Unknown".
bool TfrmUpdate::IsUpdateAvailable() const {
    return IsNewerVersion(build::CurrentVersion, lblVersion->text().toStdString(),
                          TWfiVersionFormat::wfivBuildNumber);
}

// Does nothing while the web file object is not active, that is, while it has no information to
// act on.
void TfrmUpdate::RetrieveUpdate() {
    try {
        if (webFileInfo_->active())
            webFileInfo_->Execute();
    } catch (...) {
        errors::Dispatch(std::current_exception());
    }
}

// Ends the dialog with the rejected result; once it is hidden, hideEvent clears the flag and the
// next showing checks anew.
void TfrmUpdate::CloseUpdateCenter() {
    reject();
}

} // namespace quorbel
