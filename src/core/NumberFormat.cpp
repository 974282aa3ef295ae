/*
 * Rounds extended-precision numbers to decimal digits and lays them out as general, currency,
 * percentage, fixed or masked text. The formatters take their digits from Round, which first tries
 * exact 128-bit integer arithmetic in RoundFast and falls back to RoundExact, which rounds a full
 * decimal expansion as text. Digits travel as 0.d1d2... x 10^exponent without trailing zeros, so
 * the layout code puts the zeros back. FormatFloat picks a section of its mask by sign, parses it,
 * rounds to its places and renders it, and may switch section when the rounding gives zero.
 */
#include "NumberFormat.h"

#include "Exceptions.h"
#include "Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace quorbel {
namespace {

using text::CharCount;
using text::CharLength;
using text::FirstChars;
using text::IsDigit;

__extension__ typedef unsigned __int128 u128;

constexpr int kSignificandBits = 64;
constexpr int kExtendedBias = 16383;
// 19 kept digits give at most 10^19 after rounding up, which still fits 64 bits.
constexpr int kFastMaxPrecision = 19;

constexpr std::array<std::uint64_t, 28> MakePowersOfFive() {
    std::array<std::uint64_t, 28> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 5;
    return p;
}
constexpr auto kPow5 = MakePowersOfFive(); // 5^27 < 2^63

constexpr std::array<std::uint64_t, 20> MakePowersOfTen() {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr auto kPow10 = MakePowersOfTen(); // up to 10^19

// |x| = significand x 2^binaryExponent.
struct Binary {
    std::uint64_t significand;
    int binaryExponent;
};

Binary ToBinary(Extended ax) {
    const ExtendedParts p = Decompose(ax);
    const int exponent = p.exponent == 0 ? 1 : p.exponent; // denormals
    // The significand is read as a whole number, so its 63 bits below the top one come off the
    // exponent too: 1.0 is 2^63 x 2^-63.
    return {p.significand, exponent - kExtendedBias - (kSignificandBits - 1)};
}

// floor(|x| / 10^q) and whether the remainder is at least half of 10^q, exactly; empty
// when the operands leave the 128-bit range.
struct Quotient {
    u128 floor;
    bool roundUp;
};

std::optional<Quotient> Divide(const Binary& b, int q) {
    const u128 m = b.significand;
    if (q <= 0) {
        if (-q >= static_cast<int>(kPow10.size()) || b.binaryExponent >= 0)
            return std::nullopt;
        // Both factors are below 2^64, so the product cannot overflow 128 bits. Dividing by the
        // power of two is then a plain shift.
        const u128 n = m * kPow10[static_cast<std::size_t>(-q)];
        const int shift = -b.binaryExponent;
        if (shift >= 127)
            return std::nullopt;
        const u128 rest = n & ((u128{1} << shift) - 1);
        // The top bit of the remainder is the half. For 2.5 with q = 0 the shift is 62, the floor
        // is 2 and the rest is 2^61, so roundUp is true.
        return Quotient{n >> shift, ((rest >> (shift - 1)) & 1u) != 0};
    }
    if (q >= static_cast<int>(kPow5.size()))
        return std::nullopt;
    // |x| / 10^q = m x 2^(e - q) / 5^q
    const u128 five = kPow5[static_cast<std::size_t>(q)];
    const int t = b.binaryExponent - q;
    if (t >= 0) {
        // m is below 2^64, so a shift of at most 63 keeps n below 2^127.
        if (t > 63)
            return std::nullopt;
        const u128 n = m << t;
        return Quotient{n / five, 2 * (n % five) >= five};
    }
    // 5^q is below 2^63, so with a shift of at most 64 the divisor stays below 2^127 and doubling
    // the remainder below cannot overflow.
    if (-t > 64)
        return std::nullopt;
    const u128 d = five << (-t);
    return Quotient{m / d, 2 * (m % d) >= d};
}

// 10^0 .. 10^27, each exact in extended precision (5^27 < 2^64).
const std::array<Extended, 28> kExactPowersOfTen = [] {
    std::array<Extended, 28> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// Whether |x| >= 10^k, exactly; empty outside the fast range.
std::optional<bool> AtLeastPowerOfTen(Extended ax, const Binary& b, int k) {
    if (k >= 0) {
        if (k >= static_cast<int>(kExactPowersOfTen.size()))
            return std::nullopt;
        return ax >= kExactPowersOfTen[static_cast<std::size_t>(k)];
    }
    if (-k >= static_cast<int>(kPow10.size()))
        return std::nullopt;
    // A nonzero significand with no negative exponent is at least 1, which is above any negative
    // power of ten.
    if (b.binaryExponent >= 0)
        return true;
    const int shift = -b.binaryExponent;
    // The product below is under 2^128, so such a shift would leave nothing; shifting by the full
    // width is also undefined.
    if (shift >= 128)
        return false;
    const u128 n = u128{b.significand} * kPow10[static_cast<std::size_t>(-k)];
    // |x| >= 10^k is the same as |x| x 10^-k >= 1, so it is enough that a whole part is left.
    return (n >> shift) != 0;
}

// How many digits from the first one on survive: 1234.5 has exponent 4, so two decimals keep 6.
// The result is 0 or negative when the value lies below the last place shown. The sum is made in
// long long so that a very large `decimals` cannot overflow it.
long long KeptDigits(int exponent, int precision, int decimals) {
    return std::min<long long>(precision, static_cast<long long>(exponent) + decimals);
}

void StripTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // Digits that were all zeros become the plain zero, which drops the sign and exponent as well.
    if (d.digits.empty())
        d = DecimalDigits{};
}

// A rounded value's digits without copying them: 0.d1d2... x 10^exponent.
struct DigitView {
    const char* digits = nullptr;
    int count = 0; // no trailing zeros; 0 for zero
    int exponent = 0;
    bool negative = false;
};

DigitView ViewOf(const DecimalDigits& d) {
    return {d.digits.data(), static_cast<int>(d.digits.size()), d.exponent, d.negative};
}

// A rounding result kept on the stack in the common case.
struct Rounded {
    // Room for the 20 digits of 10^19. `view` points into this buffer or into `exact`, so a
    // Rounded is filled in place and passed by reference; the view of a copy would still point
    // into the first object.
    char buffer[24];
    DecimalDigits exact;
    DigitView view;
};

// False means the number is outside the fast range, not that it is invalid; Round then uses
// RoundExact. Nothing is written to `out` before the last such exit.
bool RoundFast(Extended ax, bool negative, int precision, int decimals, Rounded& out) {
    if (precision > kFastMaxPrecision)
        return false;
    const Binary b = ToBinary(ax);
    const int bits = b.binaryExponent + (kSignificandBits - 1); // 2^bits <= |x| < 2^(bits+1)
    // This also keeps out denormals, whose significand may lack the top bit that the bounds on
    // 2^bits rely on.
    if (bits < -1000 || bits > 1000)
        return false;
    int exponent = ((bits * 78913) >> 18) + 1; // floor(bits x log10 2) + 1, maybe one short
    const auto above = AtLeastPowerOfTen(ax, b, exponent);
    if (!above)
        return false;
    // For 1000, bits is 9 and the estimate is 3; since 1000 >= 10^3 it becomes 4, as in 0.1 x
    // 10^4.
    if (*above)
        ++exponent;

    const long long kept = KeptDigits(exponent, precision, decimals);
    // The power of ten of the last kept digit. For 0.375 to two decimals the exponent is 0, kept
    // is 2 and q is -2, so Divide sees 37.5 and the value becomes 38.
    const long long q = exponent - kept;
    if (q < -1000 || q > 1000)
        return false;
    const auto quotient = Divide(b, static_cast<int>(q));
    if (!quotient)
        return false;
    const u128 value = quotient->floor + (quotient->roundUp ? 1 : 0);
    if (value > kPow10.back())
        return false;
    out.view = DigitView{};
    // A value that rounds to zero leaves the empty view, without a sign, so -0.001 to two decimals
    // does not show a minus.
    if (value == 0)
        return true;

    // Digits right to left, then drop the trailing zeros.
    auto v = static_cast<std::uint64_t>(value);
    char* end = out.buffer + sizeof out.buffer;
    char* first = end;
    while (v != 0) {
        *--first = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    const auto count = static_cast<int>(end - first);
    int significant = count;
    while (first[significant - 1] == '0')
        --significant;
    // Taking the exponent from the digit count absorbs a carry: 9.996 to two decimals gives 1000
    // with q = -2, so count + q is 2 and the one digit left reads 0.1 x 10^2.
    out.view = {first, significant, static_cast<int>(count + q), negative};
    return true;
}
// The exact decimal expansion of |x| (nonzero, finite), then rounded as text.
DecimalDigits RoundExact(Extended ax, bool negative, int precision, int decimals) {
    const Binary b = ToBinary(ax);
    const int estimate = static_cast<int>(std::floor(std::log10(ax))) + 1;
    const int fractionDigits = b.binaryExponent < 0 ? -b.binaryExponent : 0;
    // A number with n binary places has at most n decimal places, so this many digits hold it in
    // full and printing rounds nothing off. The text is then rounded only once, below. The 2 spare
    // digits cover an estimate that is slightly short.
    const int significant = std::max(1, estimate + fractionDigits + 2);

    std::vector<char> buffer(static_cast<std::size_t>(significant) + 32);
    std::snprintf(buffer.data(), buffer.size(), "%.*Le", significant - 1, ax);
    const std::string text(buffer.data());
    const auto e = text.find('e');

    DecimalDigits d;
    d.negative = negative;
    d.digits.reserve(static_cast<std::size_t>(significant));
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    // Printing puts one digit before the point, the digits here stand after it: 250 prints as
    // 2.5e+02 and has exponent 3.
    d.exponent = std::stoi(text.substr(e + 1)) + 1;

    const long long kept = KeptDigits(d.exponent, precision, decimals);
    if (kept < static_cast<long long>(d.digits.size())) {
        // The digits are exact, so the first one dropped decides alone and halves go away from
        // zero. With a negative `kept` the value is below a tenth of the last place and cannot
        // round up.
        const bool up = kept >= 0 && d.digits[static_cast<std::size_t>(kept)] >= '5';
        d.digits.resize(static_cast<std::size_t>(std::max(0LL, kept)));
        if (up) {
            auto i = d.digits.size();
            while (i > 0 && d.digits[i - 1] == '9')
                d.digits[--i] = '0';
            // The carry ran out at the front: 999 becomes 000 and then 1000, one place longer. It
            // also covers kept = 0, where 0.0078125 to two decimals has no digits left and becomes
            // 0.01.
            if (i == 0) {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            } else {
                ++d.digits[i - 1];
            }
        }
    }
    StripTrailingZeros(d);
    return d;
}

char ZeroPaddedDigit(const DigitView& d, long long index) {
    // Positions on both sides of the stored digits read as zero. For 0.05 the exponent is -1, so
    // its first decimal is index -1, a zero, and the next is the 5.
    if (index < 0 || index >= d.count)
        return '0';
    return d.digits[index];
}

void Round(Extended x, int precision, int decimals, Rounded& out) {
    out.view = DigitView{};
    // Zero, negative zero included, returns here because the steps below need a first nonzero
    // digit and a logarithm.
    if (x == 0)
        return;
    precision = std::max(precision, 1);
    const bool negative = std::signbit(x);
    const Extended ax = std::fabs(x);
    if (RoundFast(ax, negative, precision, decimals, out))
        return;
    out.exact = RoundExact(ax, negative, precision, decimals);
    // The view is taken only after the digits have reached their final place in `out`.
    out.view = ViewOf(out.exact);
}

void AppendGeneral(std::string& text, const DigitView& d, int precision,
                   const RegionalSettings& regional) {
    if (d.count == 0) {
        text += '0';
        return;
    }
    if (d.negative)
        text += '-';
    const int e = d.exponent;
    // From exponent -3 up to the precision the number is written out, beyond that with an E:
    // 0.00012 stays as it is, while 0.000012 becomes 1.2E-5.
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            text += '0';
            text += regional.decimalSeparator;
            text.append(static_cast<std::size_t>(-e), '0');
            text.append(d.digits, static_cast<std::size_t>(d.count));
        } else {
            // 1200 is stored as 12 with exponent 4, so the two stripped zeros are added after the
            // digits.
            text.append(d.digits, static_cast<std::size_t>(std::min(e, d.count)));
            if (e > d.count)
                text.append(static_cast<std::size_t>(e - d.count), '0');
            if (d.count > e) {
                text += regional.decimalSeparator;
                text.append(d.digits + e, static_cast<std::size_t>(d.count - e));
            }
        }
        return;
    }
    text += d.digits[0];
    if (d.count > 1) {
        text += regional.decimalSeparator;
        text.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    text += 'E';
    text += std::to_string(e - 1);
}

// Writes the magnitude only; the sign is left to the callers. The decimals are padded with zeros
// to exactly `decimals` places.
void AppendGrouped(std::string& text, const DigitView& d, int decimals,
                   const std::string& separator, const std::string& decimalSeparator) {
    const int e = d.exponent;
    if (d.count == 0 || e <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < e; ++i) {
            // Counted by the digits still to come: in 1234567 a separator goes in with 6 and with
            // 3 left.
            if (i > 0 && (e - i) % 3 == 0)
                text += separator;
            text += ZeroPaddedDigit(d, i);
        }
    }
    if (decimals > 0) {
        text += decimalSeparator;
        for (int i = 0; i < decimals; ++i)
            text += ZeroPaddedDigit(d, static_cast<long long>(e) + i);
    }
}

const char* CurrencyPattern(bool negative, const RegionalSettings& regional) {
    // An index outside the pattern table is moved to its nearest end, so an odd regional setting
    // cannot read past it.
    if (!negative)
        return kPositiveCurrencyPatterns[static_cast<std::size_t>(
            std::clamp(regional.currencyFormat, 0, int(kPositiveCurrencyPatterns.size()) - 1))];
    return kNegativeCurrencyPatterns[static_cast<std::size_t>(
        std::clamp(regional.negCurrencyFormat, 0, int(kNegativeCurrencyPatterns.size()) - 1))];
}

template <typename AppendNumber>
void AppendPlaced(std::string& text, bool negative, const RegionalSettings& regional,
                  AppendNumber appendNumber) {
    // The pattern fixes the order of symbol and number and is also the only place a negative sign
    // can come from, so `appendNumber` must write a magnitude.
    for (const char* p = CurrencyPattern(negative, regional); *p; ++p) {
        if (*p == '$')
            text += regional.currencySymbol;
        else if (*p == '*')
            appendNumber();
        else
            text += *p;
    }
}

int ClampPrecision(int precision) {
    return std::clamp(precision, 2, 18);
}

} // namespace

