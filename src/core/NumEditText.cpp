#include "NumEditText.h"

#include "Convert.h"
#include "Exceptions.h"
#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace quorbel {
namespace {

constexpr std::size_t kMaxMaskLength = 225;
constexpr std::size_t kMaxParsedLength = 80;
constexpr std::size_t kMaxMessageLength = 80;
// The most digits the mask formatter keeps; larger whole numbers go to the general form.
constexpr int kMaskPrecision = 18;
constexpr int kGeneralPrecision = 15;
// How far a scaled value may lie from a whole number through binary error alone: the
// values the program keeps are Real48s, good to one part in 2^40.
constexpr Extended kScalingError = 0x1p-39L;

std::size_t CharLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return std::min(length, text.size() - at);
}

// The first `count` characters of a UTF-8 text.
std::string_view FirstChars(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n)
        at += CharLength(text, at);
    return text.substr(0, at);
}

// The number of characters (code points) of a UTF-8 text.
std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharLength(text, at))
        ++count;
    return count;
}

bool Contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ---- mask formatting -------------------------------------------------------------

// The position of the next ";" outside quotes from `from` on, or npos.
std::size_t NextSectionEnd(std::string_view mask, std::size_t from) {
    char quote = 0;
    for (std::size_t i = from; i < mask.size(); ++i) {
        const char c = mask[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Splits at ";" outside quotes; at most three sections, a further ";" ends the third.
std::array<std::string_view, 3> SplitSections(std::string_view mask) {
    std::array<std::string_view, 3> sections{};
    std::size_t start = 0;
    for (std::string_view& section : sections) {
        const std::size_t end = NextSectionEnd(mask, start);
        if (end == std::string_view::npos) {
            section = mask.substr(start);
            break;
        }
        section = mask.substr(start, end - start);
        start = end + 1;
    }
    return sections;
}

struct MaskToken {
    enum class Kind { Literal, Digit, Decimal, Exponent };
    Kind kind;
    std::string text;        // literal text; the exponent letter
    bool fraction = false;   // a digit place after the decimal point
    bool signAlways = false; // "E+" rather than "E-"
    int exponentDigits = 0;
};

struct MaskLayout {
    std::vector<MaskToken> tokens;
    int intPlaces = 0;
    int fracPlaces = 0;
    int minInt = 0;  // integer digits always shown (from the first "0" on)
    int minFrac = 0; // fraction digits always shown (up to the last "0")
    bool grouping = false;
    bool scientific = false;
    bool hasDecimal = false;
};

MaskLayout ParseSection(std::string_view section) {
    MaskLayout layout;
    int firstIntZero = -1;
    std::size_t i = 0;
    while (i < section.size()) {
        const char c = section[i];
        if (c == '"' || c == '\'') {
            const std::size_t end = section.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? section.size() : end;
            layout.tokens.push_back(
                {MaskToken::Kind::Literal, std::string(section.substr(i + 1, stop - i - 1))});
            i = end == std::string_view::npos ? section.size() : end + 1;
        } else if (c == '0' || c == '#') {
            MaskToken token{MaskToken::Kind::Digit, {}};
            token.fraction = layout.hasDecimal;
            if (layout.hasDecimal) {
                ++layout.fracPlaces;
                if (c == '0')
                    layout.minFrac = layout.fracPlaces;
            } else {
                if (c == '0' && firstIntZero < 0)
                    firstIntZero = layout.intPlaces;
                ++layout.intPlaces;
            }
            layout.tokens.push_back(token);
            ++i;
        } else if (c == '.') {
            if (!layout.hasDecimal) {
                layout.hasDecimal = true;
                layout.tokens.push_back({MaskToken::Kind::Decimal, {}});
            }
            ++i;
        } else if (c == ',') {
            layout.grouping = true;
            ++i;
        } else if ((c == 'E' || c == 'e') && !layout.scientific && i + 1 < section.size() &&
                   (section[i + 1] == '+' || section[i + 1] == '-')) {
            MaskToken token{MaskToken::Kind::Exponent, std::string(1, c)};
            token.signAlways = section[i + 1] == '+';
            i += 2;
            while (i < section.size() && section[i] == '0') {
                ++token.exponentDigits;
                ++i;
            }
            layout.scientific = true;
            layout.tokens.push_back(token);
        } else {
            const std::size_t length = CharLength(section, i);
            layout.tokens.push_back(
                {MaskToken::Kind::Literal, std::string(section.substr(i, length))});
            i += length;
        }
    }
    if (firstIntZero >= 0)
        layout.minInt = layout.intPlaces - firstIntZero;
    return layout;
}

char DigitAt(const DecimalDigits& d, long long index) {
    if (index < 0 || index >= static_cast<long long>(d.digits.size()))
        return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

std::string RenderSection(const MaskLayout& layout, const DecimalDigits& d,
                          const RegionalSettings& regional) {
    // The integer digits, the fraction digits and the exponent to show.
    std::string intDigits;
    std::string fracDigits;
    int exponent = 0;
    long long firstFraction = 0; // index in d.digits of the first fraction digit
    if (layout.scientific) {
        if (!d.IsZero()) {
            exponent = d.exponent - layout.intPlaces;
            for (int i = 0; i < layout.intPlaces; ++i)
                intDigits += DigitAt(d, i);
        }
        firstFraction = layout.intPlaces;
    } else {
        for (int i = 0; i < d.exponent; ++i)
            intDigits += DigitAt(d, i);
        firstFraction = d.exponent;
    }
    if (static_cast<int>(intDigits.size()) < layout.minInt)
        intDigits.insert(0, static_cast<std::size_t>(layout.minInt) - intDigits.size(), '0');
    for (int j = 0; j < layout.fracPlaces; ++j)
        fracDigits += DigitAt(d, firstFraction + j);
    while (static_cast<int>(fracDigits.size()) > layout.minFrac && fracDigits.back() == '0')
        fracDigits.pop_back();

    std::string out;
    const auto length = static_cast<int>(intDigits.size());
    // Puts the integer digit at `place` (1 = units), with a group separator after it.
    auto putIntDigit = [&](int place) {
        out += intDigits[static_cast<std::size_t>(length - place)];
        if (layout.grouping && place > 1 && (place - 1) % 3 == 0)
            out += regional.thousandSeparator;
    };
    auto putAllIntDigits = [&](int lowestPlace) {
        for (int place = length; place >= lowestPlace; --place)
            putIntDigit(place);
    };

    int intSeen = 0;
    int fracSeen = 0;
    for (const MaskToken& token : layout.tokens) {
        switch (token.kind) {
        case MaskToken::Kind::Literal:
            out += token.text;
            break;
        case MaskToken::Kind::Digit:
            if (token.fraction) {
                if (fracSeen < static_cast<int>(fracDigits.size()))
                    out += fracDigits[static_cast<std::size_t>(fracSeen)];
                ++fracSeen;
            } else {
                const int place = layout.intPlaces - intSeen;
                if (intSeen == 0)
                    putAllIntDigits(place); // digits beyond the mask's places go first
                else if (place <= length)
                    putIntDigit(place);
                ++intSeen;
            }
            break;
        case MaskToken::Kind::Decimal:
            if (layout.intPlaces == 0)
                putAllIntDigits(1);
            if (!fracDigits.empty())
                out += regional.decimalSeparator;
            break;
        case MaskToken::Kind::Exponent: {
            out += token.text;
            if (exponent < 0)
                out += '-';
            else if (token.signAlways)
                out += '+';
            std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
            if (static_cast<int>(digits.size()) < token.exponentDigits)
                digits.insert(0, static_cast<std::size_t>(token.exponentDigits) - digits.size(),
                              '0');
            out += digits;
            break;
        }
        }
    }
    return out;
}

DecimalDigits RoundForSection(Extended x, const MaskLayout& layout) {
    if (layout.scientific)
        return RoundDecimal(x, std::clamp(layout.intPlaces + layout.fracPlaces, 1, kMaskPrecision));
    return RoundDecimal(x, kMaskPrecision, layout.fracPlaces);
}

// Toward zero; a value that falls just short of a whole number only through binary
// error (8.15 is held a hair below 8.15, so 1000 x 8.15 below 8150) is that number.
Extended TruncateScaled(Extended scaled) {
    const Extended nearest = std::nearbyint(scaled);
    if (std::fabs(scaled - nearest) <= std::fabs(scaled) * kScalingError)
        return nearest;
    return std::trunc(scaled);
}

} // namespace

CharSet DigitsAnd(std::initializer_list<std::string_view> extra) {
    CharSet set;
    for (char c = '0'; c <= '9'; ++c)
        set.emplace_back(1, c);
    for (std::string_view e : extra)
        if (!e.empty())
            set.emplace_back(e);
    return set;
}

std::string FilterNumberText(std::string_view text, const CharSet& allowed) {
    if (text.empty())
        return {};
    const bool negative = text.front() == '-' || text.back() == '-';
    // Longest first, so a separator of several characters wins over a shorter one.
    std::vector<std::string_view> byLength(allowed.begin(), allowed.end());
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    std::string kept = negative ? "-" : "";
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const auto match = std::find_if(byLength.begin(), byLength.end(), [&](std::string_view a) {
            return !a.empty() && rest.starts_with(a);
        });
        if (match != byLength.end()) {
            kept += *match;
            at += match->size();
        } else {
            at += CharLength(text, at);
        }
    }
    return kept;
}

Real48 PowerOfTen(int n) {
    return Real48::FromExtended(checked::Exp(checked::Mul(n, checked::Ln(10))));
}

std::string FormatFloat(Extended x, std::string_view mask, const RegionalSettings& regional) {
    if (CharCount(mask) >= kMaxMaskLength)
        throw EConvertError("Format string too long");
    const auto sections = SplitSections(mask);
    // An empty section stands for the first; only the first shows a "-" of its own.
    auto pick = [&](std::size_t index) {
        return sections[index].empty() ? std::size_t{0} : index;
    };
    std::size_t chosen = pick(x > 0 ? 0 : (x < 0 ? 1 : 2));
    bool zero = x == 0;
    MaskLayout layout = ParseSection(sections[chosen]);
    const DecimalDigits d = RoundForSection(x, layout);
    if (d.IsZero() && !zero) {
        zero = true;
        chosen = pick(2);
        layout = ParseSection(sections[chosen]);
    }
    if (sections[chosen].empty())
        return FormatGeneral(x, kGeneralPrecision, regional);
    if (!layout.scientific && d.exponent > kMaskPrecision)
        return FormatGeneral(x, kGeneralPrecision, regional);
    std::string text = RenderSection(layout, zero ? DecimalDigits{} : d, regional);
    if (!zero && x < 0 && chosen == 0)
        text.insert(0, "-");
    return text;
}

namespace numedit {

std::string FormatText(Extended value, const DisplayForm& form, const RegionalSettings& regional) {
    std::optional<Extended> p;
    try {
        p = PowerOfTen(form.decimals).ToExtended();
    } catch (const EOverflow&) {
        // Too many places to scale by: the value is shown unrounded.
    }
    Extended v = form.numericType == ntPercentage ? checked::Mul(value, 100) : value;
    if (p) {
        const Extended scaled = checked::Mul(*p, v);
        const Extended whole = form.useRounding ? std::nearbyint(scaled) : TruncateScaled(scaled);
        if (whole >= INT32_MIN && whole <= INT32_MAX)
            v = checked::Div(whole, *p);
    }
    if (!std::isfinite(v))
        throw EInvalidOp();
    switch (form.numericType) {
    case ntCurrency:
        return FormatCurrency(v, form.digits, form.decimals, regional);
    case ntPercentage:
        return FormatFixed(v, form.digits, form.decimals, regional) + "%";
    case ntGeneral:
        break;
    }
    return FormatFloat(v, form.positiveMask + ";" + form.negativeMask + ";" + form.zeroMask,
                       regional);
}

std::string UnformatText(std::string_view shown, Extended value, const RegionalSettings& regional) {
    std::string text =
        FilterNumberText(shown, DigitsAnd({regional.decimalSeparator, regional.thousandSeparator}));
    if (value < 0 && !text.starts_with('-'))
        text.insert(0, "-");
    return text;
}

KeyVerdict FilterKey(std::string_view text, std::string_view typed,
                     const RegionalSettings& regional) {
    if (typed.empty())
        return {};
    if (typed == regional.decimalSeparator) {
        if (Contains(text, typed))
            return {};
        return {true, true};
    }
    if (typed == "-") {
        if (Contains(text, typed))
            return {};
        return {true, true};
    }
    const bool digit = typed.size() == 1 && IsDigit(typed[0]);
    if (digit || typed == "\b" || typed == regional.thousandSeparator)
        return {true, false};
    return {};
}

Extended ParseText(std::string_view text, const RegionalSettings& regional) {
    const std::string filtered = FilterNumberText(text, DigitsAnd({regional.decimalSeparator}));
    const std::string_view s = FirstChars(filtered, kMaxParsedLength);
    if (s.empty())
        return 0;
    return StrToFloat(s, regional.decimalSeparator);
}

bool InRange(Extended x, Extended min, Extended max) {
    return x >= min && x <= max;
}

std::string RangeMessage(Extended min, Extended max, const RegionalSettings& regional) {
    const std::string message = "Value must be between " +
                                FormatGeneral(min, kGeneralPrecision, regional) + " and " +
                                FormatGeneral(max, kGeneralPrecision, regional);
    return std::string(FirstChars(message, kMaxMessageLength));
}

double RoundedValue(Extended value) {
    if (value > -1.7e308L && value < 1.7e308L)
        return static_cast<double>(std::nearbyint(value));
    return 0;
}

std::int16_t SmallIntValue(Extended value, bool useRounding) {
    if (value > -32768 && value < 32767)
        return static_cast<std::int16_t>(useRounding ? std::nearbyint(value) : std::trunc(value));
    return 0;
}

std::int32_t LongIntValue(Extended value, bool useRounding) {
    if (value > -2147483647.0L && value < 2147483647.0L)
        return static_cast<std::int32_t>(useRounding ? std::nearbyint(value) : std::trunc(value));
    return 0;
}

Real48 RealValue(Extended value) {
    if (value > -1.7e38L && value < 1.7e38L)
        return Real48::FromExtended(value);
    return {};
}

std::string PlainText(std::string_view shown, Extended value) {
    std::string text = FilterNumberText(shown, DigitsAnd({",", "."}));
    if (value < 0 && !text.starts_with('-'))
        text.insert(0, "-");
    return text;
}

} // namespace numedit
} // namespace quorbel
