/*
 * Drives TNumEdit fields in a shown window with simulated keys, mouse clicks and focus changes,
 * and checks text, value, length limit and alignment after the steps. init builds a plain line
 * edit followed by the loan, term and interest fields, and records message requests instead of
 * opening boxes. Entering a field turns its resting text into an editable figure; leaving it
 * parses, checks and formats that figure again. Conversion and handler errors travel through the
 * errors handler to the RecordingApplication that main creates, and cleanup fails the test if
 * anything escaped into event delivery.
 */
#include "NumCtrl.h"

#include "ErrorDispatch.h"
#include "EuroSettings.h"
#include "Exceptions.h"
#include "Messages.h"
#include "RegionalState.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <vector>

using namespace quorbel;

namespace {

// Stands in for the program's application object: records the errors the fields hand to the
// application's handler, and anything that would escape a handler into Qt's event delivery.
class RecordingApplication : public QApplication {
public:
    RecordingApplication(int& argc, char** argv) : QApplication(argc, argv) {
        errors::SetHandler(
            [this](const std::exception_ptr& error) { errors.push_back(errors::Text(error)); });
    }
    // The handler captures this object, so it is removed before the vectors it writes to are
    // destroyed.
    ~RecordingApplication() override { errors::SetHandler({}); }

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            // Exceptions must not travel on through Qt's event loop, so the error is kept as text
            // here and cleanup reports it.
            escaped.push_back(errors::Text(std::current_exception()));
        }
        return false;
    }

    std::vector<QString> errors;
    std::vector<QString> escaped;
};

RecordingApplication* App() {
    // The cast holds because main constructs a RecordingApplication before any test runs.
    return static_cast<RecordingApplication*>(qApp);
}

// The three fields as the main window sets them up, properties in their stored order.
void ConfigureLoan(TNumEdit& e) {
    e.setDecimals(2);
    e.setDigits(12);
    e.Masks()->setPositiveMask("#,##0");
    e.setNumericType(ntCurrency);
    e.setUseRounding(true);
    // Value comes last, so its text is built with the properties above already in place: 100000
    // rests as "$100,000.00".
    e.setValue(100000);
}

void ConfigureTerm(TNumEdit& e) {
    e.setDecimals(0);
    e.setDigits(12);
    e.Masks()->setPositiveMask("#,##0");
    e.setNumericType(ntGeneral);
    e.setUseRounding(true);
    e.setValue(30);
}

void ConfigureInterest(TNumEdit& e) {
    e.setDecimals(3);
    e.setDigits(12);
    e.Masks()->setPositiveMask("#.##0");
    e.setNumericType(ntGeneral);
    // Without rounding, surplus digits are cut: 8.7559 shows as 8.755, where rounding would give
    // 8.756.
    e.setUseRounding(false);
    e.setValue(8.75L);
}

// Columns of the widget's image that hold text: darker than the white background.
std::pair<int, int> InkColumns(QWidget& w, int frame) {
    const QImage image = w.grab().toImage();
    int first = -1;
    int last = -1;
    for (int x = frame; x < image.width() - frame; ++x)
        for (int y = frame; y < image.height() - frame; ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                // The first inked column is kept while last moves on with each later one; one dark
                // pixel settles a column, hence the break.
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

class NumCtrlTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionDefaults();
    void mainWindowFieldsAtRest();
    void tabIntoAndOutOfLoan();
    void typedTextOnLeaving_data();
    void typedTextOnLeaving();
    void lengthLimitGrowsPerSeparatorAndMinus();
    void termRoundsOnlyTheShownText();
    void mouseEntryDoesNotSelect();
    void negativeValueShowsOneMinusWhenEntered();
    void failedRangeKeepsTheFocus();
    void failedRangeWithARealMessageBox();
    void rangeSetters();
    void percentageField();
    void pasteIsFilteredOnLeaving();
    void failedConversionReachesTheHandler();
    void failingExitHandlerStillRestsTheField();
    void sameValueLeavesEditedTextAlone();
    void masksReformat();
    void drawsRightAlignedAtRest();
    void decimalCommaSettings();
    void moneyHasSeparatorsOfItsOwn();

private:
    TNumEdit& Loan() { return *loan_; }
    // The key goes to whichever widget has the focus, so one must have it before this is called.
    void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void BackTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); }
    // Comes in by the Tab key from the line edit in front, because entry by Tab selects the text
    // while a mouse click does not. Tests that type straight after this rely on the first key
    // replacing the selection.
    void EnterLoan() {
        start_->setFocus();
        Tab();
        QVERIFY(loan_->hasFocus());
    }

    // Owns the widgets below through Qt's parent relation; the raw pointers are valid from init
    // until cleanup resets the window.
    std::unique_ptr<QWidget> window_;
    QLineEdit* start_ = nullptr;
    TNumEdit* loan_ = nullptr;
    TNumEdit* term_ = nullptr;
    TNumEdit* interest_ = nullptr;
    int loanExits_ = 0;
    int termExits_ = 0;
    std::vector<messages::Request> shown_;
};

