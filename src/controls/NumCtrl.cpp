/*
 * Edit boxes that show formatted text at rest and plain text while the user edits. Gaining the
 * focus replaces the formatted text with an editable number and puts the digit count in force as
 * length limit; each key then passes a filter before the box sees it. Losing the focus parses the
 * text, checks its range, stores the number and formats it again, and a refusal at either step
 * ends the sequence early. The base class swaps the alignment and emits entered() and exited(), so
 * the numeric class calls its focus handlers only when an editing really begins or ends.
 */
#include "NumCtrl.h"

#include "ErrorDispatch.h"
#include "Exceptions.h"
#include "Messages.h"
#include "RegionalState.h"
#include "TextConvert.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace quorbel {
namespace {

constexpr int kDefaultWidth = 85;

// The length limit the field being edited had before editing began; one field is
// edited at a time, so all fields share it.
int SavedMaxLength = 0;

// Keys the box handles as commands rather than as typed characters.
bool IsEditCommand(const QKeyEvent* event) {
    // The key handler asks this before it looks at the characters, because a shortcut such as
    // Ctrl+C carries a control character as its text and would otherwise be passed on to the
    // parent.
    for (const auto key : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
                           QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
        if (event->matches(key))
            return true;
    return false;
}

// A money field is typed and shown with the money's separators.
RegionalSettings FieldRegional(TNumericType type) {
    // Unformatting, key filtering and parsing all take their settings from here, so that a
    // separator let through as a key is also understood when the text is parsed.
    return type == ntCurrency ? Regional().ForMoney() : Regional();
}

} // namespace

// Keeps what the user enters within the length limit: an edit that makes the text
// longer than the limit loses the excess of what it inserted.
class TCustomStrEdit::LengthLimiter : public QValidator {
public:
    explicit LengthLimiter(TCustomStrEdit* owner) : QValidator(owner), owner_(owner) {}

    // The answer is Acceptable in every case; the work is done by changing input and pos, which
    // QLineEdit then adopts. The excess is cut just before the cursor, where the insertion ended.
    // With limit 5 and "1234" in the box, pasting "567" at the end gives length 7 and pos 7, so 2
    // characters go and "12345" remains. A text already over the limit may shrink freely but not
    // grow: from 8 to 9 characters, 1 is removed.
    State validate(QString& input, int& pos) const override {
        const int limit = owner_->lengthLimit_;
        const auto length = static_cast<int>(input.size());
        if (owner_->settingText_ || limit <= 0 || length <= limit ||
            length <= owner_->previousLength_)
            return Acceptable;
        const int excess = std::min(length - std::max(limit, owner_->previousLength_), pos);
        input.remove(pos - excess, excess);
        pos -= excess;
        return Acceptable;
    }

private:
    TCustomStrEdit* owner_;
};

// ---- TCustomStrEdit ---------------------------------------------------------------

TCustomStrEdit::TCustomStrEdit(QWidget* parent) : QLineEdit(parent) {
    // Typed text must pass the key handling, so no input method composes it.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(new LengthLimiter(this));
    // The signal comes after validation, so during validate() previousLength_ still holds the
    // length before the edit.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { previousLength_ = static_cast<int>(text.size()); });
    textAlignment_ = taLeftJustify;
    MeasureTextMargin();
}

void TCustomStrEdit::setTextAlignment(TAlignment alignment) {
    textAlignment_ = alignment;
    update();
}

QColor TCustomStrEdit::color() const {
    return palette().color(QPalette::Base);
}

void TCustomStrEdit::setColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

bool TCustomStrEdit::MovesFocus(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

// setText() runs the validator too; the flag makes it let the text through uncut, since a
// formatted number with its separators may be longer than the limit.
void TCustomStrEdit::SetFieldText(const QString& text) {
    settingText_ = true;
    setText(text);
    settingText_ = false;
}

void TCustomStrEdit::MeasureTextMargin() {
    const QFontMetrics system(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    const QFontMetrics own(font());
    // A quarter of the smaller font height: with heights 16 and 20 the margin is 4.
    textMargin_ = std::min(system.height(), own.height()) / 4;
}

void TCustomStrEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Both conditions are needed: a window activation that gives the box its first focus still has
    // to begin an editing.
    if (!MovesFocus(event->reason()) && editingFace_)
        return; // back from another window while editing
    // A mouse click places the cursor itself, and selecting everything would undo that.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    emit entered();
    // After an editing that ended without a resting face the saved alignment still
    // holds the resting one.
    if (!editingFace_) {
        savedAlignment_ = textAlignment_;
        editingFace_ = true;
    }
    setTextAlignment(taLeftJustify);
}

void TCustomStrEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!MovesFocus(event->reason()))
        return;
    // The resting face is back before the handlers of exited() run, also for the message
    // of one that fails.
    editingFace_ = false;
    setTextAlignment(savedAlignment_);
    emit exited();
}

