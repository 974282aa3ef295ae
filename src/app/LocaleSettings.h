#pragma once
#include "Regional.h"

#include <QLocale>

namespace quorbel {

// The regional settings a locale gives: its currency symbol, the currency patterns
// derived from how it writes 1 and -1 as money, its separators and date and time
// formats. A locale without a currency symbol (C/POSIX) gives the United States
// conventions.
RegionalSettings RegionalFromLocale(const QLocale& locale);

// The regional settings of the process's environment, each category from its own locale as
// the C library names it: money from LC_MONETARY (symbol, patterns and separators), the
// numbers' separators from LC_NUMERIC, dates and times from LC_TIME.
RegionalSettings RegionalFromEnvironment();

} // namespace quorbel