void NumCtrlTest::init() {
    shown_.clear();
    App()->errors.clear();
    App()->escaped.clear();
    loanExits_ = termExits_ = 0;
    // Answers at once with Ok, so a failed range check opens no modal box that would block the
    // test.
    messages::SetHandler([this](const messages::Request& r) {
        shown_.push_back(r);
        return messages::Answer::Ok;
    });
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    // Qt's default tab order follows the order of construction, and the tests count on start,
    // loan, term, interest.
    start_ = new QLineEdit(window_.get());
    loan_ = new TNumEdit(window_.get());
    term_ = new TNumEdit(window_.get());
    interest_ = new TNumEdit(window_.get());
    for (QWidget* w : std::initializer_list<QWidget*>{start_, loan_, term_, interest_})
        layout->addWidget(w);
    ConfigureLoan(*loan_);
    ConfigureTerm(*term_);
    ConfigureInterest(*interest_);
    connect(loan_, &TNumEdit::exited, this, [this] { ++loanExits_; });
    connect(term_, &TNumEdit::exited, this, [this] { ++termExits_; });
    window_->show();
    window_->activateWindow();
    // Widgets get the keyboard focus only in an active window, so the focus is set after this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    start_->setFocus();
    QVERIFY(start_->hasFocus());
}

void NumCtrlTest::cleanup() {
    // Every error was handed to the application's handler where it arose.
    QCOMPARE(App()->escaped, std::vector<QString>{});
    window_.reset();
    messages::SetHandler({});
    // The regional settings are shared by the whole program; the tests that switch to euro
    // settings would otherwise change how the next init formats its fields.
    SetRegionalSettings(RegionalSettings::UnitedStates());
}

void NumCtrlTest::constructionDefaults() {
    TNumEdit e;
    QCOMPARE(e.width(), 85);
    QCOMPARE(e.textAlignment(), taRightJustify);
    QCOMPARE(e.numericType(), ntCurrency);
    QCOMPARE(e.digits(), std::uint16_t{12});
    QCOMPARE(e.decimals(), std::uint16_t{2});
    QVERIFY(e.useRounding());
    QVERIFY(!e.validate());
    QVERIFY(e.value() == 0 && e.min() == 0 && e.max() == 0);
    QCOMPARE(e.text(), QString("$0.00"));
    QCOMPARE(e.Masks()->positiveMask(), QString("#,##0"));
    QVERIFY(e.Masks()->negativeMask().isEmpty() && e.Masks()->zeroMask().isEmpty());
    QCOMPARE(e.lengthLimit(), 0);
    QVERIFY(e.textMargin() > 0);
}

void NumCtrlTest::mainWindowFieldsAtRest() {
    QCOMPARE(loan_->text(), QString("$100,000.00"));
    QCOMPARE(term_->text(), QString("30"));
    QCOMPARE(interest_->text(), QString("8.750"));
    for (TNumEdit* e : {loan_, term_, interest_}) {
        QCOMPARE(e->textAlignment(), taRightJustify);
        QVERIFY(!e->isEditing());
    }
    // 8.75 has an exact binary form, so comparing with == is sound here; the same goes for the
    // halves and quarters used below.
    QVERIFY(interest_->value() == 8.75L);
    interest_->setValue(8.7559L);
    QCOMPARE(interest_->text(), QString("8.755"));
    // With two decimals and rounding on, the half cent goes up: .125 shows as .13.
    loan_->setValue(30000000.125L);
    QCOMPARE(loan_->text(), QString("$30,000,000.13"));
}

