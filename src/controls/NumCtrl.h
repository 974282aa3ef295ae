#pragma once
#include "Alignment.h"
#include "Extended.h"
#include "NumEditText.h"
#include "Real48.h"

#include <QColor>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace quorbel {

// A single-line edit box that draws its text right-aligned or centred while it does not
// have the focus; while editing, the box draws its text itself, left-aligned.
class TCustomStrEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TCustomStrEdit(QWidget* parent = nullptr);

    TAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TAlignment alignment);
    TAlignment savedAlignment() const { return savedAlignment_; }
    int textMargin() const { return textMargin_; }

    // The box's length limit for what the user enters, 0 for none. Unlike QLineEdit's
    // own limit it never cuts a text that is already there.
    int lengthLimit() const { return lengthLimit_; }
    void setLengthLimit(int limit) { lengthLimit_ = limit; }

    QColor color() const;
    void setColor(const QColor& color);

signals:
    void entered();
    void exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Focus moves between widgets; activating another window or opening a menu moves
    // nothing.
    static bool MovesFocus(Qt::FocusReason reason);
    // Replaces the whole text, whatever the length limit.
    void SetFieldText(const QString& text);
    void MeasureTextMargin();

private:
    class LengthLimiter;
    friend class LengthLimiter;

    TAlignment textAlignment_ = taLeftJustify;
    TAlignment savedAlignment_ = taLeftJustify;
    int textMargin_ = 0;
    int lengthLimit_ = 0;
    bool editingFace_ = false; // savedAlignment_ holds the resting alignment
    bool settingText_ = false;
    int previousLength_ = 0;
};

// The three display masks of a numeric field's general form.
class TMasks : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxMaskLength = 25;
    using MaskChangeEvent = std::function<void(TMasks*)>;

    TMasks() = default;

    QString positiveMask() const { return positiveMask_; }
    void setPositiveMask(const QString& mask) { SetMask(positiveMask_, mask); }
    QString negativeMask() const { return negativeMask_; }
    void setNegativeMask(const QString& mask) { SetMask(negativeMask_, mask); }
    QString zeroMask() const { return zeroMask_; }
    void setZeroMask(const QString& mask) { SetMask(zeroMask_, mask); }

    // Takes the three masks of another object, one by one.
    void Assign(const TMasks& other);

    void setOnMaskChange(MaskChangeEvent handler) { onMaskChange_ = std::move(handler); }

private:
    void SetMask(QString& stored, const QString& mask);

    QString positiveMask_ = QStringLiteral("#,##0");
    QString negativeMask_;
    QString zeroMask_;
    MaskChangeEvent onMaskChange_;
};

// The numeric entry field: keeps an extended Value, shows it formatted at rest and as a
// plain number while editing, lets through only keys that can make up a number, and
// parses and checks the text when the focus leaves; only then it emits exited().
class TCustomNumEdit : public TCustomStrEdit {
    Q_OBJECT

public:
    explicit TCustomNumEdit(QWidget* parent = nullptr);
    ~TCustomNumEdit() override;

    virtual void FormatText();
    virtual void UnformatText();
    double RoundedValue() const;
    std::int16_t SmallIntValue() const;
    std::int32_t LongIntValue() const;
    Real48 RealValue() const;
    QString PlainText() const;
    // Shows the range message and answers false when x lies outside Min..Max.
    virtual bool CheckRange(Extended x);
    // While editing: takes the text into Value and emits exited() as leaving would, but the
    // field keeps the focus and its text. False when the text is refused, after the message
    // leaving would give.
    bool TakeTypedValue();

    // Between the focus arriving and a departure that the range check let pass.
    bool isEditing() const { return editing_; }

    std::uint16_t decimals() const { return decimals_; }
    void setDecimals(std::uint16_t decimals);
    std::uint16_t digits() const { return digits_; }
    void setDigits(std::uint16_t digits);
    TMasks* Masks() const { return masks_.get(); }
    void setMasks(const TMasks* masks);
    Extended max() const { return max_; }
    void setMax(Extended max);
    Extended min() const { return min_; }
    void setMin(Extended min);
    TNumericType numericType() const { return numericType_; }
    void setNumericType(TNumericType type);
    bool useRounding() const { return useRounding_; }
    void setUseRounding(bool useRounding) { useRounding_ = useRounding; }
    Extended value() const { return value_; }
    void setValue(Extended value);
    bool validate() const { return validate_; }
    void setValidate(bool validate);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    numedit::DisplayForm Form() const;

    std::uint16_t decimals_ = 0;
    std::uint16_t digits_ = 0;
    std::unique_ptr<TMasks> masks_;
    Extended max_ = 0;
    Extended min_ = 0;
    TNumericType numericType_ = ntGeneral;
    bool useRounding_ = false;
    Extended value_ = 0;
    bool validate_ = false;
    bool editing_ = false;
};

// The numeric entry field the windows place.
class TNumEdit : public TCustomNumEdit {
    Q_OBJECT

public:
    using TCustomNumEdit::TCustomNumEdit;
};

} // namespace quorbel
