#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorbel {

// An initialization file read and written the Windows way:
//   [Section]
//   Key=Value
// Section and key names match without regard to ASCII case and blanks around them;
// blanks around a value are dropped on reading, as is one pair of matching quotes
// around it. The first matching section and key win. Lines starting with ";" are
// comments. A UTF-16 file with a byte-order mark is read and written in UTF-16; any
// other file byte for byte. Nothing is cached: every call reads the file afresh and every
// write reaches the file before it returns.
class IniFile {
public:
    // Longest value text a read returns; longer values are cut.
    static constexpr std::size_t kMaxValueLength = 1023;
    // The largest file read or written; a larger one is refused before it is read.
    static constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

    explicit IniFile(std::filesystem::path fileName);

    const std::filesystem::path& FileName() const { return fileName_; }

    // The value, or nothing when the file (or an unreadable one), the section or the key
    // is missing. A file larger than kMaxFileSize raises EFileError "Unable to read <full
    // name>: The file is larger than 64 MB".
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Several keys of one section from one reading of the file.
    std::vector<std::optional<std::string>>
    ReadValues(std::string_view section, const std::vector<std::string_view>& keys) const;

    // Sets one key, creating the file, the section and the key as needed; every other
    // line of the file stays as it was. A new key goes at the end of its section, a new
    // section at the end of the file. The file is replaced as a whole, so a failure
    // leaves the old one intact; it raises EFileError "Unable to write to <full name>",
    // also for a file that may be read but not written. The file's folder is locked from
    // reading to replacing, so a concurrent writer's change is not lost; a lock another
    // program keeps for more than a moment fails the write at once, saying so. A file larger
    // than kMaxFileSize is not read and not replaced.
    // Names and values must not hold line breaks (std::invalid_argument otherwise).
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Sets several keys of one section in one replacement of the file: it then holds all
    // of them or, after a failure or a crash, none.
    using Entry = std::pair<std::string_view, std::string_view>;
    void WriteStrings(std::string_view section, const std::vector<Entry>& entries);

private:
    std::filesystem::path fileName_;
};

} // namespace quorbel