void NumCtrlTest::tabIntoAndOutOfLoan() {
    EnterLoan();
    // Entry drops the currency sign but keeps the separators, selects the text, sets the length
    // limit from Digits and aligns left. The resting alignment is put aside so that leaving can
    // restore it.
    QCOMPARE(loan_->text(), QString("100,000.00"));
    QCOMPARE(loan_->selectedText(), loan_->text());
    QCOMPARE(loan_->lengthLimit(), 12);
    QCOMPARE(loan_->textAlignment(), taLeftJustify);
    QCOMPARE(loan_->savedAlignment(), taRightJustify);

    // The selected text is replaced by the first key, so the old figure need not be deleted.
    QTest::keyClicks(loan_, "250000.5");
    QCOMPARE(loan_->text(), QString("250000.5"));
    Tab();
    QVERIFY(term_->hasFocus());
    QVERIFY(loan_->value() == 250000.5L);
    QCOMPARE(loan_->text(), QString("$250,000.50"));
    QCOMPARE(loan_->textAlignment(), taRightJustify);
    // A limit of 0 belongs to the resting state, whose text may be longer than Digits.
    QCOMPARE(loan_->lengthLimit(), 0);
    QCOMPARE(loanExits_, 1);
    // The next field is now being edited, its text selected.
    QVERIFY(term_->isEditing());
    QCOMPARE(term_->selectedText(), QString("30"));
    QCOMPARE(termExits_, 0);
    BackTab();
    QVERIFY(loan_->hasFocus());
    QCOMPARE(termExits_, 1);
    QCOMPARE(loan_->text(), QString("250,000.50"));
}

void NumCtrlTest::typedTextOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    auto row = [](const char* name, const QString& typed, const QString& text, double value) {
        // The expected resting text comes from the formatter itself, with the default form
        // matching the loan field. It uses the settings in force when the rows are built, which
        // are the United States ones.
        QTest::newRow(name) << typed << text << value
                            << QString::fromStdString(
                                   numedit::FormatText(value, numedit::DisplayForm{}, Regional()));
    };
    row("plain", "250000.5", "250000.5", 250000.5);
    // A trailing minus still makes the figure negative when the field is left.
    row("minus after the digits", "12-", "12-", -12);
    // A minus between digits is accepted while typing but dropped on leaving, so "1-2" reads as
    // 12.
    row("minus inside", "1-2", "1-2", 12);
    // Here the surplus key is refused at once, so the field's own text already lacks the second
    // point.
    row("second point", "1..5", "1.5", 1.5);
    row("second minus", "-1-", "-1", -1);
    row("letters and blanks", "12a b3", "123", 123);
    row("thousands separator", "1,234", "1,234", 1234);
    // The check sees the selected text too, which already holds a point.
    row("point over the selection", ".", "100,000.00", 100000);
    // Backspace first clears the selection and its point, so the new point is accepted; a lone
    // point then reads as 0.
    row("point alone", "\b.", ".", 0);
    row("cleared", "\b", "", 0);
    // Digits is 12, so the last three of the fifteen keys have no effect.
    row("beyond the limit", "123456789012345", "123456789012", 123456789012.0);
}

void NumCtrlTest::typedTextOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, shown);
    EnterLoan();
    QTest::keyClicks(loan_, typed);
    QCOMPARE(loan_->text(), text);
    Tab();
    QVERIFY(App()->errors.empty());
    // The test table holds doubles, so the field's long double is narrowed before comparing.
    QCOMPARE(static_cast<double>(loan_->value()), value);
    QCOMPARE(loan_->text(), shown);
    QCOMPARE(loanExits_, 1);
}

void NumCtrlTest::lengthLimitGrowsPerSeparatorAndMinus() {
    EnterLoan();
    QTest::keyClicks(loan_, "1.");
    // The limit starts at Digits, 12, and an accepted decimal separator adds one place, so it does
    // not use up room for a digit.
    QCOMPARE(loan_->lengthLimit(), 13);
    QTest::keyClick(loan_, Qt::Key_Backspace);
    QCOMPARE(loan_->text(), QString("1"));
    QCOMPARE(loan_->lengthLimit(), 13); // not undone by deleting
    // Minus and point are both accepted again, since the text is just "1": 13 + 2 = 15.
    QTest::keyClicks(loan_, "-.");
    QCOMPARE(loan_->lengthLimit(), 15);
    // Both signs are already in the text, so the keys are refused and the limit stays; only the 7
    // is added.
    QTest::keyClicks(loan_, "-.7");
    QCOMPARE(loan_->lengthLimit(), 15);
    QCOMPARE(loan_->text(), QString("1-.7"));
    Tab();
    QCOMPARE(loan_->lengthLimit(), 0);
    // The inner minus of "1-.7" is dropped on leaving, which leaves 1.7.
    QVERIFY(loan_->value() == 1.7L);
}

