#pragma once
#include <string>

namespace quorbel {

// The regional conventions every number, date and time follows; read once at start-up.
struct RegionalSettings {
    std::string currencySymbol = "$";
    int currencyFormat = 0;    // positive pattern 0..3: $*, *$, $ *, * $
    int negCurrencyFormat = 0; // negative pattern 0..15
    std::string thousandSeparator = ",";
    std::string decimalSeparator = ".";
    // Date and time patterns in the QDateTime format syntax.
    std::string shortDateFormat = "M/d/yyyy";
    std::string longDateFormat = "dddd, MMMM d, yyyy";
    std::string shortTimeFormat = "h:mm AP";
    std::string longTimeFormat = "h:mm:ss AP";

    // The United States conventions, also used where a locale defines no currency.
    static RegionalSettings UnitedStates() { return {}; }
};

} // namespace quorbel
