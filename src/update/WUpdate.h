#pragma once
#include "Dialogs.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;

namespace quorbel {

class TExplorerButton;
class TWebFileInfo;

// The Update Center's design geometry, in design pixels; its tests read it too.
namespace update_center_geometry {
inline constexpr QSize window{411, 223};
inline constexpr QRect panel{6, 6, 399, 186};
inline constexpr QPoint picture{238, 25};
inline constexpr QRect currentHeading{17, 14, 109, 13};
inline constexpr QRect nameCaption{64, 34, 86, 13};
inline constexpr QRect lblApplicationName{157, 34, 139, 13};
inline constexpr QRect developerCaption{98, 53, 52, 13};
inline constexpr QRect lblDeveloper{156, 53, 108, 13};
inline constexpr QRect versionCaption{50, 72, 100, 13};
inline constexpr QRect lblCurrentVersion{157, 72, 75, 13};
inline constexpr QRect compileDateCaption{47, 91, 103, 13};
inline constexpr QRect lblCurrentCompileDate{157, 91, 103, 13};
inline constexpr QRect readMeCaption{244, 95, 88, 13};
inline constexpr QRect lblReadMe{339, 96, 250, 14};
inline constexpr QRect urlCaption{256, 115, 76, 13};
inline constexpr QRect lblURL{339, 115, 250, 14};
inline constexpr QRect lblUpdateStatus{17, 131, 147, 13};
inline constexpr QRect dateCaption{266, 134, 66, 13};
inline constexpr QRect lblDate{340, 134, 79, 13};
inline constexpr QRect newestCaption{24, 153, 126, 13};
inline constexpr QRect lblVersion{157, 153, 79, 13};
inline constexpr int buttonTop = 196;
inline constexpr QSize button{131, 25};
inline constexpr int btnCheckForUpdateLeft = 6;
inline constexpr int btnRetrieveUpdateLeft = 140;
inline constexpr int btnCloseLeft = 274;
} // namespace update_center_geometry

// The Update Center: the running program's name and version, and what the maker's server
// lists as the newest; it checks as soon as it is shown and offers the update when newer.
class TfrmUpdate : public TButtonClosedDialog {
    Q_OBJECT
public:
    // The compile date the window shows for the running program, in the regional long date
    // form without its weekday ("April 19, 1999", "19. April 1999").
    static constexpr int kCompileYear = 1999, kCompileMonth = 4, kCompileDay = 19;
    static QString CompileDate();

    explicit TfrmUpdate(TWebFileInfo* webFileInfo, QWidget* parent = nullptr);

public slots:
    void CloseUpdateCenter();
    void RetrieveUpdate();
    void CheckUpdate();
    void FormCreate();
    bool IsUpdateAvailable() const;

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Makes room for texts longer than the design's boxes (another language, another font).
    void FitTexts();
    void RunCheck();

    TBevelPanel* panel_ = nullptr;
    QLabel* lblApplicationName = nullptr;
    QLabel* lblDeveloper = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblReadMe = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblCurrentVersion = nullptr;
    QLabel* lblCurrentCompileDate = nullptr;
    QLabel* lblUpdateStatus = nullptr;
    TExplorerButton* btnClose = nullptr;
    TExplorerButton* btnRetrieveUpdate = nullptr;
    TExplorerButton* btnCheckForUpdate = nullptr;

    TWebFileInfo* webFileInfo_;
    bool checkedThisShowing_ = false;
};

} // namespace quorbel