DecimalDigits RoundDecimal(Extended x, int precision, int decimals) {
    Rounded r;
    Round(x, precision, decimals, r);
    DecimalDigits d;
    d.negative = r.view.negative;
    // The digits are copied because the view ends with `r`. A zero has no digit pointer, hence the
    // empty text.
    d.digits.assign(r.view.digits ? r.view.digits : "", static_cast<std::size_t>(r.view.count));
    d.exponent = r.view.exponent;
    return d;
}

void AppendGeneral(std::string& text, Extended x, int precision, const RegionalSettings& regional) {
    Rounded r;
    Round(x, precision, kNoDecimalLimit, r);
    AppendGeneral(text, r.view, precision, regional);
}

std::string FormatGeneral(Extended x, int precision, const RegionalSettings& regional) {
    std::string text;
    AppendGeneral(text, x, precision, regional);
    return text;
}

void AppendCurrency(std::string& text, Extended x, int precision, int decimals,
                    const RegionalSettings& regional) {
    precision = ClampPrecision(precision);
    decimals = std::clamp(decimals, 0, 18);
    Rounded r;
    Round(x, precision, decimals, r);
    // The whole part has more digits than were kept, so the grouped form would fill it up with
    // zeros that look exact. With precision 18, 10^18 has exponent 19 and comes out as 1E18,
    // without a currency symbol.
    if (r.view.exponent > precision) {
        AppendGeneral(text, x, precision, regional);
        return;
    }
    AppendPlaced(text, r.view.negative, regional, [&] {
        AppendGrouped(text, r.view, decimals, regional.currencyThousandSeparator,
                      regional.currencyDecimalSeparator);
    });
}

