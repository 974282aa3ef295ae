#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// The regional conventions every number, date and time follows; read once at start-up.
struct RegionalSettings {
    std::string currencySymbol = "$";
    int currencyFormat = 0;    // positive pattern 0..3: $*, *$, $ *, * $
    int negCurrencyFormat = 0; // negative pattern 0..15
    // Numbers (the numeric category) and money (the monetary one) have separators of their own.
    std::string thousandSeparator = ",";
    std::string decimalSeparator = ".";
    std::string currencyThousandSeparator = ",";
    std::string currencyDecimalSeparator = ".";
    // What follows a percentage's number: "%", or a no-break space and "%" where the
    // locale sets the sign apart (8,75 %).
    std::string percentSuffix = "%";
    // Date and time patterns in the QDateTime format syntax.
    std::string shortDateFormat = "M/d/yyyy";
    std::string longDateFormat = "dddd, MMMM d, yyyy";
    std::string shortTimeFormat = "h:mm AP";
    std::string longTimeFormat = "h:mm:ss AP";
    // The month names the patterns' "MMMM" and "MMM" stand for, January first.
    std::array<std::string, 12> monthNames = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    std::array<std::string, 12> shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    // The United States conventions, also used where a locale defines no currency.
    static RegionalSettings UnitedStates() { return {}; }

    // These settings with the numbers' separators replaced by the money's, for a field that
    // shows and takes money.
    RegionalSettings ForMoney() const;
};

// The locale name the C library takes for a category ("LC_MONETARY", "LC_NUMERIC", ...):
// LC_ALL, then the category's own variable, then LANG, the first that is set and not
// empty; "C" without any.
std::string LocaleCategoryName(const std::string& category);

// Why a text cannot serve as a decimal or thousands separator (it is empty, or holds a
// digit, a sign, "E" or "e", or a control character: numbers would change meaning), or
// nothing when it can.
std::optional<std::string> SeparatorProblem(std::string_view separator);
// Why a text cannot serve as the currency symbol (a digit or a control character).
std::optional<std::string> CurrencySymbolProblem(std::string_view symbol);
// The first part of `regional` that cannot be used, named with its problem, or nothing.
// The two separators must also differ.
std::optional<std::string> RegionalProblem(const RegionalSettings& regional);

} // namespace quorbel
