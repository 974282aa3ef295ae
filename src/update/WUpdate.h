#pragma once
#include "Dialogs.h"

class QLabel;

namespace quorbel {

class TExplorerButton;
class TWebFileInfo;

// The Update Center: the running program's name and version, and what the maker's server
// lists as the newest; it checks as soon as it is shown and offers the update when newer.
class TfrmUpdate : public TButtonClosedDialog {
    Q_OBJECT
public:
    // The compile date the window shows for the running program.
    static constexpr const char* kCompileDate = "April 19, 1999";

    explicit TfrmUpdate(TWebFileInfo* webFileInfo, QWidget* parent = nullptr);

    TBevelPanel* Panel1 = nullptr;
    QLabel* lblApplicationName = nullptr;
    QLabel* lblDeveloper = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblReadMe = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblCurrentVersion = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblCurrentCompileDate = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblUpdateStatus = nullptr;
    QLabel* Image1 = nullptr;
    TExplorerButton* btnClose = nullptr;
    TExplorerButton* btnRetrieveUpdate = nullptr;
    TExplorerButton* btnCheckForUpdate = nullptr;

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
    void RunCheck();

    TWebFileInfo* webFileInfo_;
    bool checkedThisShowing_ = false;
};

} // namespace quorbel