std::string FormatCurrency(Extended x, int precision, int decimals,
                           const RegionalSettings& regional) {
    std::string text;
    AppendCurrency(text, x, precision, decimals, regional);
    return text;
}

std::string FormatPercent(Extended x, int precision, const RegionalSettings& regional) {
    // The value is taken as a percentage already; it is not multiplied by 100.
    return FormatGeneral(x, precision, regional) + regional.percentSuffix;
}

std::string FormatGeneralCurrency(Extended x, int precision, const RegionalSettings& regional) {
    Rounded r;
    Round(x, precision, kNoDecimalLimit, r);
    std::string text;
    AppendPlaced(text, r.view.negative, regional, [&] {
        DigitView magnitude = r.view;
        // The currency pattern already shows the sign, and AppendGeneral would add a second one.
        magnitude.negative = false;
        AppendGeneral(text, magnitude, precision, regional.ForMoney());
    });
    return text;
}

std::string FormatFixed(Extended x, int precision, int decimals, const RegionalSettings& regional) {
    precision = ClampPrecision(precision);
    decimals = std::clamp(decimals, 0, 18);
    Rounded r;
    Round(x, precision, decimals, r);
    if (r.view.exponent > precision)
        return FormatGeneral(x, precision, regional);
    // The sign comes from the rounded digits, not from x, so -0.001 to two decimals is 0.00 with
    // no minus.
    std::string text = r.view.negative ? "-" : "";
    AppendGrouped(text, r.view, decimals, "", regional.decimalSeparator);
    return text;
}

