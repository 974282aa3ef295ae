/*
 * Reads loan files into a LoanFile, writes them back as JSON and turns their terms into
 * command-line arguments. ReadLoanFile takes a bounded amount of text from disk and passes it to
 * ParseLoanFile, which checks the format and version, separates what it knows from what it merely
 * keeps, and then tries the terms on a scratch command line. The command line's own option table
 * decides what a term is and which values it takes, so a file and a command line follow the same
 * rules. LoanFileText puts the kept members and terms back when the file is saved.
 */
#include "LoanFile.h"

#include "Schedule.h"
#include "TableCommand.h"
#include "Text.h"
#include "Translate.h"
#include "YearMonth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel {
namespace {

using Json = nlohmann::ordered_json;

// Options that say what to do with a loan, not what the loan is.
const std::set<std::string> kNotTerms = {"--format",
                                         "--pdf",
                                         "--paper",
                                         "--update-url",
                                         "--timeout",
                                         "--currency-symbol",
                                         "--currency-format",
                                         "--neg-currency-format",
                                         "--thousands-separator",
                                         "--decimal-separator",
                                         "--loan-file",
                                         "--xlsx",
                                         "--ods",
                                         "--table",
                                         "--schedule",
                                         "--afford",
                                         "--compare",
                                         "--apr",
                                         "--check-update",
                                         "--help",
                                         "-h",
                                         "--version",
                                         "--by-year",
                                         "--solve",
                                         "--flows",
                                         "--unit"};

// Never returns, and callers depend on that: ReadTerm, for one, dereferences its optional right
// after the test that calls this.
[[noreturn]] void Refuse(const std::string& fileName, const std::string& reason) {
    throw ELoanFileError(Arg(Translate("LoanFile", "The loan file %1 cannot be opened: %2"),
                             {text::Shown(fileName, kShownPathLength), reason}));
}

// Null both for a name the command line does not have and for one listed in kNotTerms.
// ParseLoanFile keeps either kind among the other terms, so a "pdf" entry survives a save but is
// never applied.
const CommandOption* TermOption(const std::string& key) {
    const std::string name = "--" + key;
    if (!IsLoanTermOption(name))
        return nullptr;
    for (const CommandOption& option : kCommandOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

// A term's value as the command line gives it: a string as it is, a number as written.
std::optional<std::string> ValueText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    // The library writes the number out again from its parsed value, so 400000 gives "400000" and
    // 6.50 gives "6.5".
    if (value.is_number())
        return value.dump();
    // Booleans, nulls, arrays and objects have no text here, and ReadTerm refuses them.
    return std::nullopt;
}

// The option decides whether the term is a switch, which must then be a JSON boolean. For the rest
// the JSON decides: an array makes a list term, even with one element, and a lone value a plain
// term.
LoanTerm ReadTerm(const CommandOption& option, const std::string& key, const Json& value,
                  const std::string& fileName) {
    if (!option.value) {
        if (!value.is_boolean())
            Refuse(fileName, Arg(Translate("LoanFile", "the term \"%1\" is not true or false"),
                                 {text::Shown(key)}));
        return {key, {value.get<bool>() ? "true" : "false"}, false, true};
    }
    LoanTerm term{key, {}, value.is_array(), false};
    const auto add = [&](const Json& item) {
        const std::optional<std::string> text = ValueText(item);
        if (!text)
            Refuse(fileName, Arg(Translate("LoanFile", "the term \"%1\" is not a number or text"),
                                 {text::Shown(key)}));
        term.values.push_back(*text);
    };
    // An array inside the array is refused by `add`, as it is neither number nor text. An empty
    // array gives a list term without values.
    if (term.list)
        std::for_each(value.begin(), value.end(), add);
    else
        add(value);
    return term;
}

// A missing member is the same as an empty text, but one that is present must be a string, so null
// is refused.
std::string OptionalText(const Json& document, const char* member, const std::string& fileName) {
    const auto found = document.find(member);
    if (found == document.end())
        return {};
    if (!found->is_string())
        Refuse(fileName, Arg(Translate("LoanFile", "\"%1\" is not text"), {member}));
    return found->get<std::string>();
}

Refinance ReadRefinance(const Json& value, const std::string& fileName) {
    // Safe to call before the is_object() test below, because find() on a JSON value that is not
    // an object returns end(). A member that is missing or not a string reads as empty.
    const auto member = [&](const char* name) -> std::string {
        const auto found = value.find(name);
        return found != value.end() && found->is_string() ? found->get<std::string>() : "";
    };
    Refinance refinance{member("from"), member("at")};
    if (!value.is_object() || refinance.from.empty() || !ParseYearMonth(refinance.at))
        Refuse(fileName, Translate("LoanFile", "\"refinance\" needs \"from\", a loan file, and "
                                               "\"at\", a month written YYYY-MM"));
    return refinance;
}

// Every value of a known term goes through its option, as on the command line.
void CheckTerms(const LoanFile& file, const std::string& fileName) {
    // Takes the values as the options apply them and is then dropped; only the errors and the
    // range tests at the end matter.
    CommandLine scratch;
    for (const LoanTerm& term : file.terms) {
        // Not null here: ParseLoanFile, the only caller, puts a term in the list only after
        // TermOption has found its option.
        const CommandOption* option = TermOption(term.key);
        // ReadTerm has already made sure that a switch is true or false.
        if (term.isSwitch)
            continue;
        if (!term.list && term.values.size() != 1)
            Refuse(fileName, Arg(Translate("LoanFile", "the term \"%1\" has no value"),
                                 {text::Shown(term.key)}));
        for (const std::string& value : term.values) {
            if (!text::IsValidUtf8(value))
                Refuse(fileName, Arg(Translate("LoanFile", "the term \"%1\" is not valid UTF-8"),
                                     {text::Shown(term.key)}));
            try {
                // The option's own parser judges the value, and its complaint becomes the reason
                // in a message that names the file.
                option->apply(scratch, option->name, value);
            } catch (const UsageError& e) {
                Refuse(fileName, e.Message());
            }
        }
    }
    // The terms every loan has, in the range a schedule takes.
    const auto outOfRange = [&](const char* key, bool inRange, const char* range) {
        // A term the file leaves out is not judged, as the scratch inputs then hold only their
        // defaults. The range texts are merely marked for translation where they are passed in and
        // are translated here.
        if (file.Find(key) && !inRange)
            Refuse(fileName, Arg(Translate("LoanFile", "the term \"%1\" is out of range: %2"),
                                 {key, Translate("LoanFile", range)}));
    };
    const TableInputs& in = scratch.inputs;
    // The conditions say what is inside the range, so a NaN, which fails every comparison, counts
    // as outside.
    outOfRange("loan", in.loan > 0 && in.loan < 1e10L,
               QT_TRANSLATE_NOOP("LoanFile", "more than 0 and less than 10,000,000,000"));
    // 30 passes and 12.5 fails the floor test. The text spells out the upper limit, so it has to
    // change together with kMaxScheduleYears.
    outOfRange("years",
               in.term >= 1 && in.term <= kMaxScheduleYears && in.term == std::floor(in.term),
               QT_TRANSLATE_NOOP("LoanFile", "a whole number of years from 1 to 100"));
    outOfRange("rate", in.interest > 0 && in.interest < 100,
               QT_TRANSLATE_NOOP("LoanFile", "more than 0 and less than 100 percent"));
}

// Keeps one term per key. A replaced term stays in its position, so editing a value does not
// reorder the saved file.
void Put(std::vector<LoanTerm>& terms, LoanTerm term) {
    const auto found = std::find_if(terms.begin(), terms.end(),
                                    [&](const LoanTerm& t) { return t.key == term.key; });
    if (found == terms.end())
        terms.push_back(std::move(term));
    else
        *found = std::move(term);
}

} // namespace

// Terms are defined by exclusion: a new entry in kCommandOptions becomes a loan term that files
// can hold unless it is also added to kNotTerms.
bool IsLoanTermOption(const std::string& option) {
    for (const CommandOption& known : kCommandOptions)
        if (option == known.name)
            return !kNotTerms.contains(option);
    return false;
}

// The pointer leads into `terms`, so it must not be used after Set, SetList or Remove has changed
// the list.
const LoanTerm* LoanFile::Find(const std::string& key) const {
    const auto found = std::find_if(terms.begin(), terms.end(),
                                    [&](const LoanTerm& term) { return term.key == key; });
    return found == terms.end() ? nullptr : &*found;
}

// Stores a plain term whatever the key was before. It does not suit a switch, whose value would be
// saved as text where ReadTerm wants a boolean.
void LoanFile::Set(const std::string& key, const std::string& value) {
    Put(terms, {key, {value}, false, false});
}

void LoanFile::SetList(const std::string& key, const std::vector<std::string>& values) {
    if (values.empty())
        Remove(key);
    else
        Put(terms, {key, values, true, false});
}

// Does nothing when the key is not there.
void LoanFile::Remove(const std::string& key) {
    std::erase_if(terms, [&](const LoanTerm& term) { return term.key == key; });
}

LoanFile ParseLoanFile(const std::string& text, const std::string& fileName) {
    // Tested before parsing, so that an empty or blank file gets its own message instead of "not
    // JSON".
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        Refuse(fileName, Translate("LoanFile", "it is empty"));
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception&) {
        Refuse(fileName, Translate("LoanFile", "it is not JSON"));
    }
    // The order matters: operator[] on a non-const object would add a missing "format" as null, so
    // contains() goes first, and both need an object.
    if (!document.is_object() || !document.contains("format") ||
        document["format"] != kLoanFileFormat)
        Refuse(fileName, Translate("LoanFile", "it is not a Quorbel loan file"));
    const auto version = document.find("version");
    // The type is tested before the value is compared. A version written 1.0 is a floating-point
    // number in JSON and is refused.
    if (version == document.end() || !version->is_number_integer() || *version < 1)
        Refuse(fileName, Translate("LoanFile", "its \"version\" is not a whole number from 1"));
    // A newer file is refused whole, even if all its members happen to be known.
    if (*version > kLoanFileVersion)
        Refuse(fileName,
               Arg(Translate("LoanFile", "it was written by a newer Quorbel (version %1 of the "
                                         "format; this Quorbel reads version %2)"),
                   {version->dump(), std::to_string(kLoanFileVersion)}));

