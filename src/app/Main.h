#pragma once
#include "BuildSettings.h"
#include "PaymentTable.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace quorbel {

class LoanDocument;
class TExplorerButton;
class TfrmPreview;
class TQRPaymentChart;
class TQuickReport;
class TNStatusLine;
class TNumEdit;
class TRadioGroup;
class TStringAlignGrid;
class TUrlLabel;
class TWebFileInfo;

// The main window's design geometry, in design pixels; its tests read it too.
namespace main_geometry {
// The client area below the menu bar.
inline constexpr QSize client{564, 406};
// The smallest the window gets; below the client's size its content scrolls.
inline constexpr QSize minimum{320, 240};
inline constexpr int toolbarHeight = 32;
inline constexpr int inputsHeight = 97;
inline constexpr int statusLineHeight = 22;
inline constexpr int toolButtonTop = 4;
inline constexpr QSize toolButton{25, 24};
inline constexpr int btnPrintLeft = 8;
inline constexpr int btnDisclaimerLeft = 40;
inline constexpr int btnUpdateLeft = 72;
inline constexpr int btnHelpLeft = 104;
inline constexpr int btnExitLeft = 531;
inline constexpr QPoint makerLabel{199, 6};
inline constexpr QPoint loanStepLabel{39, 7};
inline constexpr QPoint rateStepLabel{387, 7};
inline constexpr QRect rgLoan{29, 21, 159, 66};
inline constexpr QRect rgInterest{376, 21, 159, 66};
// The field labels end just left of their fields.
inline constexpr int fieldLabelRight = 250;
inline constexpr int loanLabelTop = 17;
inline constexpr int termLabelTop = 43;
inline constexpr int rateLabelTop = 69;
inline constexpr QRect edtLoan{254, 13, 93, 23};
inline constexpr QRect edtTerm{254, 39, 93, 23};
inline constexpr QRect edtInterest{254, 65, 93, 23};
inline constexpr int columnWidth = 69;
inline constexpr int rowHeight = 20;
} // namespace main_geometry

// The main window: the inputs, the payment table, the commands and the status line.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

#if QUORBEL_UPDATE_CHECK
    // Reads the maker's information page for the Update Center.
    TWebFileInfo* WebFileInfo = nullptr;
    void ShowUpdate();
#endif

    // The print preview and the payment chart the window prints through. When one of them
    // is not set, the maker is asked once to set them, the first time a chart is printed or
    // a report shown.
    void SetReports(TfrmPreview* preview, TQRPaymentChart* chart);
    void SetReportMaker(std::function<void()> make) {
        makeReports_ = std::move(make);
    }

    // The table builder: reads the three fields and the two steps and fills the grid.
    void CalculatePaymentTable();
    void AllowPrinting();
    void DisallowPrinting();
    void CleanGrid();
    void Reset();
    void AppOnException(const std::exception_ptr& error);
    void SaveIniValues();
    // What the payment chart prints: the grid as shown and the fields' values.
    ChartSource ChartData() const;
    // Shows a report in the program's print preview: its pages made with a progress window
    // titled `title`, then the preview modally. The schedule windows print through it too.
    void MyPreview(TQuickReport& report, const QString& title);
    // Opens the amortization schedule of a payment cell of the table last built.
    void ShowSchedule(int column, int row);
    // Opens what a budget buys for the fields' term and rate.
    void ShowAfford();
    // Opens a loan file in the fields; one that cannot be read is reported, changing nothing.
    bool OpenLoanFile(const QString& fileName);
    // Opens the comparison window, empty or with the loan the fields hold, to add files to.
    void ShowCompare();
    void CompareWithEntered();

