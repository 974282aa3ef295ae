#include "Disclaim.h"

#include "Fonts.h"
#include "Pictures.h"

#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace quorbel {
namespace {

QLabel* AddNote(QWidget* parent, const QString& text, const QRect& geometry, const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette coloured = label->palette();
    coloured.setColor(QPalette::WindowText, color);
    label->setPalette(coloured);
    label->setGeometry(geometry);
    return label;
}

// The design boxes were measured with a narrower font than most installed ones; a text
// that would wrap beyond its box is set slightly condensed instead of being cut off.
void FitToBox(QLabel* label) {
    QFont font = label->font();
    for (int stretch = 95; stretch >= 70 && label->heightForWidth(label->width()) > label->height();
         stretch -= 5) {
        font.setStretch(stretch);
        label->setFont(font);
    }
}

} // namespace

TfrmDisclaim::TfrmDisclaim(QWidget* parent) : TButtonClosedDialog(parent) {
    setWindowTitle(QStringLiteral("Disclaimer"));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(224, 176);

    Panel1 = new TBevelPanel(Qt::white, this);
    Panel1->setGeometry(0, 0, 224, 146);
    Label3 =
        AddNote(Panel1,
                QStringLiteral(
                    "NOTE:  While effort was made to ensure the accuracy of these calculations,"),
                QRect(16, 8, 191, 26), Qt::black);
    Label10 = AddNote(Panel1,
                      QStringLiteral("there is  NO WARRANTY,  expressed or implied, for the "
                                     "accuracy or applicability of this information to your "
                                     "particular financial question."),
                      QRect(16, 35, 182, 65), QColor(255, 0, 0));
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    Label12 = AddNote(Panel1,
                      QStringLiteral("Please consult your own financial advisor before making "
                                     "any financial decision."),
                      QRect(14, 105, 197, 26), Qt::black);
    for (QLabel* note : {Label3, Label10, Label12})
        FitToBox(note);

    btnClose = new QToolButton(this);
    btnClose->setText(QStringLiteral(" &OK"));
    btnClose->setIcon(BundledIcon(QStringLiteral(":/dialogs/ok.png")));
    btnClose->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnClose->setGeometry(55, 149, 115, 25);
    const QString hint = QStringLiteral(" Close Disclaimer");
    btnClose->setToolTip(hint);
    btnClose->setStatusTip(hint);
    btnClose->setFocusPolicy(Qt::StrongFocus);
    btnClose->setFocus();
    connect(btnClose, &QToolButton::clicked, this, &TfrmDisclaim::BtnCloseClick);
}

void TfrmDisclaim::BtnCloseClick() {
    accept();
}

} // namespace quorbel
