/*
 * Checks regional settings before numbers are formatted or read with them, and finds the locale
 * name to take them from. The checks build on each other: RegionalProblem runs the symbol and
 * separator checks over the fields in a fixed order and wraps the first complaint into a sentence
 * naming the field and its value. The functions keep no state and report a problem as a returned
 * text, with no value meaning that the setting can be used.
 */
#include "Regional.h"

#include "Text.h"
#include "Translate.h"

#include <cstdlib>

namespace quorbel {

// Works on a copy, so the settings it is called on keep their number separators; the currency
// fields, dates and names are carried over unchanged.
RegionalSettings RegionalSettings::ForMoney() const {
    RegionalSettings money = *this;
    money.thousandSeparator = currencyThousandSeparator;
    money.decimalSeparator = currencyDecimalSeparator;
    return money;
}

std::string LocaleCategoryName(const std::string& category) {
    // A variable that is set but empty counts as unset, so an empty LC_ALL still lets the
    // category's own variable decide.
    for (const std::string& variable : {std::string("LC_ALL"), category, std::string("LANG")})
        if (const char* value = std::getenv(variable.c_str()); value && *value)
            return value;
    return "C";
}

std::optional<std::string> SeparatorProblem(std::string_view separator) {
    // The tests run in order and the first hit is reported: "1-" is said to hold a digit, not a
    // sign.
    if (separator.empty())
        return Translate("Regional", "is empty");
    if (separator.find_first_of("0123456789") != std::string_view::npos)
        return Translate("Regional", "holds a digit");
    if (separator.find_first_of("+-") != std::string_view::npos)
        return Translate("Regional", "holds a sign");
    if (separator.find_first_of("Ee") != std::string_view::npos)
        return Translate("Regional", "holds an exponent letter");
    if (text::HasControl(separator))
        return Translate("Regional", "holds a control character");
    return std::nullopt;
}

// Unlike a separator, the symbol may be empty and may hold letters or signs.
std::optional<std::string> CurrencySymbolProblem(std::string_view symbol) {
    if (symbol.find_first_of("0123456789") != std::string_view::npos)
        return Translate("Regional", "holds a digit");
    if (text::HasControl(symbol))
        return Translate("Regional", "holds a control character");
    return std::nullopt;
}

std::optional<std::string> RegionalProblem(const RegionalSettings& regional) {
    // Dereferences `problem`, so it must be called only with one that holds a text. The callers
    // mark `what` for translation and the lookup happens here.
    const auto named = [](const char* what, std::string_view value,
                          const std::optional<std::string>& problem) {
        return Arg(Translate("Regional", "%1 '%2' %3"),
                   {Translate("Regional", what), text::Shown(value), *problem});
    };
    if (auto problem = CurrencySymbolProblem(regional.currencySymbol))
        return named(QT_TRANSLATE_NOOP("Regional", "currency symbol"), regional.currencySymbol,
                     problem);
    if (auto problem = SeparatorProblem(regional.thousandSeparator))
        return named(QT_TRANSLATE_NOOP("Regional", "thousands separator"),
                     regional.thousandSeparator, problem);
    if (auto problem = SeparatorProblem(regional.decimalSeparator))
        return named(QT_TRANSLATE_NOOP("Regional", "decimal separator"), regional.decimalSeparator,
                     problem);
    // Each pair is compared only after both of its separators have passed on their own. With ","
    // for both, "1,234" could be read two ways. Numbers and money may share separators, since only
    // the two within a pair must differ.
    if (regional.thousandSeparator == regional.decimalSeparator)
        return named(QT_TRANSLATE_NOOP("Regional", "decimal separator"), regional.decimalSeparator,
                     Translate("Regional", "is also the thousands separator"));
    if (auto problem = SeparatorProblem(regional.currencyThousandSeparator))
        return named(QT_TRANSLATE_NOOP("Regional", "monetary thousands separator"),
                     regional.currencyThousandSeparator, problem);
    if (auto problem = SeparatorProblem(regional.currencyDecimalSeparator))
        return named(QT_TRANSLATE_NOOP("Regional", "monetary decimal separator"),
                     regional.currencyDecimalSeparator, problem);
    if (regional.currencyThousandSeparator == regional.currencyDecimalSeparator)
        return named(QT_TRANSLATE_NOOP("Regional", "monetary decimal separator"),
                     regional.currencyDecimalSeparator,
                     Translate("Regional", "is also the monetary thousands separator"));
    return std::nullopt;
}

} // namespace quorbel
