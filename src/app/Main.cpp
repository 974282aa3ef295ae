/*
 * Builds the main window and turns the loan, years and rate fields into a grid of payments.
 * Leaving a field or clicking a step group or the grid runs CalculatePaymentTable, which makes a
 * table from the fields, writes it to the grid and keeps it in table_ for the chart, the schedules
 * and the spoken cell names. Errors that reach the application's handler end in AppOnException,
 * which after a mathematical error empties the grid and resets the fields. LoanDocument reads and
 * fills the same fields through two callbacks. The constructor builds the controls before
 * FormCreate loads values into them and installs the hooks.
 */
#include "Main.h"

#include "About.h"
#include "AffordWindow.h"
#include "AlignGrid.h"
#include "Application.h"
#include "BuildSettings.h"
#include "CompareWindow.h"
#include "Dialogs.h"
#include "Disclaim.h"
#include "ErrorDispatch.h"
#include "Exceptions.h"
#include "ExplorerButton.h"
#include "FocusFrame.h"
#include "Fonts.h"
#include "HelpCall.h"
#include "LoanDocument.h"
#include "LoanFile.h"
#include "Messages.h"
#include "Nstatln.h"
#include "NumCtrl.h"
#include "NumberFormat.h"
#include "Palette.h"
#include "Pictures.h"
#include "Preview.h"
#include "Qrchart.h"
#include "RadioGroup.h"
#include "RegionalState.h"
#include "SavedValues.h"
#include "ScheduleWindow.h"
#include "SettingsPath.h"
#include "TableCommand.h"
#include "TypedValue.h"
#include "UrlLabel.h"
#if QUORBEL_UPDATE_CHECK
#include "UpdateCommand.h"
#include "WUpdate.h"
#include "WebFileInfo.h"
#endif

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace quorbel {
namespace {

const QString kTitle = QString::fromUtf8(build::ProductTitle);
// Only marked for translation here; the constructor passes it to tr. The context must stay the
// class's name, and the leading blanks are part of the text that is looked up.
const char* const kWelcome =
    QT_TRANSLATE_NOOP("quorbel::TfrmMain", "       Welcome to Corvella Software's Quorbel");
const QColor kYellow(255, 255, 0);
// The selected payment's red, dark enough for 4.5:1 on the yellow (pure red gives 4:1).
const QColor kSelectedRed(192, 0, 0);

// What the grid shows before the first table is built.
const char* const kPlaceholderLoans[] = {
    " $95,000.00",  " $96,000.00",  " $97,000.00",  " $98,000.00",  " $99,000.00", " $100,000.00",
    " $101,000.00", " $102,000.00", " $103,000.00", " $104,000.00", " $105,000.00"};
// FormCreate reads entry column - 1 for each column after the headings' own, so these seven texts
// serve a grid of up to eight columns, and the eleven loans above up to twelve rows. A larger grid
// needs more entries.
const char* const kPlaceholderRates[] = {"8.00%", "8.25%", "8.50%", "8.75%",
                                         "9.00%", "9.25%", "9.50%"};

// After a failed calculation the loan is ten times the design loan.
constexpr Extended kResetLoan = 1000000;

// Lets WritePaymentTable fill the grid without knowing the widget. The grid is borrowed and must
// outlive the writer, which lives for one calculation.
struct GridWriter : GridSink {
    TStringAlignGrid* grid;
    explicit GridWriter(TStringAlignGrid* g) : grid(g) {}
    void SetCell(int column, int row, const std::string& text) override {
        grid->setCell(column, row, QString::fromStdString(text));
    }
};

QStringList Captions(const std::array<const char*, kStepCount>& captions) {
    QStringList list;
    for (const char* caption : captions)
        list << QString::fromLatin1(caption);
    return list;
}

namespace geometry = main_geometry;

// The font is set before adjustSize so that the label's width fits its final text; MakeFieldLabel
// counts on that width.
QLabel* MakeLabel(const char* name, const QString& text, QPoint at, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(DesignFont(QStringLiteral("Arial"), 11));
    label->adjustSize();
    label->move(at);
    return label;
}

// A label whose right edge is just left of its field.
// The label names the control for a screen reader, without its colon.
void NameByLabel(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    QString name = label->text();
    // "Loan:" gives the name "Loan", which BuildGrid also uses for the grid's headings. A text
    // without a colon is taken whole.
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    control->setAccessibleName(name);
}

// The label is made at x = 0 because its width is known only afterwards, then moved so that it
// ends at fieldLabelRight. A label 40 pixels wide starts 40 to the left of that edge, and a longer
// translation grows leftwards, away from the field.
QLabel* MakeFieldLabel(const char* name, const QString& text, int y, QWidget* parent) {
    QLabel* label = MakeLabel(name, text, {0, y}, parent);
    label->move(geometry::fieldLabelRight - label->width(), y);
    return label;
}

TNumEdit* MakeField(const char* name, const QRect& at, QWidget* parent) {
    auto* field = new TNumEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(at);
    field->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
    // Both colours are fixed together, since a desktop palette with light text would be unreadable
    // on the white base.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

TRadioGroup* MakeStepGroup(const char* name, const std::array<const char*, kStepCount>& captions,
                           const QRect& at, QWidget* parent) {
    auto* group = new TRadioGroup(Captions(captions), 3, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(at);
    group->setFont(DesignFont(QStringLiteral("Arial"), 11));
    group->setAutoFillBackground(true);
    // Silver with black captions, and the circles of the light palette that go with them.
    QPalette palette = PaletteOnLight(group);
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::WindowText, Qt::black);
    group->setPalette(palette);
    // Chosen before BuildInputs connects the group's signal, so setting the default cannot start a
    // calculation.
    group->setItemIndex(kDefaultStepIndex);
    return group;
}

// The label is never shown by this code; it only holds an address for the menu handlers, which
// call FollowLink on it.
TUrlLabel* MakeHiddenLink(const char* name, const QString& url, QWidget* parent) {
    auto* label = new TUrlLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setUrl(url);
    label->hide();
    return label;
}

QString MailTo(const char* address) {
    return QStringLiteral("mailto:") + address;
}

// The control a click on widget gives the focus to, if any.
QWidget* ClickFocusTarget(QWidget* widget) {
    // Climbs from the clicked widget to the first enabled one that takes focus by click. The mask
    // is compared with the whole flag: Qt::StrongFocus contains ClickFocus and matches, while the
    // grid's Qt::TabFocus does not, so the search goes on to its parents. The window itself is
    // still tested before the loop stops, and a null widget gives null.
    for (; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

// Dereferences the instance unchecked, so the TApplication must exist before this window is made
// and until it is destroyed.
TApplication& App() {
    return *TApplication::Instance();
}

} // namespace

// The order of the steps matters. The toolbar, inputs and grid are parented to centralWidget(), so
// that must be the plain client widget until they exist; BuildGrid reads names that BuildInputs
// sets; and FormCreate uses nearly everything built before it.
TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(kTitle);
    setAcceptDrops(true);
    // With CustomizeWindowHint the window asks only for the decorations listed, and a maximize
    // button is not among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(DesignFont(QStringLiteral("Arial"), 11));

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Set before the builders run, because they take their parent from centralWidget().
    setCentralWidget(client);

    BuildToolbar();
    BuildInputs();
    BuildGrid();
    statusLine_ = new TNStatusLine(client);
    statusLine_->setObjectName(QStringLiteral("NStatusLine1"));
    statusLine_->setFixedHeight(geometry::statusLineHeight);
    statusLine_->setVertMargin(1);
    statusLine_->setHorizMargin(1);
    statusLine_->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    statusLine_->setCaption(tr(kWelcome));
    statusLine_->setAccessibleName(tr("Status line"));

    layout->addWidget(inputs_);
    layout->addWidget(toolbar_);
    layout->addWidget(grdPayment, 1);
    layout->addWidget(statusLine_);
    // The toolbar is on top, the inputs below it; the keyboard visits the inputs first.
    layout->removeWidget(toolbar_);
    layout->insertWidget(0, toolbar_);

    // A window smaller than the design, as on a small screen at a large scale, scrolls the
    // design instead of squeezing it.
    client->setMinimumSize(geometry::client);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("clientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    // The client grows with the window but never below its minimum size; in a smaller window the
    // scroll bars appear instead.
    scroller->setWidgetResizable(true);
    // takeCentralWidget hands the client over without deleting it. Setting the scroller as central
    // widget while the client still held that place would delete the client with all its controls.
    // From here on centralWidget() is the scroller, so nothing more may be built on it as if it
    // were the client.
    scroller->setWidget(takeCentralWidget());
    setCentralWidget(scroller);
    setMinimumSize(geometry::minimum);

    BuildMenus();
    // Needs the step groups, the grid and the fields to be in this window already, as setTabOrder
    // links only widgets of the same window.
    SetKeyboardOrder();

#if QUORBEL_UPDATE_CHECK
    WebFileInfo = new TWebFileInfo(this);
    ApplyUpdateSettings(*WebFileInfo);
    WebFileInfo->setUiFont(DesignFont(QStringLiteral("Arial"), 11));
    // Starting the update ends the program; what the user entered is kept first.
    WebFileInfo->SetEndProgram([this] {
        // exit() below leaves the event loop without a closeEvent, where the values are otherwise
        // saved. A failed save is reported and caught here so that the program still ends.
        try {
            SaveIniValues();
        } catch (...) {
            errors::Dispatch(std::current_exception());
        }
        QCoreApplication::exit(0);
    });
#endif

    // The design size covers the client only, so the menu bar's height is added to it.
    resize(geometry::client.width(), geometry::client.height() + menuBar()->sizeHint().height());
    // Moves the window by the distance between the two centres. With the screen's centre at (960,
    // 540), the frame's at (400, 300) and the window at (0, 0), the shift is (560, 240), which is
    // also the new position.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    FitOnScreen(this);

    FormCreate();
}

TfrmMain::~TfrmMain() {
    // The handler refers to this window.
    App().setOnException({});
}

// Each button runs its handler through errors::GuardedSlot, as the menu items do, and most share
// that handler with a menu item, so a change in a handler reaches both.
void TfrmMain::BuildToolbar() {
    toolbar_ = new QFrame(centralWidget());
    toolbar_->setObjectName(QStringLiteral("Panel2"));
    toolbar_->setFixedHeight(geometry::toolbarHeight);
    toolbar_->setFrameStyle(QFrame::Panel | QFrame::Raised);

    // The program's own pictures: the design's, and no icon theme to load at start-up.
    const auto button = [this](const char* name, const char* picture, const QString& hint, int x,
                               void (TfrmMain::*handler)()) {
        auto* b = new TExplorerButton(
            BundledIcon(QStringLiteral(":/app/") + QString::fromLatin1(picture)), hint, toolbar_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry({{x, geometry::toolButtonTop}, geometry::toolButton});
        connect(b, &QToolButton::clicked, this, errors::GuardedSlot(this, handler));
        return b;
    };
    btnPrint = button("btnPrint", "print.png", tr("Print Preview ..."), geometry::btnPrintLeft,
                      &TfrmMain::btnPrintClick);
    // Nothing can be printed before the first table; AllowPrinting enables the button together
    // with the matching menu items.
    btnPrint->setEnabled(false);
    btnDisclaimer = button("btnDisclaimer", "disclaimer.png", tr("Show Disclaimer ..."),
                           geometry::btnDisclaimerLeft, &TfrmMain::ShowDisclaimer);
#if QUORBEL_UPDATE_CHECK
    btnUpdate = button("btnUpdate", "update.png", tr("Check for update ..."),
                       geometry::btnUpdateLeft, &TfrmMain::ShowUpdate);
#endif
    btnHelp = button("btnHelp", "help.png", tr("Help ..."), geometry::btnHelpLeft,
                     &TfrmMain::mnuHelpContentsClick);
    btnExit = button("btnExit", "exit.png", tr("Exit"), geometry::btnExitLeft,
                     &TfrmMain::ExitApplication);
    LeavesTypedValue(btnExit);

    // The maker's name opens the about box.
    makerLabel_ = new QLabel(QStringLiteral("Corvella Software"), toolbar_);
    makerLabel_->setObjectName(QStringLiteral("Label6"));
    makerLabel_->setFont(DesignFont(QStringLiteral("Arial"), 16, true));
    // Black as designed, on a dark toolbar in the light text of the desktop.
    if (!IsDark(makerLabel_->palette())) {
        QPalette black = makerLabel_->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        makerLabel_->setPalette(black);
    }
    makerLabel_->adjustSize();
    makerLabel_->move(geometry::makerLabel);
    // A QLabel has no clicked signal, so eventFilter watches the mouse release on it.
    makerLabel_->installEventFilter(this);

    UrlCorvella = MakeHiddenLink("UrlCorvella", QString::fromUtf8(build::UrlHome), toolbar_);
    UrlFreeware = MakeHiddenLink("UrlFreeware", QString::fromUtf8(build::UrlFreeware), toolbar_);
    UrlApplication =
        MakeHiddenLink("UrlApplication", QString::fromUtf8(build::UrlApplication), toolbar_);
    UrlSuggest = MakeHiddenLink("UrlSuggest", QString::fromUtf8(build::UrlSuggest), toolbar_);
    UrlEmailSuggest = MakeHiddenLink("UrlEmailSuggest", MailTo(build::EmailSuggest), toolbar_);
    UrlEmailSupport = MakeHiddenLink("UrlEmailSupport", MailTo(build::EmailSupport), toolbar_);
}

// The signals are connected last, after the design values are in the fields, so that filling them
// starts no calculation. Afterwards the three fields and both step groups lead to the same slot,
// which reads all five values again.
void TfrmMain::BuildInputs() {
    inputs_ = new QFrame(centralWidget());
    inputs_->setObjectName(QStringLiteral("Panel1"));
    inputs_->setFixedHeight(geometry::inputsHeight);
    inputs_->setFrameStyle(QFrame::Panel | QFrame::Raised);

    loanStepLabel_ =
        MakeLabel("Label4", tr("Increment Loan Amounts By:"), geometry::loanStepLabel, inputs_);
    rgLoan = MakeStepGroup("rgLoan", kLoanStepCaptions, geometry::rgLoan, inputs_);
    loanLabel_ = MakeFieldLabel("Label1", tr("Loan:"), geometry::loanLabelTop, inputs_);
    edtLoan = MakeField("edtLoan", geometry::edtLoan, inputs_);
    edtLoan->setDecimals(2);
    edtLoan->setDigits(12);
    edtLoan->Masks()->setPositiveMask(QStringLiteral("#,##0"));
    edtLoan->setNumericType(ntCurrency);
    edtLoan->setUseRounding(true);
    edtLoan->setValue(kDesignLoan);
    edtLoan->setValidate(false);

    termLabel_ = MakeFieldLabel("Label3", tr("Years:"), geometry::termLabelTop, inputs_);
    edtTerm = MakeField("edtTerm", geometry::edtTerm, inputs_);
    edtTerm->setDecimals(0);
    edtTerm->setDigits(12);
    edtTerm->Masks()->setPositiveMask(QStringLiteral("#,##0"));
    edtTerm->setNumericType(ntGeneral);
    edtTerm->setUseRounding(true);
    edtTerm->setValue(kDesignTerm);
    edtTerm->setValidate(false);

    rateLabel_ = MakeFieldLabel("Label2", tr("Rate:"), geometry::rateLabelTop, inputs_);
    edtInterest = MakeField("edtInterest", geometry::edtInterest, inputs_);
    edtInterest->setDecimals(3);
    edtInterest->setDigits(12);
    edtInterest->Masks()->setPositiveMask(QStringLiteral("#.##0"));
    edtInterest->setNumericType(ntGeneral);
    edtInterest->setUseRounding(false);
    edtInterest->setValue(kDesignInterest);
    edtInterest->setValidate(false);

    rateStepLabel_ =
        MakeLabel("Label5", tr("Increment Interest Rates By:"), geometry::rateStepLabel, inputs_);
    rgInterest = MakeStepGroup("rgInterest", kRateStepCaptions, geometry::rgInterest, inputs_);

    // Must run before BuildGrid, which takes the accessible names of edtLoan and edtInterest for
    // the headings.
    NameByLabel(loanStepLabel_, rgLoan);
    NameByLabel(loanLabel_, edtLoan);
    NameByLabel(termLabel_, edtTerm);
    NameByLabel(rateLabel_, edtInterest);
    NameByLabel(rateStepLabel_, rgInterest);

    for (TNumEdit* field : {edtLoan, edtTerm, edtInterest})
        connect(field, &TNumEdit::exited, this, &TfrmMain::CalculatePaymentTable);
    connect(rgLoan, &TRadioGroup::clicked, this, &TfrmMain::CalculatePaymentTable);
    connect(rgInterest, &TRadioGroup::clicked, this, &TfrmMain::CalculatePaymentTable);
}

// The grid addresses a cell as column, then row, while QTableWidget's own signals and Qt's model
// indexes give the row first; the handlers here have to swap them.
void TfrmMain::BuildGrid() {
    grdPayment = new TStringAlignGrid(kGridColumns, kGridRows, centralWidget());
    grdPayment->setObjectName(QStringLiteral("grdPayment"));
    grdPayment->setFont(DesignFont(QStringLiteral("Arial"), 11));
    grdPayment->setDefaultColWidth(geometry::columnWidth);
    grdPayment->setDefaultRowHeight(geometry::rowHeight);
    grdPayment->setFixed(1, 1);
    grdPayment->setSelectionColors(kYellow, kSelectedRed);
    // White paper with yellow marks, also on a dark desktop: the headings keep the light
    // palette's face so that the black text stays readable against all of it.
    QPalette palette = PaletteOnLight(grdPayment);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    grdPayment->setPalette(palette);
    grdPayment->setAccessibleName(tr("Payment table"));
    grdPayment->setCellNamePattern(tr("payment at %1 and %2"));
    // The loan headings' column reads as the loan, the rate headings' row as the rate.
    grdPayment->setHeadingNames(edtLoan->accessibleName(), edtInterest->accessibleName());
    // The names read the table on show; the placeholders before the first one read as shown.
    grdPayment->setNameTexts([this](int column, int row) {
        // An empty result stands for "no name from the table". That covers the corner cell, the
        // time before the first table and the moments when CalculatePaymentTable or CleanGrid has
        // dropped table_.
        if (!table_ || (column == 0 && row == 0))
            return QString();
        return QString::fromStdString(PaymentTableText(*table_, column, row, Regional())).trimmed();
    });
    // The keyboard reaches the table too; moving in it only moves the selection. A click
    // leaves the focus where it was, so the field it was in is not left by it.
    grdPayment->setFocusPolicy(Qt::TabFocus);
    ShowFocusFrame(grdPayment);
    // A click only recalculates, and MarkEnteredCell then puts the selection back on the entered
    // loan and rate.
    connect(grdPayment, &TStringAlignGrid::clicked, this, &TfrmMain::CalculatePaymentTable);
    connect(grdPayment, &TStringAlignGrid::cellChosen, this, &TfrmMain::ShowSchedule);
    connect(grdPayment, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // Opened once the click that ends the double click has rebuilt the table.
        if (column >= grdPayment->fixedCols() && row >= grdPayment->fixedRows())
            QMetaObject::invokeMethod(
                this, [this, column, row] { ShowSchedule(column, row); }, Qt::QueuedConnection);
    });
}

// The commands are wired before FormCreate makes document_. That works because the lambdas read
// document_ when they are triggered, not when they are connected.
void TfrmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    const auto item = [this](QMenu* menu, const char* name, const QString& caption,
                             void (TfrmMain::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, errors::GuardedSlot(this, handler));
        return action;
    };

    QMenu* file = bar->addMenu(tr("&File"));
    // Takes a callable instead of a member of TfrmMain, since these commands belong to the
    // document. The callable is copied into the connection; the reference capture of the helper
    // itself is used only while this method runs.
    const auto documentItem = [&](const char* name, const QString& caption,
                                  QKeySequence::StandardKey key, auto command) {
        QAction* action = file->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, [command] { errors::Guarded(command); });
    };
    documentItem("mnuFileNew", tr("&New"), QKeySequence::New, [this] { document_->New(); });
    documentItem("mnuFileOpen", tr("&Open..."), QKeySequence::Open, [this] { document_->Open(); });
    documentItem("mnuFileSave", tr("&Save"), QKeySequence::Save, [this] { document_->Save(); });
    documentItem("mnuFileSaveAs", tr("Sa&ve As..."), QKeySequence::SaveAs,
                 [this] { document_->SaveAs(); });
    mnuFileRecent = file->addMenu(tr("&Recent Files"));
    mnuFileRecent->setObjectName(QStringLiteral("mnuFileRecent"));
    // Filled anew each time the menu opens, so a file opened or saved meanwhile is in it and no
    // other code has to keep it up to date. clear() also deletes the actions of the last time,
    // which the menu owns.
    connect(mnuFileRecent, &QMenu::aboutToShow, this, [this] {
        mnuFileRecent->clear();
        const QStringList recent = document_->RecentFiles();
        for (int i = 0; i < recent.size(); ++i) {
            // A copy for the action's lambda, which runs long after this loop and its list are
            // gone.
            const QString fileName = recent[i];
            // The first entry reads "&1" and its path, so the key 1 opens it. The path is put in
            // last, so a "%1" inside a file name is not taken for a placeholder.
            QAction* action = mnuFileRecent->addAction(
                QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(fileName)));
            connect(action, &QAction::triggered, this,
                    [this, fileName] { errors::Guarded([&] { OpenLoanFile(fileName); }); });
        }
        // A disabled entry keeps the submenu from opening empty.
        if (recent.isEmpty())
            mnuFileRecent->addAction(tr("(none)"))->setEnabled(false);
    });
    file->addSeparator();
    mnuFilePrint = item(file, "mnuFilePrint", tr("&Print"), &TfrmMain::btnPrintClick);
    // Enabled and disabled with btnPrint by AllowPrinting and DisallowPrinting.
    mnuFilePrint->setEnabled(false);
    item(file, "mnuFileAfford", tr("What Can I &Afford ..."), &TfrmMain::ShowAfford);
    item(file, "mnuFileCompare", tr("&Compare Loans..."), &TfrmMain::ShowCompare);
    file->addSeparator();
    mnuFileExit = item(file, "mnuFileExit", tr("E&xit"), &TfrmMain::ExitApplication);
    LeavesTypedValue(mnuFileExit);

    QMenu* internet = bar->addMenu(tr("&Internet"));
    QMenu* web = internet->addMenu(tr("&Corvella on the Web"));
    mnuInternetWebHome =
        item(web, "mnuInternetWebHome", tr("&Home Page"), &TfrmMain::mnuInternetWebHomeClick);
    mnuInternetFreeware = item(web, "mnuInternetFreeware", tr("&Freeware Library"),
                               &TfrmMain::mnuInternetFreewareClick);
    mnuInternetApplicationPage = item(web, "mnuInternetApplicationPage", tr("&Quorbel Page"),
                                      &TfrmMain::mnuInternetApplicationPageClick);
    web->addSeparator();
    mnuInternetWebSuggest = item(web, "mnuInternetWebSuggest", tr("&Suggestion Box"),
                                 &TfrmMain::mnuInternetWebSuggestClick);
    QMenu* email = internet->addMenu(tr("Contact Corvella by &Email"));
    mnuInternetEmailSuggest = item(email, "mnuInternetEmailSuggest", tr("&Send Suggestions"),
                                   &TfrmMain::mnuInternetEmailSuggestClick);
    mnuInternetEmailSupport = item(email, "mnuInternetEmailSupport", tr("Contact &Tech Support"),
                                   &TfrmMain::mnuInternetEmailSupportClick);

    QMenu* help = bar->addMenu(tr("&Help"));
    mnuHelpContents =
        item(help, "mnuHelpContents", tr("&Contents"), &TfrmMain::mnuHelpContentsClick);
    mnuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    mnuHelpSearch =
        item(help, "mnuHelpSearch", tr("&Search for Help On..."), &TfrmMain::mnuHelpSearchClick);
    mnuHelpHow = item(help, "mnuHelpHow", tr("&How to Use Help"), &TfrmMain::mnuHelpHowClick);
    help->addSeparator();
    QMenu* support = help->addMenu(tr("Contact Tech Support by &Email"));
    // The address is shown as it is; a "&" in it must not become an access key.
    mnuHelpSupport =
        item(support, "mnuHelpSupport", QString::fromUtf8(build::EmailSupport).replace("&", "&&"),
             &TfrmMain::mnuInternetEmailSupportClick);
#if QUORBEL_UPDATE_CHECK
    help->addSeparator();
    mnuHelpUpdate = item(help, "mnuHelpUpdate", tr("Check for &Update ..."), &TfrmMain::ShowUpdate);
#endif
    help->addSeparator();
    // The toolbar's button takes no focus: the keyboard opens the disclaimer from here.
    mnuHelpDisclaimer =
        item(help, "mnuHelpDisclaimer", tr("&Disclaimer ..."), &TfrmMain::ShowDisclaimer);
    mnuHelpAbout = item(help, "mnuHelpAbout", tr("&About..."), &TfrmMain::ShowAbout);

    // Not part of the menu bar: contextMenuEvent opens it. Its items share the handlers of the
    // main menu except for the schedule and the comparison, which work on the clicked cell and on
    // the entered loan.
    mnuPop = new QMenu(this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    mnuPopPrint = item(mnuPop, "mnuPopPrint", tr("&Print Preview"), &TfrmMain::btnPrintClick);
    mnuPopPrint->setEnabled(false);
    mnuPopSchedule = item(mnuPop, "mnuPopSchedule", tr("Amortization &Schedule ..."),
                          &TfrmMain::mnuPopScheduleClick);
    // Besides greying the item, this state is what ShowSchedule and contextMenuEvent ask to learn
    // whether a table may be used.
    mnuPopSchedule->setEnabled(false);
    // "&About..." has the A of this pop-up menu.
    item(mnuPop, "mnuPopAfford", tr("What Can I A&fford ..."), &TfrmMain::ShowAfford);
    item(mnuPop, "mnuPopCompare", tr("Compare With Entered &Loan"), &TfrmMain::CompareWithEntered);
    mnuPopAbout = item(mnuPop, "mnuPopAbout", tr("&About..."), &TfrmMain::ShowAbout);
    mnuPop->addSeparator();
    mnuPopExit = item(mnuPop, "mnuPopExit", tr("E&xit"), &TfrmMain::ExitApplication);
    LeavesTypedValue(mnuPopExit);
}

void TfrmMain::SetKeyboardOrder() {
    // rgInterest, rgLoan, edtLoan, edtTerm, edtInterest, and round again.
    QList<QWidget*> order;
    // Each radio button is its own stop in the chain, so the items are added one by one and not
    // the groups.
    for (TRadioGroup* group : {rgInterest, rgLoan})
        for (int i = 0; i < group->count(); ++i)
            order << group->item(i);
    // The grid comes between the loan steps and the loan field.
    order << grdPayment << edtLoan << edtTerm << edtInterest;
    // setTabOrder links one pair at a time, so the chain is built from overlapping pairs: for A,
    // B, C first A to B, then B to C. Another order of the calls could break links already made.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Runs at the end of the constructor. The document comes first, then the saved values, and only
// then the application's handler, so an error while reading is shown directly and does not reach
// AppOnException, which would reset the fields and write the settings.
void TfrmMain::FormCreate() {
    // Where the program lives.
    AppDir = quorbel::AppDir();
    iniFileName_ = SettingsFileName();
    document_ = new LoanDocument(
        this, iniFileName_,
        [this] {
            // The terms are written with fixed conventions, not the user's, so a file means the
            // same under every locale. LoanDocument also compares these texts to find changes, so
            // the same values must keep giving the same text.
            const RegionalSettings plain = RegionalSettings::UnitedStates();
            return LoanDocument::Terms{{"loan", FormatGeneral(edtLoan->value(), 15, plain)},
                                       {"years", FormatGeneral(edtTerm->value(), 15, plain)},
                                       {"rate", FormatGeneral(edtInterest->value(), 15, plain)}};
        },
        [this](const LoanFile& file) {
            // A file's terms go through the same parser as command-line terms. All three fields
            // are set before the one calculation, so no table is made from a mixture of old and
            // new values.
            const CommandLine terms = ParseTerms(LoanFileArguments(file));
            edtLoan->setValue(terms.inputs.loan);
            edtTerm->setValue(terms.inputs.term);
            edtInterest->setValue(terms.inputs.interest);
            CalculatePaymentTable();
        });

    // The values of the last run.
    try {
        // Only the fields are filled here; no table is calculated, so the placeholders below stay
        // until the first calculation.
        Last = ReadSavedValues(iniFileName_);
        edtLoan->setValue(Last.loan.ToExtended());
        edtTerm->setValue(Last.term.ToExtended());
        edtInterest->setValue(Last.interest.ToExtended());
    } catch (...) {
        // Reported like any error before the handler is installed; the fields keep their
        // design values, and so does what will be saved, so the program stays usable.
        App().ShowException(std::current_exception());
        TakeLastFromFields();
    }

    // The entered loan and rate stand out.
    MarkEnteredCell();

    // Application-wide hooks.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Leaving the foreground also changes the state; only the change to active raises
                // a window.
                if (state == Qt::ApplicationActive)
                    ApplicationActivate();
            });
    // The handler captures this window, and the destructor removes it again.
    App().setOnException([this](const std::exception_ptr& error) { AppOnException(error); });

    // Hints and help.
    App().setHintPause(200);
    App().setHelpFile(HelpFileName());

    // Column widths and the placeholder table.
    for (int column = 0; column < kGridColumns; ++column)
        grdPayment->setColWidth(column, geometry::columnWidth);
    grdPayment->setCell(0, 0, QString::fromStdString(Translate("PaymentTable", kCornerLabel)));
    // Row 0 and column 0 are the headings, so grid row 1 shows loan 0 of the list. The payment
    // cells get no text here.
    for (int row = 1; row < kGridRows; ++row)
        grdPayment->setCell(0, row, QString::fromLatin1(kPlaceholderLoans[row - 1]));
    for (int column = 1; column < kGridColumns; ++column)
        grdPayment->setCell(column, 0, QString::fromLatin1(kPlaceholderRates[column - 1]));
}

// Leaving a field is what starts a calculation, so the focus is moved in a fixed order: back to
// the control that had it, on to the loan field, then to the control that was clicked.
void TfrmMain::FormActivate() {
    // Qt gives the focus back to the control that had it only after the activation; it is
    // given back first here, so that moving it to the loan field is a real departure.
    const ActivatingClick click = std::exchange(activatingClick_, {});
    // After a click, focusWidget() may already name the clicked control, so the one noted by
    // eventFilter is used. It is null when nothing had the focus or the control is gone.
    QWidget* had = click.pending ? click.focusBefore.data() : focusWidget();
    if (had)
        had->setFocus(Qt::ActiveWindowFocusReason);
    edtLoan->setFocus(Qt::OtherFocusReason);
    // The click that activated the window then moves the focus on.
    if (click.target && isActiveWindow())
        click.target->setFocus(Qt::MouseFocusReason);
}

void TfrmMain::ApplicationActivate() {
    // The active window may be a dialog and not this one, and it can be null while the activation
    // changes.
    if (QWidget* active = QApplication::activeWindow())
        active->raise();
}

bool TfrmMain::event(QEvent* event) {
    // The base class handles the activation first, so FormActivate finds the window already
    // active.
    const bool handled = QMainWindow::event(event);
    // At once, before any input that came with the activation, such as the click that
    // activated the window.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Clicks reach the window before Qt hands them to a control.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
}

// Watches two objects: the native window, for the press that activates it, and the maker's name,
// for a click on it. Everything else goes to the base class.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonPress &&
        !isActiveWindow()) {
        // Qt gives an inactive window's control the focus silently; what it had before is
        // kept for the activation.
        if (!activatingClick_.pending)
            activatingClick_.focusBefore = focusWidget();
        activatingClick_.pending = true;
        activatingClick_.target =
            ClickFocusTarget(childAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        // The press is only noted; the control under the mouse still has to receive it.
        return false;
    }
    // Works like a button: the click counts only when the left button is released over the label,
    // so dragging off it before letting go cancels.
    if (watched == makerLabel_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        makerLabel_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        ShowAbout();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The question about the loan comes first, so that a Cancel leaves the window and the help viewer
// untouched. Every way out that calls close(), such as ExitApplication, passes through here.
void TfrmMain::closeEvent(QCloseEvent* event) {
    if (document_ && !document_->MayDiscard()) {
        event->ignore();
        return;
    }
    help::Call(help::HELP_QUIT, 0);
    try {
        SaveIniValues();
    } catch (...) {
        // Reported, but the window still closes: a program that cannot save must still quit.
        errors::Dispatch(std::current_exception());
    }
    event->accept();
}

// A loan file dropped on the window opens in it.
void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first entry counts, here and in dropEvent, so several files dropped together open
    // just one. A web address is refused because it has no local path.
    if (!urls.isEmpty() && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    // Copied as a string, because the event and its data are gone when the timer fires.
    const QString fileName = urls.front().toLocalFile();
    // The drop ends before the file opens, so a message about it is not shown inside the drag.
    QTimer::singleShot(0, this,
                       [this, fileName] { errors::Guarded([&] { OpenLoanFile(fileName); }); });
}

// LoanDocument::Open with a name asks nothing itself, so the question comes first here. Dropped
// and recent files both pass through this; false means that the user kept the present loan or the
// file could not be read.
bool TfrmMain::OpenLoanFile(const QString& fileName) {
    return document_->MayDiscard() && document_->Open(fileName);
}

void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
    // The schedule item takes the cell the menu was opened on, kept here because a table
    // build on the way (the click that leaves a field) selects the entered cell again.
    QPoint at = event->globalPos();
    // The selected cell is the answer unless the mouse points at another; it also stands for a
    // menu opened outside the grid. x holds the column and y the row.
    popupCell_ = grdPayment->selectedCell();
    // Opened from the keyboard, the menu appears over the current cell instead of the mouse, with
    // the schedule item ready for Enter when it can be used.
    if (event->reason() == QContextMenuEvent::Keyboard && grdPayment->hasFocus()) {
        const QRect cell = grdPayment->visualRect(grdPayment->currentIndex());
        at = grdPayment->viewport()->mapToGlobal(cell.center());
        if (mnuPopSchedule->isEnabled())
            mnuPop->setActiveAction(mnuPopSchedule);
    } else {
        const QPoint local = grdPayment->viewport()->mapFromGlobal(at);
        const QModelIndex index = grdPayment->indexAt(local);
        // The position is tested against the viewport because the event can come from anywhere in
        // the window.
        if (grdPayment->viewport()->rect().contains(local) && index.isValid())
            popupCell_ = {index.column(), index.row()};
    }
    mnuPop->exec(at);
}

TableInputs TfrmMain::FieldInputs() const {
    // Filled by position: loan, years, rate, loan step, rate step. Last and ChartData list the
    // rate before the years, so values must not be copied across in order.
    return {edtLoan->value(), edtTerm->value(), edtInterest->value(), rgLoan->itemIndex(),
            rgInterest->itemIndex()};
}

// The table is made completely before the old one is dropped, so an error in MakePaymentTable
// leaves both table_ and the grid alone. An error while writing leaves table_ empty and skips the
// marking and enabling steps.
void TfrmMain::CalculatePaymentTable() {
    errors::Guarded([this] {
        PaymentTable table = MakePaymentTable(FieldInputs(), Regional(), &Last);
        // The cells before a payment that cannot be worked out stay until the error's reset,
        // and meanwhile read as they are shown, not as the table they replace.
        table_.reset();
        GridWriter writer(grdPayment);
        WritePaymentTable(table, Regional(), writer);
        // Kept only once all its cells are written, so that names, schedules and the chart do not
        // use a table the grid shows in part.
        table_ = std::move(table);
        MarkEnteredCell();
        AllowPrinting();
    });
    // document_ is null until FormCreate has made it. The title is refreshed because the fields
    // may now differ from the file.
    if (document_)
        document_->Refresh();
}

// The entered loan and rate have a fixed place in the grid, kLoanRow and kRateColumn, and the
// other rows and columns are steps around them. The whole row and column are coloured, so their
// crossing shows the entered payment.
void TfrmMain::MarkEnteredCell() {
    grdPayment->selectCell(kRateColumn, kLoanRow);
    grdPayment->setColumnColor(kRateColumn, kYellow);
    grdPayment->setRowColor(kLoanRow, kYellow);
}

void TfrmMain::TakeLastFromFields() {
    // By position: loan, rate, years. FormCreate and AppOnException use this so that what is saved
    // matches the fields after a failure.
    Last = {Real48::FromExtended(edtLoan->value()), Real48::FromExtended(edtInterest->value()),
            Real48::FromExtended(edtTerm->value())};
}

// These four controls change together. A new command that needs a table belongs both here and in
// DisallowPrinting.
void TfrmMain::AllowPrinting() {
    btnPrint->setEnabled(true);
    mnuFilePrint->setEnabled(true);
    mnuPopPrint->setEnabled(true);
    mnuPopSchedule->setEnabled(true);
}

void TfrmMain::DisallowPrinting() {
    btnPrint->setEnabled(false);
    mnuFilePrint->setEnabled(false);
    mnuPopPrint->setEnabled(false);
    mnuPopSchedule->setEnabled(false);
}

void TfrmMain::CleanGrid() {
    // Dropped before the cells are emptied, so the cell names stop quoting payments that are no
    // longer shown.
    table_.reset();
    // Only the window's creation writes the corner.
    cornerShown_ = false;
    grdPayment->setRowCount(kGridRows);
    // Clears the headings too, not only the payments; the next calculation writes the grid again.
    for (int column = 0; column < grdPayment->columnCount(); ++column)
        for (int row = 0; row < grdPayment->rowCount(); ++row)
            grdPayment->setCell(column, row, QString());
}

// Makes no table itself, so the print and schedule commands are disabled with the emptied grid.
// The focus moves last, when the fields hold the reset values, because leaving a field can start a
// calculation and must not repeat the one that failed.
void TfrmMain::Reset() {
    CleanGrid();
    edtLoan->setValue(kResetLoan);
    edtTerm->setValue(kDesignTerm);
    edtInterest->setValue(kDesignInterest);
    DisallowPrinting();
    edtLoan->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::AppOnException(const std::exception_ptr& error) {
    try {
        // Rethrown so that the catch clauses can choose by type; the general clause must stay
        // last.
        std::rethrow_exception(error);
    } catch (const EMathError&) {
        messages::ShowInformation(tr("Results of this calculation cannot be determined\n\r"
                                     "using the values you have entered.\n\r\n\r"
                                     "Please try again with different values."));
        Reset();
        // Has to follow Reset: Last may hold the values that failed, and they would come back at
        // the next start. After Reset the loan saved is 1,000,000.
        TakeLastFromFields();
        SaveIniValues();
    } catch (const EFileError& e) {
        // Names the file and what stopped the write.
        messages::ShowInformation(QString::fromUtf8(e.what()));
    } catch (...) {
        messages::ShowInformation(tr("An unidentified error has occurred."));
    }
}

void TfrmMain::SaveIniValues() {
    // Writes Last, not the fields, so whoever changes the fields without a calculation has to
    // bring Last up to date first, as AppOnException does.
    WriteSavedValues(iniFileName_, Last);
}

ChartSource TfrmMain::ChartData() const {
    // By position, with the rate before the years. table_ may be empty here, so the chart's source
    // has to be able to go without a table.
    return {table_, cornerShown_, edtLoan->value(), edtInterest->value(), edtTerm->value()};
}

void TfrmMain::SetReports(TfrmPreview* preview, TQRPaymentChart* chart) {
    frmPreview = preview;
    QRPaymentChart = chart;
}

void TfrmMain::EnsureReports() {
    // makeReports_ is emptied before it is called, so it runs once even if it throws or leads back
    // here. SetReports is how the preview and the chart arrive in this window.
    if ((!frmPreview || !QRPaymentChart) && makeReports_)
        std::exchange(makeReports_, {})();
}

void TfrmMain::btnPrintClick() {
    EnsureReports();
    // Still null when there was nothing to make the reports with; the command then does nothing.
    if (!QRPaymentChart)
        return;
    // Set anew at each preview, since the table or the fields may have changed since the last one.
    QRPaymentChart->SetSource(ChartData());
    MyPreview(QRPaymentChart->Rep, tr("Preparing Mortgage Payment Chart"));
}

void TfrmMain::MyPreview(TQuickReport& report, const QString& title) {
    // Needed here as well as in btnPrintClick, because the schedule and comparison windows come
    // straight to this method through their callbacks.
    EnsureReports();
    if (frmPreview)
        frmPreview->ShowReport(report, title);
}

void TfrmMain::mnuPopScheduleClick() {
    const QPoint cell = popupCell_;
    // A heading has no payment, so it falls back to the entered loan and rate: with one fixed
    // column and row, both (0, 3) and (3, 0) give (kRateColumn, kLoanRow), while (3, 2) is used as
    // it is.
    if (cell.x() >= grdPayment->fixedCols() && cell.y() >= grdPayment->fixedRows())
        ShowSchedule(cell.x(), cell.y());
    else
        ShowSchedule(kRateColumn, kLoanRow);
}

void TfrmMain::ShowSchedule(int column, int row) {
    // Only a table on show has cells to take a schedule from.
    if (mnuPopSchedule->isEnabled() && table_)
        errors::Guarded([&] {
            TfrmSchedule::Open(
                *table_, column, row, this,
                [this](TQuickReport& report, const QString& title) { MyPreview(report, title); });
        });
}

// Starts with an empty list of loans, unlike CompareWithEntered, which passes the one in the
// fields.
void TfrmMain::ShowCompare() {
    TfrmCompare::Open(
        {}, this, [this](TQuickReport& report, const QString& title) { MyPreview(report, title); });
}

void TfrmMain::CompareWithEntered() {
    TfrmCompare::Open(
        {TfrmCompare::TypedLoan(tr("Entered loan"), edtLoan->value(), edtTerm->value(),
                                edtInterest->value())},
        this, [this](TQuickReport& report, const QString& title) { MyPreview(report, title); });
}

void TfrmMain::ShowAfford() {
    TfrmAfford::Open(
        FieldInputs(),
        [this](Extended loan) {
            edtLoan->setValue(loan);
            // Called directly because the new loan does not come from leaving the field, which is
            // what otherwise starts the calculation.
            CalculatePaymentTable();
        },
        this);
}

#if QUORBEL_UPDATE_CHECK
void TfrmMain::ShowUpdate() {
    ShowModalFresh<TfrmUpdate>(this, WebFileInfo);
}
#endif

void TfrmMain::ShowAbout() {
    ShowModalFresh<TAboutBox>(this);
}
void TfrmMain::ShowDisclaimer() {
    ShowModalFresh<TfrmDisclaim>(this);
}
void TfrmMain::ExitApplication() {
    // Goes through closeEvent, so the user can still cancel at the question about a changed loan,
    // and the values are saved.
    close();
}

void TfrmMain::mnuHelpContentsClick() {
    help::Call(help::HELP_CONTENTS, 0);
}
void TfrmMain::mnuHelpSearchClick() {
    help::Call(help::HELP_PARTIALKEY, 0);
}
void TfrmMain::mnuHelpHowClick() {
    help::Call(help::HELP_HELPONHELP, 0);
}

// This and the handlers below rely on the hidden labels made in BuildToolbar, which hold the
// addresses; an address is changed there and not here.
void TfrmMain::mnuInternetWebHomeClick() {
    UrlCorvella->FollowLink();
}
void TfrmMain::mnuInternetFreewareClick() {
    UrlFreeware->FollowLink();
}
void TfrmMain::mnuInternetApplicationPageClick() {
    UrlApplication->FollowLink();
}
void TfrmMain::mnuInternetWebSuggestClick() {
    UrlSuggest->FollowLink();
}
void TfrmMain::mnuInternetEmailSuggestClick() {
    UrlEmailSuggest->FollowLink();
}
// Serves both the Internet and the Help menu.
void TfrmMain::mnuInternetEmailSupportClick() {
    UrlEmailSupport->FollowLink();
}

} // namespace quorbel
