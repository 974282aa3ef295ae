/*
 * Builds the about box in one pass: the constructor fixes the size, adds a picture panel, and
 * places text lines, two links and the legal notice on it at design-pixel positions. No layout
 * manager is involved, so a changed text or font moves nothing else. The Close button ends the
 * dialog through BtnCloseClick.
 */
#include "About.h"

#include "BuildSettings.h"
#include "Fonts.h"
#include "Palette.h"
#include "UrlLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <string_view>

namespace quorbel {
namespace {

// The build's legal notice, in the reader's language where it is the standard one; the notice
// of another build has no translation and shows as it is.
QString LegalNotice() {
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it in English, so
    // it can serve both as the value compared and as the lookup key.
    static const char* const standard = QT_TRANSLATE_NOOP(
        "quorbel::TAboutBox", "Copyright (c) 2026 Corvella Software. All rights reserved.");
    // The string_view makes this a comparison of characters; two plain pointers would compare
    // addresses.
    return std::string_view(build::LegalNotice) == standard
               ? QCoreApplication::translate("quorbel::TAboutBox", standard)
               : QString::fromUtf8(build::LegalNotice);
}

// Sets black explicitly, so the line doesn't take the theme's text colour. The label has no layout
// to size it, hence adjustSize once its text is in.
QLabel* AddLine(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : TButtonClosedDialog(parent) {
    setWindowTitle(tr("About %1", "the window title; %1 is the program's name and version")
                       .arg(QString::fromUtf8(build::ProductTitle)));
    // Set before any label exists: children inherit this font, and adjustSize measures with it.
    setFont(DesignFont(QStringLiteral("Arial"), 11));
    namespace geometry = about_geometry;
    setFixedSize(geometry::window);

    const PicturePanel panel = AddPicturePanel(
        this, geometry::panel, QStringLiteral(":/dialogs/about.png"), geometry::picture);
    panel_ = panel.panel;

    // Positions from here on are relative to the panel. Rows are 15 apart, with one left blank at
    // 60 and 120; the web link at y 75 continues the line that starts there.
    constexpr int left = geometry::lineLeft;
    AddLine(panel_, tr("Corvella Software makes financial calculators that answer"), left, 15);
    AddLine(panel_, tr("the everyday questions of home buyers, borrowers and"), left, 30);
    AddLine(panel_, tr("savers, quickly and without fuss."), left, 45);
    AddLine(panel_, tr("Please visit our Internet site at"), left, 75);
    webLink_ = new TUrlLabel(panel_);
    webLink_->setObjectName(QStringLiteral("UrlLabel1"));
    webLink_->setText(QString::fromUtf8(build::WebAddress));
    webLink_->setUrl(QString::fromUtf8(build::UrlHome));
    webLink_->move(geometry::webLink);
    webLink_->adjustSize();
    AddLine(panel_, tr("where more of our calculators are"), left, 90);
    AddLine(panel_, tr("waiting for you to download."), left, 105);
    AddLine(panel_, tr("Do you have a question or a suggestion"), left, 135);
    AddLine(panel_, tr("about Corvella Software or one of our"), left, 150);
    AddLine(panel_, tr("calculators? We would like to hear it:"), left, 165);
    mailLink_ = new TUrlLabel(panel_);
    mailLink_->setObjectName(QStringLiteral("UrlLabel2"));
    mailLink_->setText(QString::fromUtf8(build::EmailComments));
    mailLink_->setUrl(QStringLiteral("mailto:") + QString::fromUtf8(build::EmailComments));
    mailLink_->move(geometry::mailLink);
    mailLink_->adjustSize();
    lblLegalNotice = AddLine(panel_, LegalNotice(), left, geometry::legalNoticeTop);
    lblLegalNotice->setObjectName(QStringLiteral("lblLegalNotice"));
    // AddLine made this label black like the others; only the notice is turned grey.
    QPalette grey = lblLegalNotice->palette();
    grey.setColor(QPalette::WindowText, kGreyOnWhite);
    lblLegalNotice->setPalette(grey);

    const QString visitHint = tr(" Click to visit our website ...");
    webLink_->setToolTip(visitHint);
    webLink_->setStatusTip(visitHint);
    const QString mailHint = tr(" Click to send email ...");
    mailLink_->setToolTip(mailHint);
    mailLink_->setStatusTip(mailHint);

    // A child of the dialog, not of the panel, which ends at y 6 + 227 = 233; the button starts at
    // 239.
    btnClose = new QPushButton(tr("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(geometry::btnClose);
    btnClose->setDefault(true);
    btnClose->setFocus();
    connect(btnClose, &QPushButton::clicked, this, &TAboutBox::BtnCloseClick);
}

void TAboutBox::BtnCloseClick() {
    accept();
}

} // namespace quorbel