    LoanFile file;
    file.name = OptionalText(document, "name", fileName);
    file.notes = OptionalText(document, "notes", fileName);
    Json other = Json::object();
    Json otherTerms = Json::object();
    // Each member goes to one place: a field of the file, or `other` when its name is unknown.
    // Inside "terms" the same split is made per term.
    for (const auto& [key, value] : document.items()) {
        if (key == "format" || key == "version" || key == "name" || key == "notes")
            continue;
        if (key == "refinance") {
            file.refinance = ReadRefinance(value, fileName);
        } else if (key == "terms") {
            if (!value.is_object())
                Refuse(fileName, Translate("LoanFile", "\"terms\" is not an object"));
            for (const auto& [term, termValue] : value.items()) {
                if (const CommandOption* option = TermOption(term))
                    file.terms.push_back(ReadTerm(*option, term, termValue, fileName));
                else
                    otherTerms[term] = termValue;
            }
        } else {
            other[key] = value;
        }
    }
    file.otherMembers = other.dump();
    file.otherTerms = otherTerms.dump();
    // Runs once all terms are read, since the range tests look at the values they leave behind
    // together.
    CheckTerms(file, fileName);
    return file;
}

LoanFile ReadLoanFile(const std::string& fileName) {
    // Opened without waiting, so a FIFO is seen for what it is rather than waited on.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        Refuse(fileName, std::strerror(errno));
    // The checks look at the open descriptor, not the name, so they hold for the very file that is
    // read even if the name is reused meanwhile.
    struct stat info {};
    std::string text;
    // Problems are noted here rather than thrown, so that the descriptor is closed before Refuse
    // throws.
    const char* problem = nullptr;
    if (::fstat(fd, &info) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        problem = QT_TRANSLATE_NOOP("LoanFile", "it is not a regular file");
    else if (static_cast<std::size_t>(info.st_size) > kLoanFileMaxBytes)
        problem = QT_TRANSLATE_NOOP("LoanFile", "it is larger than 1 MB");
    char buffer[65536];
    // The size is checked again while reading because the file may grow after fstat. Exactly
    // kLoanFileMaxBytes is still accepted; one byte more is not.
    while (!problem) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            problem = std::strerror(errno);
        else if (got == 0)
            break;
        else if (text.append(buffer, static_cast<std::size_t>(got)).size() > kLoanFileMaxBytes)
            problem = QT_TRANSLATE_NOOP("LoanFile", "it is larger than 1 MB");
    }
    ::close(fd);
    if (problem)
        Refuse(fileName, Translate("LoanFile", problem));
    return ParseLoanFile(text, fileName);
}

