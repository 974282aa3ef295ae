#pragma once
#include "PaymentTable.h"

#include <filesystem>

namespace quorbel {

// The last loan, rate and term, kept between runs in section LastValues of the settings
// file.
inline constexpr const char* kSavedValuesSection = "LastValues";

// Reads Loan, Interest and Term in that order. A missing file, section or key gives the
// design value (100000, 8.75, 30). A stored text is read with "." as its decimal point, or
// with "," when it holds one "," and no "." (as versions that wrote the regional separator
// left it), whatever the regional settings; it raises EConvertError when it is not a
// number, and a number beyond the Real48 range raises EOverflow.
LastValues ReadSavedValues(const std::filesystem::path& fileName);

// Writes Loan, Interest and Term (new keys in that order) in the general format with 15
// significant digits and "." as the decimal point, so that the file reads the same in every
// language, in one replacement of the file: it holds all three new values or, after a
// failure (EFileError) or a crash, all three old ones.
void WriteSavedValues(const std::filesystem::path& fileName, const LastValues& last);

} // namespace quorbel
