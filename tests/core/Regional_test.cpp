/*
 * Checks which environment variable names the locale of a category, and which separators the money
 * form of the regional settings uses. The first test changes process-wide variables for each row
 * and then asks for the name, so its rows must run one after another.
 */
#include "EuroSettings.h"
#include "Regional.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace quorbel;

TEST(LocaleCategoryName, AllThenTheCategoryThenLang) {
    const struct {
        const char *all, *monetary, *lang, *name;
    } cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"},
        {"", "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
        {nullptr, "", "en_US.UTF-8", "en_US.UTF-8"},
        {nullptr, nullptr, nullptr, "C"},
    };
    // A null value unsets the variable, so the rows can tell unset from empty; the lookup passes
    // over both. The last row leaves all three unset.
    const auto set = [](const char* variable, const char* value) {
        if (value)
            setenv(variable, value, 1);
        else
            unsetenv(variable);
    };
    for (const auto& c : cases) {
        set("LC_ALL", c.all);
        set("LC_MONETARY", c.monetary);
        set("LANG", c.lang);
        EXPECT_EQ(LocaleCategoryName("LC_MONETARY"), c.name);
    }
}

TEST(RegionalSettings, ForMoneyTakesTheMoneysSeparators) {
    RegionalSettings r = EuroSettings();
    // The general separators are made the reverse of the expected ones, so a plain copy of them
    // would fail.
    r.thousandSeparator = ",";
    r.decimalSeparator = ".";
    const RegionalSettings money = r.ForMoney();
    EXPECT_EQ(money.thousandSeparator, ".");
    EXPECT_EQ(money.decimalSeparator, ",");
    EXPECT_EQ(money.currencySymbol, r.currencySymbol);
}
