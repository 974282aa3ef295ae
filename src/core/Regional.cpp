#include "Regional.h"

#include "Text.h"

#include <cstdlib>

namespace quorbel {

RegionalSettings RegionalSettings::ForMoney() const {
    RegionalSettings money = *this;
    money.thousandSeparator = currencyThousandSeparator;
    money.decimalSeparator = currencyDecimalSeparator;
    return money;
}

std::string LocaleCategoryName(const std::string& category) {
    for (const std::string& variable : {std::string("LC_ALL"), category, std::string("LANG")})
        if (const char* value = std::getenv(variable.c_str()); value && *value)
            return value;
    return "C";
}

std::optional<std::string> SeparatorProblem(std::string_view separator) {
    if (separator.empty())
        return "is empty";
    if (separator.find_first_of("0123456789") != std::string_view::npos)
        return "holds a digit";
    if (separator.find_first_of("+-") != std::string_view::npos)
        return "holds a sign";
    if (separator.find_first_of("Ee") != std::string_view::npos)
        return "holds an exponent letter";
    if (text::HasControl(separator))
        return "holds a control character";
    return std::nullopt;
}

std::optional<std::string> CurrencySymbolProblem(std::string_view symbol) {
    if (symbol.find_first_of("0123456789") != std::string_view::npos)
        return "holds a digit";
    if (text::HasControl(symbol))
        return "holds a control character";
    return std::nullopt;
}

std::optional<std::string> RegionalProblem(const RegionalSettings& regional) {
    const auto named = [](const char* what, std::string_view value,
                          const std::optional<std::string>& problem) {
        return std::string(what) + " '" + text::Shown(value) + "' " + *problem;
    };
    if (auto problem = CurrencySymbolProblem(regional.currencySymbol))
        return named("currency symbol", regional.currencySymbol, problem);
    if (auto problem = SeparatorProblem(regional.thousandSeparator))
        return named("thousands separator", regional.thousandSeparator, problem);
    if (auto problem = SeparatorProblem(regional.decimalSeparator))
        return named("decimal separator", regional.decimalSeparator, problem);
    if (regional.thousandSeparator == regional.decimalSeparator)
        return named("decimal separator", regional.decimalSeparator,
                     std::string("is also the thousands separator"));
    if (auto problem = SeparatorProblem(regional.currencyThousandSeparator))
        return named("monetary thousands separator", regional.currencyThousandSeparator, problem);
    if (auto problem = SeparatorProblem(regional.currencyDecimalSeparator))
        return named("monetary decimal separator", regional.currencyDecimalSeparator, problem);
    if (regional.currencyThousandSeparator == regional.currencyDecimalSeparator)
        return named("monetary decimal separator", regional.currencyDecimalSeparator,
                     std::string("is also the monetary thousands separator"));
    return std::nullopt;
}

} // namespace quorbel
