#pragma once
#include "Extended.h"
#include "Regional.h"
#include "Schedule.h"

#include <optional>
#include <string_view>

namespace quorbel {

// The amount a decimal text stands for, to the cent: blanks around it, an optional sign,
// digits with at most one `decimalSeparator` (at least one digit or the separator), then an
// optional exponent ("E" or "e", an optional sign, digits). It is rounded on its decimal
// digits, halves away from zero, so 2.675 is 2.68 and -0.015 is -0.02. Empty when the text
// is not such a number; an amount beyond what Cents holds comes back as the largest Cents
// of its sign.
std::optional<Cents> DecimalCents(std::string_view text, std::string_view decimalSeparator);

// A typed amount a schedule or a budget takes: as DecimalCents. Raises EConvertError
// "'<text>' is not a valid floating point value" for a text that is not a number and
// EScheduleError "The amount <amount> is too large ..." (the amount in the currency form)
// when its size reaches kScheduleLimit.
Cents TypedCents(std::string_view text, std::string_view decimalSeparator,
                 const RegionalSettings& regional);

// As TypedCents for the number an entry field holds: the field's text of at most 18 digits
// converts to the extended value whose 18 significant digits give that text back.
Cents FieldCents(Extended value, const RegionalSettings& regional);

// Raises EScheduleError "The amount <amount> is too large for a schedule: it must be less
// than <limit>." when the size of `amount` reaches kScheduleLimit.
void CheckScheduleAmount(Cents amount, const RegionalSettings& regional);

} // namespace quorbel
