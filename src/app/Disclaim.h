#pragma once
#include <QDialog>

class QLabel;
class QToolButton;

namespace quorbel {

class TBevelPanel;

// The disclaimer; shown with ShowModalFresh<TfrmDisclaim> (About.h).
class TfrmDisclaim : public QDialog {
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

protected:
    // Closed only with its button.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quorbel