void NumCtrlTest::termRoundsOnlyTheShownText() {
    term_->setFocus();
    QTest::keyClick(term_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(term_, "30.5");
    Tab();
    // The value keeps the typed half although Decimals is 0 and the text shows 30.
    QVERIFY(term_->value() == 30.5L);
    QCOMPARE(term_->text(), QString("30"));
    BackTab();
    QCOMPARE(term_->text(), QString("30"));
    Tab();
    // Editing starts from the shown text, so passing through the field without typing parses "30"
    // and loses the half.
    QVERIFY(term_->value() == 30);
    QCOMPARE(termExits_, 2);
}

void NumCtrlTest::mouseEntryDoesNotSelect() {
    QTest::mouseClick(loan_, Qt::LeftButton);
    QVERIFY(loan_->hasFocus());
    QCOMPARE(loan_->text(), QString("100,000.00"));
    // Without a selection, typed keys are inserted at the cursor instead of replacing the figure.
    QVERIFY(!loan_->hasSelectedText());
    QCOMPARE(loan_->textAlignment(), taLeftJustify);
}

void NumCtrlTest::negativeValueShowsOneMinusWhenEntered() {
    loan_->setValue(-1234);
    // At rest a negative amount of money stands in parentheses; a general number takes a minus.
    // Entry turns the parentheses into one minus, so leaving unchanged reads -1234 again.
    QCOMPARE(loan_->text(), QString("($1,234.00)"));
    term_->setValue(-5);
    QCOMPARE(term_->text(), QString("-5"));
    EnterLoan();
    QCOMPARE(loan_->text(), QString("-1,234.00"));
    Tab();
    QCOMPARE(term_->text(), QString("-5"));
    QVERIFY(loan_->value() == -1234);
}

void NumCtrlTest::failedRangeKeepsTheFocus() {
    term_->setMin(1);
    term_->setMax(999);
    term_->setValidate(true);
    QVERIFY(term_->value() == 30);
    term_->setFocus(Qt::TabFocusReason);
    // Replaces the selected 30 with 0, one below Min, so leaving must fail.
    QTest::keyClicks(term_, "0");
    Tab();
    QCOMPARE(shown_.size(), std::size_t{1});
    QCOMPARE(shown_[0].text, QString("Value must be between 1 and 999"));
    QCOMPARE(shown_[0].caption, QString("Information"));
    QVERIFY(shown_[0].icon == messages::Icon::Information);
    QVERIFY(shown_[0].buttons == messages::Buttons::Ok);

    // The focus may come back through a later event, so this keeps events running until it does.
    QTRY_VERIFY(term_->hasFocus());
    QVERIFY(term_->isEditing());
    QCOMPARE(term_->text(), QString("0"));
    QCOMPARE(term_->selectedText(), QString("0"));
    QCOMPARE(term_->lengthLimit(), 12);
    // The refused figure stays in the text for correction, while the value remains the last one
    // accepted and exited is not emitted.
    QVERIFY(term_->value() == 30);
    QCOMPARE(termExits_, 0);
    // The field that the focus was about to reach was never entered.
    QVERIFY(!interest_->isEditing());
    QCOMPARE(interest_->text(), QString("8.750"));

    // The refused 0 is selected again, so this key replaces it rather than making "07".
    QTest::keyClicks(term_, "7");
    Tab();
    QVERIFY(interest_->hasFocus());
    QVERIFY(term_->value() == 7);
    QCOMPARE(term_->text(), QString("7"));
    QCOMPARE(term_->textAlignment(), taRightJustify);
    QCOMPARE(term_->lengthLimit(), 0);
    QCOMPARE(termExits_, 1);

    // With Min and Max both 0 only 0 passes.
    shown_.clear();
    // Min goes down first: the value 7 lies above 0 and is left alone until Max is lowered.
    term_->setMin(0);
    term_->setMax(0);
    QVERIFY(term_->value() == 0); // Max below the value pulled it down
    QCOMPARE(term_->text(), QString("7"));
    BackTab();
    QTest::keyClicks(term_, "5");
    Tab();
    QCOMPARE(shown_.size(), std::size_t{1});
    QCOMPARE(shown_[0].text, QString("Value must be between 0 and 0"));
    QTRY_VERIFY(term_->hasFocus());
}

void NumCtrlTest::failedRangeWithARealMessageBox() {
    // Removing the handler lets messages open an actual QMessageBox, which takes the activation
    // away from the window.
    messages::SetHandler({});
    term_->setMax(999);
    term_->setMin(1);
    term_->setValidate(true);
    term_->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(term_, "0");
    QString shownText;
    // Queued before Tab, because Tab does not return until the box has been closed.
    QTimer::singleShot(0, this, [&shownText] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            box->accept();
        }
    });
    Tab();
    QCOMPARE(shownText, QString("Value must be between 1 and 999"));
    // The window system gives the activation back once the box has gone.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_VERIFY(term_->hasFocus());
    QCOMPARE(term_->selectedText(), QString("0"));
    QVERIFY(!interest_->isEditing());
    QCOMPARE(termExits_, 0);
}

