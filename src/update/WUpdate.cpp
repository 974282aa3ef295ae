#include "WUpdate.h"

#include "BuildSettings.h"
#include "ErrorDispatch.h"
#include "ExplorerButton.h"
#include "Fonts.h"
#include "Messages.h"
#include "Pictures.h"
#include "UpdatePage.h"
#include "WebFileInfo.h"

#include <QApplication>
#include <QLabel>

static void RegisterUpdateResources() {
    Q_INIT_RESOURCE(update);
}

namespace quorbel {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kSilver(192, 192, 192);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

void SetColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

enum class Size { ToText, Fixed };

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& design, const QColor& colour,
                 Size size = Size::ToText, Qt::Alignment alignment = Qt::AlignLeft,
                 bool bold = false) {
    auto* label = new QLabel(text, parent);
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

TExplorerButton* AddButton(QWidget* parent, const char* picture, const QString& caption, int left) {
    auto* button = new TExplorerButton(
        BundledIcon(QStringLiteral(":/update/") + QString::fromLatin1(picture)), QString(), parent);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(false);
    button->setGeometry(left, 196, 131, 25);
    return button;
}

// The hourglass over the whole program until the check is over, however it ends.
class BusyPointer {
public:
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

TfrmUpdate::TfrmUpdate(TWebFileInfo* webFileInfo, QWidget* parent)
    : TButtonClosedDialog(parent), webFileInfo_(webFileInfo) {
    RegisterUpdateResources();
    setWindowTitle(QStringLiteral("Corvella Software Update Center"));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(411, 223);

    Panel1 = new TBevelPanel(Qt::white, this);
    Panel1->setGeometry(6, 6, 399, 186);

    Image1 = new QLabel(Panel1);
    Image1->setPixmap(BundledPicture(QStringLiteral(":/update/center.png")));
    Image1->move(238, 25);
    Image1->adjustSize();

    constexpr Qt::Alignment right = Qt::AlignRight;
    Label7 = AddLabel(Panel1, QStringLiteral("Current Application"), {17, 14, 109, 13}, kBlack,
                      Size::ToText, Qt::AlignLeft, true);
    Label7->setAutoFillBackground(true);
    Label1 = AddLabel(Panel1, QStringLiteral("Application Name:"), {64, 34, 86, 13}, kBlack,
                      Size::Fixed, right);
    lblApplicationName =
        AddLabel(Panel1, QString::fromUtf8(build::ProductName), {157, 34, 139, 13}, kGreen);
    Label2 = AddLabel(Panel1, QStringLiteral("Developer:"), {98, 53, 52, 13}, kBlack, Size::Fixed,
                      right);
    lblDeveloper =
        AddLabel(Panel1, QStringLiteral(" Corvella Software"), {156, 53, 108, 13}, kGreen);
    Label8 = AddLabel(Panel1, QStringLiteral("Your Current Version:"), {50, 72, 100, 13}, kBlack,
                      Size::Fixed, right);
    lblCurrentVersion =
        AddLabel(Panel1, QStringLiteral(" Current Version"), {157, 72, 75, 13}, kGreen);
    Label10 = AddLabel(Panel1, QStringLiteral("Current Compile Date:"), {47, 91, 103, 13}, kBlack,
                       Size::Fixed, right);
    lblCurrentCompileDate =
        AddLabel(Panel1, QStringLiteral(" Current Compile Date"), {157, 91, 103, 13}, kGreen);
    Label5 = AddLabel(Panel1, QStringLiteral("Online Information:"), {244, 95, 88, 13}, kBlack,
                      Size::Fixed, right);
    lblReadMe = AddLabel(Panel1, QStringLiteral("Status Unknown"), {339, 96, 250, 14}, kSilver,
                         Size::Fixed);
    Label6 = AddLabel(Panel1, QStringLiteral("Download URL:"), {256, 115, 76, 13}, kBlack,
                      Size::Fixed, right);
    lblURL = AddLabel(Panel1, QStringLiteral("Status Unknown"), {339, 115, 250, 14}, kSilver,
                      Size::Fixed);
    lblUpdateStatus = AddLabel(Panel1, QStringLiteral("Update Status:  Unknown"),
                               {17, 131, 147, 13}, kBlack, Size::ToText, Qt::AlignLeft, true);
    Label3 = AddLabel(Panel1, QStringLiteral("Compile Date:"), {266, 134, 66, 13}, kBlack,
                      Size::Fixed, right);
    lblDate = AddLabel(Panel1, QStringLiteral("Status Unknown"), {340, 134, 79, 13}, kSilver);
    Label4 = AddLabel(Panel1, QStringLiteral("Newest Version on Server:"), {24, 153, 126, 13},
                      kBlack, Size::Fixed, right);
    lblVersion = AddLabel(Panel1, QStringLiteral("Status Unknown"), {157, 153, 79, 13}, kSilver);
    for (QLabel* hidden : {Label5, lblReadMe, Label6, lblURL, Label3, lblDate})
        hidden->hide();
    // The labels that reach into the picture are drawn over it.
    Image1->lower();

    btnCheckForUpdate = AddButton(this, "check.png", QStringLiteral("Check for &Update"), 6);
    btnCheckForUpdate->hide();
    btnRetrieveUpdate = AddButton(this, "retrieve.png", QStringLiteral(" &Retrieve Update"), 140);
    btnRetrieveUpdate->hide();
    btnClose = AddButton(this, "close.png", QStringLiteral(" &Close Update Center"), 274);
    connect(btnCheckForUpdate, &QToolButton::clicked, this, &TfrmUpdate::CheckUpdate);
    connect(btnRetrieveUpdate, &QToolButton::clicked, this, &TfrmUpdate::RetrieveUpdate);
    connect(btnClose, &QToolButton::clicked, this, &TfrmUpdate::CloseUpdateCenter);

    FormCreate();
}

void TfrmUpdate::FormCreate() {
    lblCurrentVersion->setText(QString::fromUtf8(build::CurrentVersion));
    lblCurrentVersion->adjustSize();
    lblCurrentCompileDate->setText(QString::fromLatin1(kCompileDate));
    lblCurrentCompileDate->adjustSize();
}

bool TfrmUpdate::event(QEvent* event) {
    // Once per showing: the boxes and windows the check opens hand the activation back.
    if (event->type() == QEvent::WindowActivate && !checkedThisShowing_) {
        checkedThisShowing_ = true;
        QMetaObject::invokeMethod(this, &TfrmUpdate::CheckUpdate, Qt::QueuedConnection);
    }
    return TButtonClosedDialog::event(event);
}

void TfrmUpdate::hideEvent(QHideEvent* event) {
    checkedThisShowing_ = false;
    TButtonClosedDialog::hideEvent(event);
}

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
        pointer.Restore();
        messages::Show({QStringLiteral("Get Info failed due to:\r\n") + webFileInfo_->lastError(),
                        QString::fromUtf8(build::ProductTitle), messages::Icon::None,
                        messages::Buttons::Ok});
        return;
    }
    SetColour(lblUpdateStatus, kRed);
    lblUpdateStatus->setText(QStringLiteral("Update Information"));
    const std::pair<QLabel*, QString> shown[] = {
        {lblDate, webFileInfo_->productDateStr()},
        {lblVersion, webFileInfo_->productVersion()},
        {lblReadMe, webFileInfo_->productReadMe()},
        {lblURL, webFileInfo_->downloadUrl()},
    };
    for (const auto& [label, text] : shown) {
        SetColour(label, kBlue);
        label->setText(text);
    }
    lblDate->adjustSize();
    lblVersion->adjustSize();
    if (IsUpdateAvailable())
        btnRetrieveUpdate->show();
    else
        lblUpdateStatus->setText(QStringLiteral("No Update Available"));
    lblUpdateStatus->adjustSize();
}

bool TfrmUpdate::IsUpdateAvailable() const {
    return IsNewerVersion(build::CurrentVersion, lblVersion->text().toStdString(),
                          TWfiVersionFormat::wfivBuildNumber);
}

void TfrmUpdate::RetrieveUpdate() {
    try {
        if (webFileInfo_->active())
            webFileInfo_->Execute();
    } catch (...) {
        errors::Dispatch(std::current_exception());
    }
}

void TfrmUpdate::CloseUpdateCenter() {
    reject();
}

} // namespace quorbel