namespace {

constexpr std::size_t kMaxMaskLength = 225;
// The most digits the mask formatter keeps; larger whole numbers go to the general form.
constexpr int kMaskPrecision = 18;
constexpr int kMaskGeneralPrecision = 15;

// The position of the next ";" outside quotes from `from` on, or npos.
std::size_t NextSectionEnd(std::string_view mask, std::size_t from) {
    char quote = 0;
    for (std::size_t i = from; i < mask.size(); ++i) {
        const char c = mask[i];
        if (quote != 0) {
            // A quote is closed only by its own kind, so an apostrophe inside double quotes is
            // text. An unclosed quote hides any later semicolon.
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
        // The sections not reached stay empty, which FormatFloat reads as a request for the first
        // one.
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

// One parsed section: the tokens in mask order, and the totals that RenderSection needs before it
// can place the first digit.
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
            // Without a closing quote the literal runs to the end of the section.
            const std::size_t stop = end == std::string_view::npos ? section.size() : end;
            layout.tokens.push_back(
                {MaskToken::Kind::Literal, std::string(section.substr(i + 1, stop - i - 1))});
            i = end == std::string_view::npos ? section.size() : end + 1;
        } else if (c == '0' || c == '#') {
            MaskToken token{MaskToken::Kind::Digit, {}};
            token.fraction = layout.hasDecimal;
            if (layout.hasDecimal) {
                ++layout.fracPlaces;
                // Overwritten at each 0, so the last one counts: 0.0#0# has four places and always
                // shows three.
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
            // A comma turns grouping on wherever it stands and leaves no token; its position does
            // not matter.
            layout.grouping = true;
            ++i;
        } else if ((c == 'E' || c == 'e') && !layout.scientific && i + 1 < section.size() &&
                   (section[i + 1] == '+' || section[i + 1] == '-')) {
            // Only the first E followed by a sign is an exponent; another E falls through to the
            // literals below.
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
    // In #,##0 the first 0 comes after three places, so 4 - 3 gives one digit always shown.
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
            // The mask's integer places take the leading digits and the exponent makes up for
            // them. With 0.00E+00, 1234 is rounded to 123 with exponent 4, so it shows 1, then 23,
            // then an exponent of 3.
            exponent = d.exponent - layout.intPlaces;
            for (int i = 0; i < layout.intPlaces; ++i)
                intDigits += DigitAt(d, i);
        }
        firstFraction = layout.intPlaces;
    } else {
        // For a number below 1 this adds nothing, so 0.05 under #.00 shows as .05; a 0 in the mask
        // brings the leading zero back through minInt.
        for (int i = 0; i < d.exponent; ++i)
            intDigits += DigitAt(d, i);
        firstFraction = d.exponent;
    }
    if (static_cast<int>(intDigits.size()) < layout.minInt)
        intDigits.insert(0, static_cast<std::size_t>(layout.minInt) - intDigits.size(), '0');
    for (int j = 0; j < layout.fracPlaces; ++j)
        fracDigits += DigitAt(d, firstFraction + j);
    // Zeros in optional places go, those in required places stay: 1.5 under 0.0# ends with the
    // single digit 5.
    while (static_cast<int>(fracDigits.size()) > layout.minFrac && fracDigits.back() == '0')
        fracDigits.pop_back();

    std::string out;
    const auto length = static_cast<int>(intDigits.size());
    // Puts the integer digit at `place` (1 = units), with a group separator after it.
    auto putIntDigit = [&](int place) {
        out += intDigits[static_cast<std::size_t>(length - place)];
        // The separator follows a digit that has a multiple of three digits after it, so none can
        // stand in front of the number.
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
                // The place this token stands for, 1 being the units. Under #,##0 the number
                // 1234567 has seven digits for four places, so the first token writes places 7 to
                // 4 and the others one each. For a shorter number, places above its length write
                // nothing.
                const int place = layout.intPlaces - intSeen;
                if (intSeen == 0)
                    putAllIntDigits(place); // digits beyond the mask's places go first
                else if (place <= length)
                    putIntDigit(place);
                ++intSeen;
            }
            break;
        case MaskToken::Kind::Decimal:
            // A mask such as .00 has no integer place to carry the whole part, so it is written
            // here and 12.5 shows as 12.50.
            if (layout.intPlaces == 0)
                putAllIntDigits(1);
            // When every optional decimal was dropped the separator goes too: 3 under 0.## is just
            // 3.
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
    // With an exponent the mask's places count significant digits; otherwise only the decimals are
    // limited, since RenderSection also shows whole digits beyond the mask.
    if (layout.scientific)
        return RoundDecimal(x, std::clamp(layout.intPlaces + layout.fracPlaces, 1, kMaskPrecision));
    return RoundDecimal(x, kMaskPrecision, layout.fracPlaces);
}

} // namespace

std::string FormatFloat(Extended x, std::string_view mask, const RegionalSettings& regional) {
    if (CharCount(mask) >= kMaxMaskLength)
        throw EConvertError("Format string too long");
    const auto sections = SplitSections(mask);
    // An empty section stands for the first; only the first shows a "-" of its own.
    auto pick = [&](std::size_t index) {
        return sections[index].empty() ? std::size_t{0} : index;
    };
    // The sections stand for positive, negative and zero, in that order.
    std::size_t chosen = pick(x > 0 ? 0 : (x < 0 ? 1 : 2));
    bool zero = x == 0;
    MaskLayout layout = ParseSection(sections[chosen]);
    const DecimalDigits d = RoundForSection(x, layout);
    // A nonzero number can round to zero under its own section and is then shown as a zero, with
    // the zero section's layout. The digits need no second rounding, because the rendering below
    // is given a plain zero.
    if (d.IsZero() && !zero) {
        zero = true;
        chosen = pick(2);
        layout = ParseSection(sections[chosen]);
    }
    // Reached only when the first section is empty as well, as with an empty mask.
    if (sections[chosen].empty())
        return FormatGeneral(x, kMaskGeneralPrecision, regional);
    if (!layout.scientific && d.exponent > kMaskPrecision)
        return FormatGeneral(x, kMaskGeneralPrecision, regional);
    std::string text = RenderSection(layout, zero ? DecimalDigits{} : d, regional);
    // A negative section of its own must bring its own sign: -5 is (5) under 0;(0) but -5 under 0.
    // With `zero` set, -0.4 under 0 shows 0 without a minus.
    if (!zero && x < 0 && chosen == 0)
        text.insert(0, "-");
    return text;
}

} // namespace quorbel