void TCustomStrEdit::paintEvent(QPaintEvent* event) {
    // Only the left-aligned face shows cursor and selection, which QLineEdit paints; the other
    // alignments are drawn by hand below, without them.
    if (textAlignment_ == taLeftJustify) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const int frame =
        hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this) : 0;
    const QRect client = rect().adjusted(frame, frame, -frame, -frame);
    painter.fillRect(client, color());

    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text());
    const int margin = hasFrame() ? textMargin_ : 0;
    const int right = client.left() + client.width();
    // With client.left() 2, width 81, a text 40 wide and margin 4, right is 83: right-aligned text
    // starts at 39, centred text at 22.
    const int x = textAlignment_ == taRightJustify ? right - width - margin
                                                   : (client.left() + right - width) / 2;
    // A right-aligned text wider than the box starts left of it; the clip cuts off its beginning
    // and keeps the frame clear.
    painter.setClipRect(client);
    painter.drawText(QPoint(x, client.top() + margin + metrics.ascent()), text());
}

// ---- TMasks -----------------------------------------------------------------------

void TMasks::SetMask(QString& stored, const QString& mask) {
    QString kept;
    int count = 0;
    // Counts code points, not QChars: a surrogate pair is copied whole and counts once, so the cut
    // at kMaxMaskLength can't split a character.
    for (auto it = mask.cbegin(); it != mask.cend() && count < kMaxMaskLength; ++count) {
        const bool pair = it->isHighSurrogate() && it + 1 != mask.cend();
        kept += *it++;
        if (pair)
            kept += *it++;
    }
    // Compared after the cut, so a mask that differs only beyond the limit counts as unchanged and
    // the handler isn't called.
    if (kept == stored)
        return;
    stored = kept;
    if (onMaskChange_)
        onMaskChange_(this);
}

// Goes through the setters, so the handler runs once for each mask that really changes, up to
// three times.
void TMasks::Assign(const TMasks& other) {
    setPositiveMask(other.positiveMask_);
    setNegativeMask(other.negativeMask_);
    setZeroMask(other.zeroMask_);
}

// ---- TCustomNumEdit ---------------------------------------------------------------

TCustomNumEdit::TCustomNumEdit(QWidget* parent) : TCustomStrEdit(parent) {
    resize(kDefaultWidth, height());
    setTextAlignment(taRightJustify);
    numericType_ = ntCurrency;
    digits_ = 12;
    decimals_ = 2;
    max_ = 0;
    min_ = 0;
    value_ = 0;
    validate_ = false;
    // masks_ doesn't exist yet, which is why Form() tests it for null. The call is virtual, but
    // during construction it reaches this class's own version.
    FormatText();
    MeasureTextMargin();
    useRounding_ = true;
    masks_ = std::make_unique<TMasks>();
    masks_->setOnMaskChange([this](TMasks*) { FormatText(); });
}

TCustomNumEdit::~TCustomNumEdit() {
    masks_.reset();
}

numedit::DisplayForm TCustomNumEdit::Form() const {
    numedit::DisplayForm form;
    form.decimals = decimals_;
    form.digits = digits_;
    form.numericType = numericType_;
    form.useRounding = useRounding_;
    if (masks_) {
        form.positiveMask = masks_->positiveMask().toStdString();
        form.negativeMask = masks_->negativeMask().toStdString();
        form.zeroMask = masks_->zeroMask().toStdString();
    }
    return form;
}

void TCustomNumEdit::FormatText() {
    SetFieldText(FromUtf8(numedit::FormatText(value_, Form(), Regional())));
}

void TCustomNumEdit::UnformatText() {
    SetFieldText(
        FromUtf8(numedit::UnformatText(text().toStdString(), value_, FieldRegional(numericType_))));
}

double TCustomNumEdit::RoundedValue() const {
    return numedit::RoundedValue(value_);
}

std::int16_t TCustomNumEdit::SmallIntValue() const {
    return numedit::SmallIntValue(value_, useRounding_);
}

std::int32_t TCustomNumEdit::LongIntValue() const {
    return numedit::LongIntValue(value_, useRounding_);
}

Real48 TCustomNumEdit::RealValue() const {
    return numedit::RealValue(value_);
}

QString TCustomNumEdit::PlainText() const {
    return FromUtf8(numedit::PlainText(text().toStdString(), value_));
}

bool TCustomNumEdit::CheckRange(Extended x) {
    if (!validate_ || numedit::InRange(x, min_, max_))
        return true;
    messages::ShowInformation(FromUtf8(numedit::RangeMessage(min_, max_, Regional())));
    return false;
}

// Outside an editing there is nothing to take, and the answer is true. On success editing_ stays
// set and the text isn't formatted, so leaving the field later parses it again and emits exited()
// again.
bool TCustomNumEdit::TakeTypedValue() {
    if (!editing_)
        return true;
    Extended x = 0;
    try {
        x = numedit::ParseText(text().toStdString(), FieldRegional(numericType_));
    } catch (const EConvertError&) {
        errors::Dispatch(std::current_exception());
        return false;
    }
    if (!CheckRange(x)) {
        selectAll();
        return false;
    }
    // A percentage is typed in percent and stored as a fraction: 15 becomes 0.15.
    value_ = numericType_ == ntPercentage ? checked::Mul(x, 0.01L) : x;
    emit exited();
    return true;
}

