#pragma once
#include "Exceptions.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorbel {

// A loan file that cannot be read; the message names the file and the reason.
class ELoanFileError : public Exception {
public:
    using Exception::Exception;
};

inline constexpr const char* kLoanFileFormat = "quorbel-loan";
inline constexpr int kLoanFileVersion = 1;
inline constexpr std::size_t kLoanFileMaxBytes = 1024 * 1024;
// A file's name is shown whole in messages, with its control characters escaped.
inline constexpr std::size_t kShownPathLength = 4096;

// One term: the command line's option name without its dashes and the values it is given
// there. A list is written as an array (options given more than once, such as "lump").
struct LoanTerm {
    std::string key;
    std::vector<std::string> values; // a switch's: "true" or "false"
    bool list = false;
    bool isSwitch = false; // an option without a value, written true or false
    friend bool operator==(const LoanTerm&, const LoanTerm&) = default;
};

// Where a refinance starts: the old loan's file and the month its balance is paid off with
// the new loan.
struct Refinance {
    std::string from;
    std::string at; // YYYY-MM
    friend bool operator==(const Refinance&, const Refinance&) = default;
};

// A loan file (.quorbel): a name, notes and the terms, which are command-line options. What
// this version does not know (other members, other terms) is kept as JSON text and written
// back as it came.
struct LoanFile {
    std::string name;
    std::string notes;
    std::vector<LoanTerm> terms;
    std::optional<Refinance> refinance;
    std::string otherMembers = "{}"; // a JSON object
    std::string otherTerms = "{}";   // a JSON object

    const LoanTerm* Find(const std::string& key) const;
    // Sets a term of one value, in its place or at the end.
    void Set(const std::string& key, const std::string& value);
    // Sets a list term; an empty list takes the term away.
    void SetList(const std::string& key, const std::vector<std::string>& values);
    void Remove(const std::string& key);
    friend bool operator==(const LoanFile&, const LoanFile&) = default;
};

// Whether an option of the command line (with its dashes) is a loan term a file can hold:
// any option but those of the mode, the output, the regional settings and the update check.
bool IsLoanTermOption(const std::string& option);

// Reads a loan file from its text; `fileName` names it in the messages. Raises ELoanFileError
// when it is not a loan file this version reads (not JSON, another format, a newer version,
// members of the wrong type, a term a command line would refuse).
LoanFile ParseLoanFile(const std::string& text, const std::string& fileName);

// Reads a loan file from disk: a regular file of at most kLoanFileMaxBytes, never a FIFO or
// device, which are refused without being opened for long. Raises ELoanFileError.
LoanFile ReadLoanFile(const std::string& fileName);

// The file's text: two-space indented JSON ending in a newline.
std::string LoanFileText(const LoanFile& file);

// The terms as command-line arguments ("--loan", "400000", "--lump", "12:10000", ...),
// without the options in `skip` (given on the command line, which win).
std::vector<std::string> LoanFileArguments(const LoanFile& file,
                                           const std::set<std::string>& skip = {});

// The recent files with `fileName` first, each once, at most `count`.
std::vector<std::string> WithRecentFile(std::vector<std::string> recent,
                                        const std::string& fileName, std::size_t count = 4);

} // namespace quorbel