void NumCtrlTest::rangeSetters() {
    // Lowering Max below the value clamps it at once, even with validation off, but leaves the
    // text alone.
    term_->setMax(20);
    QVERIFY(term_->value() == 20);
    QCOMPARE(term_->text(), QString("30")); // not reformatted
    term_->setMax(999);
    term_->setValue(40);
    // Turning validation on with Value within range keeps it.
    term_->setMin(1);
    term_->setValidate(true);
    QVERIFY(term_->value() == 40);
    // With validation on, a value out of range is refused with one message; it is not clamped to
    // 999.
    term_->setValue(1000);
    QCOMPARE(shown_.size(), std::size_t{1});
    QCOMPARE(shown_[0].text, QString("Value must be between 1 and 999"));
    QVERIFY(term_->value() == 40);
    QCOMPARE(term_->text(), QString("40"));

    // Validation turned on while Value lies above Max: Value becomes Min.
    interest_->setMin(1);
    interest_->setMax(5);
    QVERIFY(interest_->value() == 5);
    interest_->setValue(8.75L); // validation off: any value
    QVERIFY(interest_->value() == 8.75L);
    interest_->setValidate(true);
    QVERIFY(interest_->value() == 1);
    QCOMPARE(interest_->text(), QString("1.000"));

    // Min above Value moves Value up; the text follows only at the next formatting.
    loan_->setMin(200000);
    QVERIFY(loan_->value() == 200000);
    QCOMPARE(loan_->text(), QString("$100,000.00"));
}

void NumCtrlTest::percentageField() {
    interest_->setNumericType(ntPercentage);
    // The value is a fraction and the text its hundredfold: 0.0875 shows as 8.750%.
    interest_->setValue(0.0875L);
    QCOMPARE(interest_->text(), QString("8.750%"));
    interest_->setMax(10);
    interest_->setMin(1); // pulls Value up to 1
    interest_->setValidate(true);
    QVERIFY(interest_->value() == 1);
    // Setting Value checks the fraction itself: 0.0875 lies below 1.
    interest_->setValue(0.0875L);
    QCOMPARE(shown_.size(), std::size_t{1});
    QVERIFY(interest_->value() == 1);

    // Leaving the field checks the typed figure, 8.75, which lies within 1..10.
    term_->setFocus();
    Tab();
    QVERIFY(interest_->hasFocus());
    // The value is 1 here, yet the text was left at "8.750%" when Min pulled the value up. Entry
    // edits that text, so the figure is 8.750 and not 100.000.
    QCOMPARE(interest_->text(), QString("8.750"));
    Tab();
    QCOMPARE(shown_.size(), std::size_t{1});
    // The typed 8.75 passes the range check first and is scaled afterwards, so the stored 0.0875
    // may lie below Min. The product is compared because the literal 0.0875L might differ from it
    // in the last bit.
    QVERIFY(interest_->value() == 8.75L * 0.01L);
    QCOMPARE(interest_->text(), QString("8.750%"));
}

