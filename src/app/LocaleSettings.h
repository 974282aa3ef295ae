#pragma once
#include "Regional.h"
#include "TableCommand.h"

#include <QLocale>

namespace quorbel {

// The regional settings a locale gives: its currency symbol, the currency patterns
// derived from how it writes 1 and -1 as money, its separators and date and time
// formats. A locale without a currency symbol (C/POSIX) gives the United States
// conventions.
RegionalSettings RegionalFromLocale(const QLocale& locale);

// The settings the program works with, in the window and on the command line alike: the
// system locale's, with the command line's overrides on top.
RegionalSettings SystemRegional(const RegionalOverrides& overrides);

} // namespace quorbel
