#pragma once
#include "Dialogs.h"

class QLabel;
class QToolButton;

namespace quorbel {

// The disclaimer; shown with ShowModalFresh<TfrmDisclaim> (Dialogs.h).
class TfrmDisclaim : public TButtonClosedDialog {
    Q_OBJECT
public:
    explicit TfrmDisclaim(QWidget* parent = nullptr);

    TBevelPanel* Panel1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
    QToolButton* btnClose = nullptr;

public slots:
    void BtnCloseClick();
};

} // namespace quorbel
