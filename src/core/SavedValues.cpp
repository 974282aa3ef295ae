/*
 * Loads and stores the three remembered numbers through one table, which pairs a key with its
 * default and with the member that holds the number. Reading asks for the table's keys in one call
 * and fills the members by position; writing walks the same table, so both directions share one
 * order.
 */
#include "SavedValues.h"

#include "Convert.h"
#include "IniFile.h"
#include "NumberFormat.h"

#include <algorithm>
#include <string_view>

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

// The decimal separator of a stored text: "," for one "," and no ".", else ".".
std::string_view SeparatorOf(std::string_view text) {
    // "8,75" is read with a comma, while "100,000.5" also holds a point and so keeps ".".
    const bool earlierComma =
        std::count(text.begin(), text.end(), ',') == 1 && text.find('.') == std::string_view::npos;
    return earlierComma ? "," : ".";
}

} // namespace

LastValues ReadSavedValues(const std::filesystem::path& fileName) {
    std::vector<std::string_view> keys;
    for (const SavedKey& k : kKeys)
        keys.emplace_back(k.key);
    const auto stored = IniFile(fileName).ReadValues(kSavedValuesSection, keys);
    LastValues last;
    // `stored` runs parallel to kKeys, so one index joins a text, its default and its member.
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const Extended value =
            stored[i] ? StrToFloat(*stored[i], SeparatorOf(*stored[i])) : kKeys[i].defaultValue;
        last.*kKeys[i].field = Real48::FromExtended(value);
    }
    return last;
}

void WriteSavedValues(const std::filesystem::path& fileName, const LastValues& last) {
    // The default settings' "." as the decimal point; the general format has no grouping.
    std::vector<std::string> texts;
    for (const SavedKey& k : kKeys)
        texts.push_back(FormatGeneral((last.*k.field).ToExtended(), 15, RegionalSettings()));
    std::vector<IniFile::Entry> entries;
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        entries.emplace_back(kKeys[i].key, texts[i]);
    IniFile(fileName).WriteStrings(kSavedValuesSection, entries);
}

} // namespace quorbel