void NumCtrlTest::pasteIsFilteredOnLeaving() {
    EnterLoan();
    QApplication::clipboard()->setText("$1,234.5 x");
    QTest::keyClick(loan_, Qt::Key_V, Qt::ControlModifier);
    // A paste skips the checks made on typed keys; the sign, the blank and the letter go when the
    // field is left.
    QCOMPARE(loan_->text(), QString("$1,234.5 x"));
    Tab();
    QVERIFY(App()->errors.empty());
    QVERIFY(loan_->value() == 1234.5L);
    QCOMPARE(loan_->text(), QString("$1,234.50"));

    // Within the length limit only.
    BackTab();
    QApplication::clipboard()->setText("12345678901234567890");
    loan_->paste();
    QCOMPARE(loan_->text(), QString("123456789012"));
}

void NumCtrlTest::failedConversionReachesTheHandler() {
    EnterLoan();
    // The key check would refuse a second point, so a paste is needed to get this text into the
    // field.
    QApplication::clipboard()->setText("1.2.3");
    loan_->paste();
    Tab();
    QCOMPARE(App()->errors.size(), std::size_t{1});
    QCOMPARE(App()->errors[0], QString("'1.2.3' is not a valid floating point value"));
    // After a failed conversion the focus moves on but exited is not emitted. Value and text stay
    // as they were and the limit is cleared, while the alignment remains that of editing.
    QCOMPARE(loanExits_, 0);
    QVERIFY(loan_->value() == 100000);
    QCOMPARE(loan_->text(), QString("1.2.3"));
    QCOMPARE(loan_->lengthLimit(), 0);
    QCOMPARE(loan_->textAlignment(), taLeftJustify);

    // Back to mend it: the resting alignment was kept.
    BackTab();
    QVERIFY(loan_->hasFocus());
    QCOMPARE(loan_->lengthLimit(), 12);
    // A minus alone passes the key check but is no number, unlike a lone point, which reads as 0.
    QTest::keyClicks(loan_, "-");
    QCOMPARE(loan_->text(), QString("-"));
    Tab();
    QCOMPARE(App()->errors.size(), std::size_t{2});
    QCOMPARE(App()->errors[1], QString("'-' is not a valid floating point value"));
    BackTab();
    QTest::keyClicks(loan_, "4");
    Tab();
    QCOMPARE(App()->errors.size(), std::size_t{2});
    QVERIFY(loan_->value() == 4);
    QCOMPARE(loan_->text(), QString("$4.00"));
    // The right alignment has survived two failed exits, so a second entry does not save the left
    // alignment of editing over it.
    QCOMPARE(loan_->textAlignment(), taRightJustify);
    QCOMPARE(loanExits_, 1);
}

void NumCtrlTest::failingExitHandlerStillRestsTheField() {
    // The field shows its resting face while the handler's error is reported.
    TAlignment whileReported = taLeftJustify;
    connect(loan_, &TNumEdit::exited, this, [&] {
        // Guarded hands the exception to the errors handler inside the slot, so it does not pass
        // through the signal's emitter.
        errors::Guarded([&] {
            whileReported = loan_->textAlignment();
            throw EZeroDivide();
        });
    });
    EnterLoan();
    QTest::keyClicks(loan_, "5");
    Tab();
    QCOMPARE(App()->errors.size(), std::size_t{1});
    QCOMPARE(App()->errors[0], QString("Floating point division by zero"));
    QCOMPARE(whileReported, taRightJustify);
    QVERIFY(loan_->value() == 5);
    QCOMPARE(loan_->text(), QString("$5.00"));
    QCOMPARE(loan_->textAlignment(), taRightJustify);
    QVERIFY(!loan_->isEditing());
}

void NumCtrlTest::sameValueLeavesEditedTextAlone() {
    EnterLoan();
    QTest::keyClicks(loan_, "77");
    // Equal to the current value, because typed text does not reach the value until the field is
    // left; the call therefore changes nothing.
    loan_->setValue(100000);
    QCOMPARE(loan_->text(), QString("77"));
    // A different value replaces the typed text with the resting form, even in the middle of
    // editing.
    loan_->setValue(5);
    QCOMPARE(loan_->text(), QString("$5.00"));
}

