#pragma once
#include "Extended.h"
#include "Real48.h"
#include "Regional.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text logic of the numeric entry field, free of any window toolkit.
namespace quorbel {

// A set of characters; each entry is one character as UTF-8 text, or a regional
// separator of several characters that counts as one.
using CharSet = std::vector<std::string>;

// The digits "0" to "9" and the given extra characters.
CharSet DigitsAnd(std::initializer_list<std::string_view> extra);

// The characters of `text` that belong to `allowed`, in order; a "-" as the first or the
// last character of `text` puts one "-" in front of the result.
std::string FilterNumberText(std::string_view text, const CharSet& allowed);

// 10^n as exp(n ln 10) rounded to Real48; raises EOverflow beyond the Real48 range.
Real48 PowerOfTen(int n);

enum TNumericType : std::uint8_t { ntGeneral = 0, ntCurrency = 1, ntPercentage = 2 };

namespace numedit {

// What the field's display depends on besides its value.
struct DisplayForm {
    std::uint16_t decimals = 2;
    std::uint16_t digits = 12;
    TNumericType numericType = ntCurrency;
    bool useRounding = true;
    std::string positiveMask = "#,##0";
    std::string negativeMask;
    std::string zeroMask;
};

// The text shown at rest: rounded (ties to even) or truncated to `decimals` places,
// then in the general (masks), currency or percentage form. Math errors of the
// scaling raise EMathError.
std::string FormatText(Extended value, const DisplayForm& form, const RegionalSettings& regional);

// The plain form shown while editing: digits and the regional separators of the shown
// text, with a "-" in front for a negative value.
std::string UnformatText(std::string_view shown, Extended value, const RegionalSettings& regional);

// Whether a typed character reaches the text, and whether the length limit grows by
// one for it. `typed` is one character as UTF-8; backspace is "\b".
struct KeyVerdict {
    bool accepted = false;
    bool growsLimit = false;
    friend bool operator==(const KeyVerdict&, const KeyVerdict&) = default;
};
KeyVerdict FilterKey(std::string_view text, std::string_view typed,
                     const RegionalSettings& regional);

// The number the edited text stands for: digits and the regional decimal separator
// only, at most 80 characters, empty meaning 0. Raises EConvertError
// "'<filtered text>' is not a valid floating point value".
Extended ParseText(std::string_view text, const RegionalSettings& regional);

// Whether x lies within min..max (bounds included).
bool InRange(Extended x, Extended min, Extended max);

// "Value must be between <min> and <max>", cut to 80 characters.
std::string RangeMessage(Extended min, Extended max, const RegionalSettings& regional);

// Typed read-outs of a value; each gives 0 outside its (exclusive) range.
double RoundedValue(Extended value);
std::int16_t SmallIntValue(Extended value, bool useRounding);
std::int32_t LongIntValue(Extended value, bool useRounding);
Real48 RealValue(Extended value);
// Digits, "," and "." of the shown text, with one leading "-" for a negative value.
std::string PlainText(std::string_view shown, Extended value);

} // namespace numedit
} // namespace quorbel