// Members appear in the order they are added here, as the JSON type keeps insertion order. The
// texts must be valid UTF-8, or dump() throws.
std::string LoanFileText(const LoanFile& file) {
    Json document = Json::object();
    document["format"] = kLoanFileFormat;
    document["version"] = kLoanFileVersion;
    document["name"] = file.name;
    document["notes"] = file.notes;
    Json terms = Json::object();
    for (const LoanTerm& term : file.terms) {
        // A switch goes back to a JSON boolean; other values are written as strings, so a term
        // read as the number 400000 is saved as "400000".
        if (term.isSwitch)
            terms[term.key] = term.values.front() == "true";
        else if (term.list)
            terms[term.key] = term.values;
        else if (!term.values.empty())
            terms[term.key] = term.values.front();
    }
    // Must hold a JSON object, as the default "{}" does. These terms come after the known ones,
    // and one with the same key would replace the known one.
    const Json otherTerms = Json::parse(file.otherTerms);
    for (const auto& [key, value] : otherTerms.items())
        terms[key] = value;
    document["terms"] = terms;
    // Left out entirely when the loan is not a refinance, since ReadRefinance would refuse an
    // empty one.
    if (file.refinance)
        document["refinance"] = {{"from", file.refinance->from}, {"at", file.refinance->at}};
    const Json otherMembers = Json::parse(file.otherMembers);
    for (const auto& [key, value] : otherMembers.items())
        document[key] = value;
    return document.dump(2) + "\n";
}

