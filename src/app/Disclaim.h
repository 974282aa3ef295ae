#pragma once
#include "Dialogs.h"

#include <QRect>
#include <QSize>

class QLabel;
class QToolButton;

namespace quorbel {

// The disclaimer's design geometry, in design pixels; its tests read it too.
namespace disclaim_geometry {
inline constexpr QSize window{224, 176};
inline constexpr QRect panel{0, 0, 224, 146};
inline constexpr QRect note{16, 8, 191, 26};
inline constexpr QRect warning{16, 35, 182, 65};
inline constexpr QRect advice{14, 105, 197, 26};
inline constexpr QRect btnClose{55, 149, 115, 25};
} // namespace disclaim_geometry

// The disclaimer; shown with ShowModalFresh<TfrmDisclaim> (Dialogs.h).
class TfrmDisclaim : public TButtonClosedDialog {
    Q_OBJECT
public:
    explicit TfrmDisclaim(QWidget* parent = nullptr);

public slots:
    void BtnCloseClick();

private:
    void FitNotes();

    TBevelPanel* panel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLabel* warningLabel_ = nullptr;
    QLabel* adviceLabel_ = nullptr;
    QToolButton* btnClose = nullptr;
};

} // namespace quorbel