public slots:
    void btnPrintClick();
    void mnuPopScheduleClick();
    void ShowDisclaimer();
    void ShowAbout();
    void ExitApplication();
    void mnuHelpContentsClick();
    void mnuHelpSearchClick();
    void mnuHelpHowClick();
    void mnuInternetWebHomeClick();
    void mnuInternetFreewareClick();
    void mnuInternetApplicationPageClick();
    void mnuInternetWebSuggestClick();
    void mnuInternetEmailSuggestClick();
    void mnuInternetEmailSupportClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QFrame* toolbar_ = nullptr;
    QFrame* inputs_ = nullptr;
    QLabel* loanLabel_ = nullptr;
    QLabel* rateLabel_ = nullptr;
    QLabel* termLabel_ = nullptr;
    QLabel* loanStepLabel_ = nullptr;
    QLabel* rateStepLabel_ = nullptr;
    // The maker's name; a click on it opens the about box.
    QLabel* makerLabel_ = nullptr;
    TNumEdit* edtLoan = nullptr;
    TNumEdit* edtTerm = nullptr;
    TNumEdit* edtInterest = nullptr;
    TRadioGroup* rgLoan = nullptr;
    TRadioGroup* rgInterest = nullptr;
    TStringAlignGrid* grdPayment = nullptr;
    TNStatusLine* statusLine_ = nullptr;

    TExplorerButton* btnPrint = nullptr;
    TExplorerButton* btnDisclaimer = nullptr;
#if QUORBEL_UPDATE_CHECK
    TExplorerButton* btnUpdate = nullptr;
#endif
    TExplorerButton* btnHelp = nullptr;
    TExplorerButton* btnExit = nullptr;

    TUrlLabel* UrlCorvella = nullptr;
    TUrlLabel* UrlFreeware = nullptr;
    TUrlLabel* UrlApplication = nullptr;
    TUrlLabel* UrlSuggest = nullptr;
    TUrlLabel* UrlEmailSuggest = nullptr;
    TUrlLabel* UrlEmailSupport = nullptr;

    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuFileRecent = nullptr;
    // The loan file the fields show.
    LoanDocument* document_ = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSearch = nullptr;
    QAction* mnuHelpHow = nullptr;
    QAction* mnuHelpSupport = nullptr;
#if QUORBEL_UPDATE_CHECK
    QAction* mnuHelpUpdate = nullptr;
#endif
    QAction* mnuHelpDisclaimer = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QAction* mnuInternetWebHome = nullptr;
    QAction* mnuInternetFreeware = nullptr;
    QAction* mnuInternetApplicationPage = nullptr;
    QAction* mnuInternetWebSuggest = nullptr;
    QAction* mnuInternetEmailSuggest = nullptr;
    QAction* mnuInternetEmailSupport = nullptr;
    QMenu* mnuPop = nullptr;
    QAction* mnuPopPrint = nullptr;
    QAction* mnuPopSchedule = nullptr;
    QAction* mnuPopAbout = nullptr;
    QAction* mnuPopExit = nullptr;

    void BuildToolbar();
    void BuildInputs();
    void BuildGrid();
    void BuildMenus();
    void SetKeyboardOrder();
    // The entered loan and rate stand out: selection on (4, 6), column 4 and row 6 yellow.
    void MarkEnteredCell();
    // The last-used values from what the fields hold, rounded to Real48.
    void TakeLastFromFields();
    void FormCreate();
    void EnsureReports();
    void FormActivate();
    void ApplicationActivate();

    // The folder of the program, ending in "/".
    QString AppDir;
    // The loan, rate and term last taken for a table, loaded at start or reset.
    LastValues Last{};
    TfrmPreview* frmPreview = nullptr;
    TQRPaymentChart* QRPaymentChart = nullptr;
    std::function<void()> makeReports_;

    std::filesystem::path iniFileName_;
    // What the three fields and the two steps hold.
    TableInputs FieldInputs() const;
    // The table on show, none before the first build and after a reset, and whether the grid
    // still shows its corner.
    std::optional<PaymentTable> table_;
    bool cornerShown_ = true;
    // The cell the pop-up menu was opened on: (column, row).
    QPoint popupCell_{-1, -1};
    // A click into the window while another one is active: the control that had the
    // focus before it, and the one the click gives the focus to once the window is active.
    struct ActivatingClick {
        bool pending = false;
        QPointer<QWidget> focusBefore;
        QPointer<QWidget> target;
    } activatingClick_;
};

} // namespace quorbel
