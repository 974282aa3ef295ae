#pragma once
#include "Regional.h"

// The other regional convention the tests use besides the United States one: decimal
// comma, thousands point, the euro sign after the amount, "-" in front of negatives.
inline quorbel::RegionalSettings EuroSettings() {
    quorbel::RegionalSettings r;
    r.currencySymbol = "\xE2\x82\xAC"; // €
    r.currencyFormat = 3;              // * $
    r.negCurrencyFormat = 8;           // -* $
    r.thousandSeparator = ".";
    r.decimalSeparator = ",";
    r.currencyThousandSeparator = ".";
    r.currencyDecimalSeparator = ",";
    return r;
}
