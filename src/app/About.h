#pragma once
#include "Dialogs.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;

namespace quorbel {

class TUrlLabel;

// The about box's design geometry, in design pixels; its tests read it too.
namespace about_geometry {
inline constexpr QSize window{416, 269};
inline constexpr QRect panel{6, 6, 405, 227};
inline constexpr QPoint picture{248, 65};
inline constexpr int lineLeft = 12;
inline constexpr QPoint webLink{195, 75};
inline constexpr QPoint mailLink{lineLeft, 184};
inline constexpr int legalNoticeTop = 204;
inline constexpr QRect btnClose{150, 239, 115, 25};
} // namespace about_geometry

// The about box; shown with ShowModalFresh<TAboutBox> (Dialogs.h).
class TAboutBox : public TButtonClosedDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

public slots:
    void BtnCloseClick();

private:
    TBevelPanel* panel_ = nullptr;
    TUrlLabel* webLink_ = nullptr;
    TUrlLabel* mailLink_ = nullptr;
    QLabel* lblLegalNotice = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace quorbel
