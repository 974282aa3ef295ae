#include "About.h"

#include "BuildSettings.h"
#include "Fonts.h"
#include "Pictures.h"
#include "UrlLabel.h"

#include <QLabel>
#include <QPushButton>

namespace quorbel {
namespace {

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
    setWindowTitle(QStringLiteral("About ") + QString::fromUtf8(build::ProductTitle));
    setFont(DesignFont(QStringLiteral("Arial"), 11));
    setFixedSize(416, 269);

    Panel1 = new TBevelPanel(Qt::white, this);
    Panel1->setGeometry(6, 6, 405, 227);

    Image1 = new QLabel(Panel1);
    Image1->setPixmap(BundledPicture(QStringLiteral(":/dialogs/about.png")));
    Image1->setGeometry(248, 65, 144, 155);

    constexpr int left = 12;
    AddLine(Panel1, QStringLiteral("Corvella Software makes financial calculators that answer"),
            left, 15);
    AddLine(Panel1, QStringLiteral("the everyday questions of home buyers, borrowers and"), left,
            30);
    AddLine(Panel1, QStringLiteral("savers, quickly and without fuss."), left, 45);
    AddLine(Panel1, QStringLiteral("Please visit our Internet site at"), left, 75);
    UrlLabel1 = new TUrlLabel(Panel1);
    UrlLabel1->setText(QString::fromUtf8(build::WebAddress));
    UrlLabel1->setUrl(QString::fromUtf8(build::UrlHome));
    UrlLabel1->move(195, 75);
    UrlLabel1->adjustSize();
    AddLine(Panel1, QStringLiteral("where more of our calculators are"), left, 90);
    AddLine(Panel1, QStringLiteral("waiting for you to download."), left, 105);
    AddLine(Panel1, QStringLiteral("Do you have a question or a suggestion"), left, 135);
    AddLine(Panel1, QStringLiteral("about Corvella Software or one of our"), left, 150);
    AddLine(Panel1, QStringLiteral("calculators? We would like to hear it:"), left, 165);
    UrlLabel2 = new TUrlLabel(Panel1);
    UrlLabel2->setText(QString::fromUtf8(build::EmailComments));
    UrlLabel2->setUrl(QStringLiteral("mailto:") + QString::fromUtf8(build::EmailComments));
    UrlLabel2->move(left, 184);
    UrlLabel2->adjustSize();
    lblLegalNotice = AddLine(Panel1, QString::fromUtf8(build::LegalNotice), left, 204);
    QPalette grey = lblLegalNotice->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    lblLegalNotice->setPalette(grey);

    const QString visitHint = QStringLiteral(" Click to visit our website ...");
    UrlLabel1->setToolTip(visitHint);
    UrlLabel1->setStatusTip(visitHint);
    const QString mailHint = QStringLiteral(" Click to send email ...");
    UrlLabel2->setToolTip(mailHint);
    UrlLabel2->setStatusTip(mailHint);
    // The picture leaves room for the lines that reach into it; they are drawn over it.
    Image1->lower();

    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setGeometry(150, 239, 115, 25);
    btnClose->setDefault(true);
    btnClose->setFocus();
    connect(btnClose, &QPushButton::clicked, this, &TAboutBox::BtnCloseClick);
}

void TAboutBox::BtnCloseClick() {
    accept();
}

} // namespace quorbel
