/*
 * Builds a fixed-size dialog with three notes on a white panel and an OK button that closes it.
 * The constructor places everything by the design geometry, then calls FitNotes, which makes room
 * for text that needs more height. That call has to come last, because it measures the finished
 * texts and fonts and moves the button.
 */
#include "Disclaim.h"

#include "Fonts.h"
#include "Palette.h"
#include "Pictures.h"

#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace quorbel {
namespace {

// The geometry is relative to the parent, here the panel. Word wrap makes the needed height depend
// on the width, which FitNotes measures.
QLabel* AddNote(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette coloured = label->palette();
    coloured.setColor(QPalette::WindowText, color);
    label->setPalette(coloured);
    label->setGeometry(geometry);
    return label;
}

} // namespace

TfrmDisclaim::TfrmDisclaim(QWidget* parent) : TButtonClosedDialog(parent) {
    setWindowTitle(tr("Disclaimer"));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    namespace geometry = disclaim_geometry;
    setFixedSize(geometry::window);

    panel_ = new TBevelPanel(Qt::white, this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setGeometry(geometry::panel);
    noteLabel_ =
        AddNote(panel_, "Label3",
                tr("NOTE:  While effort was made to ensure the accuracy of these calculations,"),
                geometry::note, Qt::black);
    warningLabel_ = AddNote(panel_, "Label10",
                            tr("there is  NO WARRANTY,  expressed or implied, for the "
                               "accuracy or applicability of this information to "
                               "your particular financial question."),
                            geometry::warning, kRedOnWhite);
    // Bold text is wider and may wrap onto more lines, so the font has to be set before FitNotes
    // measures the label.
    QFont bold = warningLabel_->font();
    bold.setBold(true);
    warningLabel_->setFont(bold);
    adviceLabel_ = AddNote(panel_, "Label12",
                           tr("Please consult your own financial advisor before "
                              "making any financial decision."),
                           geometry::advice, Qt::black);

    btnClose = new QToolButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(tr(" &OK"));
    // The blank sets the caption off the picture; a screen reader says the caption alone.
    btnClose->setAccessibleName(btnClose->text().trimmed().remove(QLatin1Char('&')));
    btnClose->setIcon(BundledIcon(QStringLiteral(":/dialogs/ok.png")));
    btnClose->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnClose->setGeometry(geometry::btnClose);
    const QString hint = tr(" Close Disclaimer");
    btnClose->setToolTip(hint);
    btnClose->setStatusTip(hint);
    btnClose->setFocusPolicy(Qt::StrongFocus);
    btnClose->setFocus();
    connect(btnClose, &QToolButton::clicked, this, &TfrmDisclaim::BtnCloseClick);
    FitNotes();
}

void TfrmDisclaim::FitNotes() {
    // The design boxes were measured with a narrower font than most installed ones, and other
    // languages say more: a text that would wrap beyond its box makes the box taller, and the
    // window with it, in the same font.
    int grown = 0;
    // The notes go from top to bottom, each moved down by the growth of those above. If the first
    // needs 39 instead of 26, grown is 13: the second moves from y 35 to 48, and if the others
    // fit, the window grows from 176 to 189.
    for (QLabel* note : {noteLabel_, warningLabel_, adviceLabel_}) {
        note->move(note->x(), note->y() + grown);
        const int needed = note->heightForWidth(note->width());
        if (needed > note->height()) {
            grown += needed - note->height();
            note->resize(note->width(), needed);
        }
    }
    namespace geometry = disclaim_geometry;
    // These sizes start from the design values, not the current ones, so FitNotes is meant to run
    // once: a second call would find no growth and shrink the panel back around the moved notes.
    panel_->resize(geometry::panel.width(), geometry::panel.height() + grown);
    btnClose->move(geometry::btnClose.x(), geometry::btnClose.y() + grown);
    setFixedSize(geometry::window.width(), geometry::window.height() + grown);
}

void TfrmDisclaim::BtnCloseClick() {
    accept();
}

} // namespace quorbel