std::vector<std::string> LoanFileArguments(const LoanFile& file,
                                           const std::set<std::string>& skip) {
    std::vector<std::string> args;
    for (const LoanTerm& term : file.terms) {
        const std::string option = "--" + term.key;
        // Skips the term with all its values: a single "--lump" in `skip` sets aside every lump
        // sum of the file.
        if (skip.contains(option))
            continue;
        if (term.isSwitch) {
            // A false switch gives no argument, because leaving the option out is how a command
            // line says no.
            if (term.values.front() == "true")
                args.push_back(option);
            continue;
        }
        // The option is repeated for each value, so lumps "12:10000" and "24:5000" give four
        // arguments. An empty list gives none.
        for (const std::string& value : term.values) {
            args.push_back(option);
            args.push_back(value);
        }
    }
    return args;
}

// Removing the name before inserting it moves a known file to the front: A, B, C, D with C becomes
// C, A, B, D. A new E gives E, A, B, C when `count` is 4, the oldest falling off the end.
std::vector<std::string> WithRecentFile(std::vector<std::string> recent,
                                        const std::string& fileName, std::size_t count) {
    std::erase(recent, fileName);
    recent.insert(recent.begin(), fileName);
    if (recent.size() > count)
        recent.resize(count);
    return recent;
}

} // namespace quorbel
