/*
 * Carries the last loan, rate and term between LastValues and the settings file. One table ties
 * each key to its default and its field, and both directions loop over it, so a new value needs
 * only a new row there. Numbers pass through text in the regional format, so reading expects the
 * decimal separator that was used for writing.
 */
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

// The row order is also the order of reading and writing, and the index links each row to its
// stored text.
constexpr SavedKey kKeys[] = {
    {"Loan", kDesignLoan, &LastValues::loan},
    {"Interest", kDesignInterest, &LastValues::interest},
    {"Term", kDesignTerm, &LastValues::term},
};

} // namespace

LastValues ReadSavedValues(const std::filesystem::path& fileName,
                           const RegionalSettings& regional) {
    std::vector<std::string_view> keys;
    for (const SavedKey& k : kKeys)
        keys.emplace_back(k.key);
    const auto stored = IniFile(fileName).ReadValues(kSavedValuesSection, keys);
    LastValues last;
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        // Only an absent value takes the default; a stored text that is not a number raises, and
        // then no values are returned at all.
        const Extended value =
            stored[i] ? StrToFloat(*stored[i], regional.decimalSeparator) : kKeys[i].defaultValue;
        last.*kKeys[i].field = Real48::FromExtended(value);
    }
    return last;
}

void WriteSavedValues(const std::filesystem::path& fileName, const LastValues& last,
                      const RegionalSettings& regional) {
    // All texts are made before the file is written, so a failure in formatting leaves it
    // untouched.
    std::vector<std::string> texts;
    for (const SavedKey& k : kKeys)
        texts.push_back(FormatGeneral((last.*k.field).ToExtended(), 15, regional));
    std::vector<IniFile::Entry> entries;
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        entries.emplace_back(kKeys[i].key, texts[i]);
    IniFile(fileName).WriteStrings(kSavedValuesSection, entries);
}

} // namespace quorbel