void NumCtrlTest::masksReformat() {
    term_->setValue(-1234);
    // Changing a mask formats the text again without a new value being set.
    term_->Masks()->setNegativeMask("(#,##0)");
    QCOMPARE(term_->text(), QString("(1,234)"));
    term_->Masks()->setZeroMask("\"none\"");
    // With Decimals 0 the figure shown would be 0, so the zero mask applies although the value is
    // 0.4.
    term_->setValue(0.4L);
    QCOMPARE(term_->text(), QString("none"));
    term_->Masks()->setPositiveMask("0000000000000000000000000000000");
    // Longer masks are cut to 25 characters.
    QCOMPARE(term_->Masks()->positiveMask().size(), 25);
    TMasks other;
    other.setPositiveMask("0.0");
    term_->setMasks(&other);
    QCOMPARE(term_->Masks()->positiveMask(), QString("0.0"));
    // The field takes over the mask texts and keeps its own TMasks object, so the local one may go
    // out of scope.
    QVERIFY(term_->Masks() != &other);
}

void NumCtrlTest::drawsRightAlignedAtRest() {
    TNumEdit field;
    field.setColor(Qt::white);
    field.setValue(5);
    field.resize(200, 30);
    // grab renders the field without showing it. The frame of 3 leaves columns 3 to 196 of the 200
    // to be searched.
    const auto [first, last] = InkColumns(field, 3);
    QVERIFY(first > 100);
    // The text must end within a few pixels of the right margin without running into it.
    QVERIFY(last > 200 - 3 - field.textMargin() - 4);
    QVERIFY(last < 200 - field.textMargin());
    field.setTextAlignment(taCenter);
    const auto [cFirst, cLast] = InkColumns(field, 3);
    // The middle of the text may lie up to 5 pixels from the field's centre at 100.
    QVERIFY(qAbs((cFirst + cLast) / 2 - 100) < 6);
    field.setTextAlignment(taLeftJustify);
    const auto [lFirst, lLast] = InkColumns(field, 3);
    QVERIFY(lLast < 100);
    Q_UNUSED(lFirst);
    Q_UNUSED(cFirst);
}

void NumCtrlTest::decimalCommaSettings() {
    SetRegionalSettings(EuroSettings());
    loan_->setValue(1234.5L);
    QCOMPARE(loan_->text(), QString::fromUtf8("1.234,50 \xE2\x82\xAC"));
    EnterLoan();
    QCOMPARE(loan_->text(), QString("1.234,50"));
    // The point groups thousands here and the comma is the decimal separator, so the second comma
    // is refused.
    QTest::keyClicks(loan_, "2.500,7,5");
    QCOMPARE(loan_->text(), QString("2.500,75"));
    // Only the decimal comma raised the limit from 12; the thousands point did not.
    QCOMPARE(loan_->lengthLimit(), 13);
    Tab();
    QVERIFY(loan_->value() == 2500.75L);
    QCOMPARE(loan_->text(), QString::fromUtf8("2.500,75 \xE2\x82\xAC"));
}

// Money typed and shown with the money's separators, the other fields with the numbers'.
void NumCtrlTest::moneyHasSeparatorsOfItsOwn() {
    RegionalSettings mixed = EuroSettings();
    // Changes the separators of plain numbers alone; those for money keep their euro form, so the
    // two kinds of field differ.
    mixed.thousandSeparator = ",";
    mixed.decimalSeparator = ".";
    SetRegionalSettings(mixed);
    loan_->setValue(1234.5L);
    QCOMPARE(loan_->text(), QString::fromUtf8("1.234,50 \xE2\x82\xAC"));
    EnterLoan();
    QCOMPARE(loan_->text(), QString("1.234,50"));
    loan_->selectAll();
    QTest::keyClicks(loan_, "2.500,7,5");
    QCOMPARE(loan_->text(), QString("2.500,75"));
    Tab();
    QVERIFY(loan_->value() == 2500.75L);
    QTest::keyClicks(term_, "30");
    Tab();
    QVERIFY(interest_->hasFocus());
    interest_->selectAll();
    // For a plain number the point is now the decimal separator, so here the second point is
    // refused, as the second comma was in the loan field.
    QTest::keyClicks(interest_, "8.7.5");
    QCOMPARE(interest_->text(), QString("8.75"));
    Tab();
    QVERIFY(interest_->value() == 8.75L);
}

int main(int argc, char** argv) {
    // Must exist before any widget is created, and App() relies on its being of this type.
    RecordingApplication app(argc, argv);
    NumCtrlTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NumCtrl_test.moc"
