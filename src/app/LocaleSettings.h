#pragma once
#include "Regional.h"

#include <QLocale>

namespace quorbel {

// The regional settings a locale gives: its currency symbol, the currency patterns
// derived from how it writes 1 and -1 as money, its separators and date and time
// formats. A locale without a currency symbol (C/POSIX) gives the United States
// conventions.
RegionalSettings RegionalFromLocale(const QLocale& locale);

} // namespace quorbel
