#pragma once
#include "Dialogs.h"

class QLabel;
class QPushButton;

namespace quorbel {

class TUrlLabel;

// The about box; shown with ShowModalFresh<TAboutBox> (Dialogs.h).
class TAboutBox : public TButtonClosedDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    TBevelPanel* Panel1 = nullptr;
    TUrlLabel* UrlLabel1 = nullptr;
    TUrlLabel* UrlLabel2 = nullptr;
    QLabel* lblLegalNotice = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* btnClose = nullptr;

public slots:
    void BtnCloseClick();
};

} // namespace quorbel