void TCustomNumEdit::setDecimals(std::uint16_t decimals) {
    if (decimals == decimals_)
        return;
    decimals_ = decimals;
    FormatText();
}

void TCustomNumEdit::setDigits(std::uint16_t digits) {
    if (digits == digits_)
        return;
    digits_ = digits;
    FormatText();
}

// Copies the contents; the caller keeps its object, and masks_ with its change handler stays in
// place. Null and the field's own masks change nothing.
void TCustomNumEdit::setMasks(const TMasks* masks) {
    if (masks != nullptr && masks != masks_.get())
        masks_->Assign(*masks);
}

void TCustomNumEdit::setMax(Extended max) {
    if (max == max_)
        return;
    max_ = max;
    if (max_ < value_)
        value_ = max_;
}

void TCustomNumEdit::setMin(Extended min) {
    if (min == min_)
        return;
    min_ = min;
    if (min_ > value_)
        value_ = min_;
}

void TCustomNumEdit::setNumericType(TNumericType type) {
    if (type == numericType_)
        return;
    numericType_ = type;
    FormatText();
}

// A refused value leaves the old one and its text standing, after CheckRange() has shown its
// message.
void TCustomNumEdit::setValue(Extended value) {
    if (value == value_ || !CheckRange(value))
        return;
    value_ = value;
    FormatText();
}

void TCustomNumEdit::setValidate(bool validate) {
    if (validate == validate_)
        return;
    validate_ = validate;
    // A value that fails the test becomes min_, whichever side it failed on, and no message is
    // shown.
    if (validate_ && !numedit::InRange(value_, min_, max_)) {
        value_ = min_;
        FormatText();
    }
}

void TCustomNumEdit::focusInEvent(QFocusEvent* event) {
    if (editing_) {
        // Back after a failed range check, or back from another window.
        QLineEdit::focusInEvent(event);
        return;
    }
    // The plain text must be in place before the base handler selects it, as setting the text
    // afterwards would drop the selection. The old limit is saved before digits_ replaces it, and
    // editing_ is set before handlers of entered() run.
    UnformatText();
    SavedMaxLength = lengthLimit();
    setLengthLimit(digits_);
    editing_ = true;
    TCustomStrEdit::focusInEvent(event);
}

void TCustomNumEdit::focusOutEvent(QFocusEvent* event) {
    if (!editing_ || !MovesFocus(event->reason())) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    setLengthLimit(SavedMaxLength);
    Extended x = 0;
    try {
        x = numedit::ParseText(text().toStdString(), FieldRegional(numericType_));
    } catch (const EConvertError&) {
        // The typed text stays for the user to mend; the application's handler reports it.
        editing_ = false;
        // The base class handler is bypassed, so exited() isn't emitted and the box keeps its
        // left-aligned editing face. The next focus starts a new editing.
        QLineEdit::focusOutEvent(event);
        errors::Dispatch(std::current_exception());
        return;
    }
    // editing_ stays true here, so the returning focus takes the short branch in focusInEvent()
    // and the typed text survives. SavedMaxLength still holds the resting limit, and only the
    // editing limit is put back.
    if (!CheckRange(x)) {
        QLineEdit::focusOutEvent(event);
        setLengthLimit(digits_);
        selectAll();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    value_ = numericType_ == ntPercentage ? checked::Mul(x, 0.01L) : x;
    // Value, text and editing_ are settled before the base handler emits exited(), so its handlers
    // see the finished state.
    FormatText();
    editing_ = false;
    TCustomStrEdit::focusOutEvent(event);
}

void TCustomNumEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Cursor keys carry no text and go straight to the box. Delete is named because its text is a
    // control character, which the next test would turn away. Backspace passes that test and is
    // judged by the filter.
    if (typed.isEmpty() || event->key() == Qt::Key_Delete || IsEditCommand(event)) {
        TCustomStrEdit::keyPressEvent(event);
        return;
    }
    if (typed.size() == 1 && typed[0] != u'\b' && (typed[0] < u' ' || typed[0] == u'\x7f')) {
        // Enter, Escape and the like are not the box's; its parent may want them.
        event->ignore();
        return;
    }
    const auto verdict =
        numedit::FilterKey(text().toStdString(), typed.toStdString(), FieldRegional(numericType_));
    if (!verdict.accepted) {
        event->accept();
        return;
    }
    // An accepted key that must not use up a digit raises the limit by one, say from 12 to 13. A
    // limit of 0 means none, and adding to it would create a limit of one character.
    if (verdict.growsLimit && lengthLimit() > 0)
        setLengthLimit(lengthLimit() + 1);
    TCustomStrEdit::keyPressEvent(event);
}

} // namespace quorbel
