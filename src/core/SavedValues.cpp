#include "SavedValues.h"

#include "Convert.h"
#include "IniFile.h"
#include "NumberFormat.h"

namespace quorbel {

namespace {

struct SavedKey {
    const char* key;
    Extended defaultValue;
    Real48 LastValues::*field;
};

constexpr SavedKey kKeys[] = {
    {"Loan", kDesignLoan, &LastValues::loan},
    {"Interest", kDesignInterest, &LastValues::interest},
    {"Term", kDesignTerm, &LastValues::term},
};

} // namespace

LastValues ReadSavedValues(const std::filesystem::path& fileName,
                           const RegionalSettings& regional) {
    const IniFile file(fileName);
    LastValues last;
    for (const SavedKey& k : kKeys) {
        const auto stored = file.ReadValue(kSavedValuesSection, k.key);
        const Extended value =
            stored ? StrToFloat(*stored, regional.decimalSeparator) : k.defaultValue;
        last.*k.field = Real48::FromExtended(value);
    }
    return last;
}

void WriteSavedValues(const std::filesystem::path& fileName, const LastValues& last,
                      const RegionalSettings& regional) {
    IniFile file(fileName);
    for (const SavedKey& k : kKeys)
        file.WriteString(kSavedValuesSection, k.key,
                         FormatGeneral((last.*k.field).ToExtended(), 15, regional));
}

} // namespace quorbel
