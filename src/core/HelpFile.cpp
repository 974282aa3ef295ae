/*
 * Reads a line-based help text into topics and a keyword index, and renders a topic as HTML. Load
 * passes the file's bytes to Parse, which collects directives, body lines and links in one pass
 * and checks cross-references afterwards, because a link may name a later topic. The index is
 * built last, sorted by case-folded keyword, and FindKeyword and SearchKeywords depend on that
 * order. TopicHtml splits the stored body into lines again and relies on the link checks Parse has
 * made.
 */
#include "HelpFile.h"

#include "Exceptions.h"
#include "Text.h"
#include "Translate.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace quorbel {
namespace {

using text::Trim;

constexpr std::string_view kMagic = "QUORBEL HELP 1";

// Keywords are English; folding ASCII letters is all the index needs.
std::string Fold(std::string_view text) {
    // Bytes outside A to Z stay as they are, so UTF-8 sequences survive but accented letters keep
    // their case. Building the index and searching it must use this same folding, or lookups would
    // miss.
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

bool IsBlank(std::string_view line) {
    return Trim(line).empty();
}

std::optional<std::int32_t> ParseId(std::string_view text) {
    text = Trim(text);
    // Ten digits at most fit easily in a long long, so from_chars cannot overflow and its result
    // needs no check. A sign is refused here, while 2147483648 passes this test and is refused by
    // the range check below.
    if (text.empty() || text.size() > 10 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Splits at LF, CR or CR LF and keeps empty lines, since they separate blocks; a line break at the
// very end adds no further line. "a\r\n\r\nb" gives "a", "" and "b". The results are views, so the
// text must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            if (start < text.size())
                lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

// Helper for one parse: it words errors with the source name and line, and gathers links for
// checking once the topics are known.
class Parser {
public:
    // Keeps a reference to the name, not a copy, so the string passed in must outlive the parser.
    explicit Parser(const std::string& sourceName) : source_(sourceName) {}

    [[noreturn]] void Fail(std::size_t line, const std::string& what) const {
        throw EFileError(
            Arg(Translate("HelpFile", "%1, line %2: %3"), {source_, std::to_string(line), what}));
    }

    std::int32_t Id(std::string_view text, std::size_t line) const {
        const auto id = ParseId(text);
        if (!id)
            Fail(line, Translate("HelpFile",
                                 "the context id must be a whole number from 0 to 2147483647"));
        return *id;
    }

    // Remembers the links of a body line; their targets may come later in the file.
    void CollectLinks(std::string_view line, std::size_t lineNumber) {
        // The search resumes behind each closing "]]", so one line may hold several links. The
        // form is checked here, where the line number is at hand; whether the target exists is
        // checked at the end of Parse.
        for (auto open = line.find("[["); open != std::string_view::npos;
             open = line.find("[[", open)) {
            const auto close = line.find("]]", open + 2);
            if (close == std::string_view::npos)
                Fail(lineNumber, Translate("HelpFile", "a link \"[[\" is not closed by \"]]\""));
            std::string_view inner = line.substr(open + 2, close - open - 2);
            const auto bar = inner.find('|');
            // Without a bar, find gives npos and substr takes the whole inner text as the id:
            // "[[12]]" and "[[12|Costs]]" both name topic 12.
            const auto target = ParseId(inner.substr(0, bar));
            if (!target)
                Fail(lineNumber, Translate("HelpFile", "a link must start with a context id"));
            if (bar != std::string_view::npos && Trim(inner.substr(bar + 1)).empty())
                Fail(lineNumber, Translate("HelpFile", "a link has an empty text"));
            links_.push_back({*target, lineNumber});
            open = close + 2;
        }
    }

    // A link's target and the line it stands on, kept so that a missing topic can be reported at
    // that line.
    struct Link {
        std::int32_t target;
        std::size_t line;
    };

    const std::string& source_;
    std::vector<Link> links_;
};

} // namespace

HelpFile HelpFile::Load(const std::string& path) {
    // Binary mode leaves the line breaks untouched; SplitLines handles the different kinds itself.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EFileError(Arg(Translate("HelpFile", "Cannot open the help file %1."), {path}));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw EFileError(Arg(Translate("HelpFile", "Cannot read the help file %1."), {path}));
    return Parse(text.str(), path);
}

HelpFile HelpFile::Parse(std::string_view text, const std::string& sourceName) {
    // A UTF-8 byte order mark would otherwise keep the first line from matching the magic text.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty() || Trim(lines[0]) != kMagic || text.find('\0') != std::string_view::npos)
        throw EFileError(sourceName + " is not a Quorbel help file.");

    Parser parser(sourceName);
    HelpFile file;
    std::optional<std::int32_t> contents;
    // topicLines and bodies run parallel to file.topics_: a new topic adds one element to each,
    // and the checks after the loop use one index for the three. The body lines are views into the
    // input until they are joined there.
    std::vector<std::size_t> topicLines;
    std::vector<std::vector<std::string_view>> bodies;

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        const std::string_view line = lines[i];
        // A comment line is dropped even inside a topic and does not count as a blank line, so a
        // paragraph continues across it.
        if (line.starts_with('#'))
            continue;
        if (!line.starts_with('@')) {
            if (file.topics_.empty()) {
                if (!IsBlank(line))
                    parser.Fail(lineNumber, Translate("HelpFile", "text before the first topic"));
                continue;
            }
            parser.CollectLinks(line, lineNumber);
            bodies.back().push_back(line);
            continue;
        }

        // For "@topic 12" the blank is at 6, which gives the name "topic" and the argument "12".
        // Without a blank the argument is empty, and an id read from it fails.
        const auto space = line.find_first_of(" \t");
        const std::string_view name =
            line.substr(1, space == std::string_view::npos ? std::string_view::npos : space - 1);
        const std::string_view argument =
            space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));

        if (name == "contents" || name == "helponhelp") {
            if (!file.topics_.empty())
                parser.Fail(
                    lineNumber,
                    Arg(Translate("HelpFile", "@%1 belongs before the first topic"), {name}));
            // The reference lets one duplicate check and one assignment serve both directives.
            auto& target = name == "contents" ? contents : file.helpOnHelpId_;
            if (target)
                parser.Fail(lineNumber, Arg(Translate("HelpFile", "@%1 is given twice"), {name}));
            target = parser.Id(argument, lineNumber);
        } else if (name == "topic") {
            const std::int32_t id = parser.Id(argument, lineNumber);
            if (file.Find(id))
                parser.Fail(lineNumber, Arg(Translate("HelpFile", "topic %1 is defined twice"),
                                            {std::to_string(id)}));
            file.topics_.push_back({id, {}, {}, {}});
            topicLines.push_back(lineNumber);
            bodies.emplace_back();
        } else if (name == "title" || name == "keywords") {
            if (file.topics_.empty())
                parser.Fail(lineNumber, Arg(Translate("HelpFile", "@%1 outside a topic"), {name}));
            HelpTopic& topic = file.topics_.back();
            if (name == "title") {
                // An empty title means none has been given yet, which is why an empty argument is
                // refused rather than stored.
                if (!topic.title.empty())
                    parser.Fail(lineNumber, Translate("HelpFile", "the topic has a second title"));
                if (argument.empty())
                    parser.Fail(lineNumber, Translate("HelpFile", "the title is empty"));
                topic.title = argument;
                continue;
            }
            // Empty pieces are skipped, so "loan; rate;;" gives "loan" and "rate". A further
            // @keywords line in the same topic adds to the list.
            std::string_view rest = argument;
            while (!rest.empty()) {
                const auto semicolon = rest.find(';');
                const std::string_view keyword = Trim(rest.substr(0, semicolon));
                if (!keyword.empty())
                    topic.keywords.emplace_back(keyword);
                rest = semicolon == std::string_view::npos ? std::string_view{}
                                                           : rest.substr(semicolon + 1);
            }
        } else {
            parser.Fail(lineNumber, Arg(Translate("HelpFile", "unknown directive @%1"), {name}));
        }
    }

    if (file.topics_.empty())
        throw EFileError(sourceName + " holds no topics.");
    for (std::size_t t = 0; t < file.topics_.size(); ++t) {
        // Reported at the line of the @topic directive, since a missing title has no line of its
        // own.
        if (file.topics_[t].title.empty())
            parser.Fail(topicLines[t], Translate("HelpFile", "the topic has no @title"));
        auto& body = bodies[t];
        // Blank lines at both ends are dropped, while those inside remain because TopicHtml ends a
        // block at them. A topic without text gets an empty body.
        while (!body.empty() && IsBlank(body.back()))
            body.pop_back();
        auto first = std::find_if_not(body.begin(), body.end(), IsBlank);
        std::string joined;
        for (auto it = first; it != body.end(); ++it) {
            if (it != first)
                joined += '\n';
            joined += *it;
        }
        file.topics_[t].body = std::move(joined);
    }
    if (!contents)
        throw EFileError(sourceName + " names no @contents topic.");
    if (!file.Find(*contents))
        throw EFileError(sourceName + ": the contents topic " + std::to_string(*contents) +
                         " does not exist.");
    file.contentsId_ = *contents;
    if (file.helpOnHelpId_ && !file.Find(*file.helpOnHelpId_))
        throw EFileError(sourceName + ": the help-on-help topic " +
                         std::to_string(*file.helpOnHelpId_) + " does not exist.");
    // Inline relies on this check when it looks up a link's title.
    for (const auto& link : parser.links_)
        if (!file.Find(link.target))
            parser.Fail(link.line,
                        Arg(Translate("HelpFile", "the link names topic %1, which does not exist"),
                            {std::to_string(link.target)}));

    std::map<std::string, HelpIndexEntry> byKey;
    for (const HelpTopic& topic : file.topics_)
        for (const std::string& keyword : topic.keywords) {
            // Spellings that differ in ASCII case share an entry, and the first one met is the one
            // shown: "Loan" then "loan" gives one entry, "Loan". Stored keywords are never empty,
            // so an empty one marks a new entry.
            HelpIndexEntry& entry = byKey[Fold(keyword)];
            if (entry.keyword.empty())
                entry.keyword = keyword;
            // A topic that repeats a keyword is listed once under it.
            if (std::find(entry.topics.begin(), entry.topics.end(), topic.contextId) ==
                entry.topics.end())
                entry.topics.push_back(topic.contextId);
        }
    // The map yields its keys in ascending order, which leaves index_ sorted by folded keyword as
    // the binary search in FindKeyword requires.
    for (auto& [key, entry] : byKey)
        file.index_.push_back(std::move(entry));
    return file;
}

const HelpTopic* HelpFile::Find(std::int32_t contextId) const {
    const auto it = std::find_if(topics_.begin(), topics_.end(),
                                 [&](const HelpTopic& t) { return t.contextId == contextId; });
    // The pointer leads into topics_ and is valid only while this object lives and its topics stay
    // unchanged.
    return it == topics_.end() ? nullptr : &*it;
}

std::optional<std::size_t> HelpFile::FindKeyword(std::string_view prefix) const {
    const std::string key = Fold(prefix);
    // The first entry not below the prefix is the first match if there is one: with "apr",
    // "balance" and "balloon", the prefix "bal" gives 1. An empty prefix gives the first entry, or
    // nothing when the index is empty.
    const auto it = std::lower_bound(
        index_.begin(), index_.end(), key,
        [](const HelpIndexEntry& e, const std::string& k) { return Fold(e.keyword) < k; });
    if (it == index_.end() || !Fold(it->keyword).starts_with(key))
        return std::nullopt;
    return static_cast<std::size_t>(it - index_.begin());
}

std::vector<const HelpIndexEntry*> HelpFile::SearchKeywords(std::string_view prefix) const {
    std::vector<const HelpIndexEntry*> found;
    const auto first = FindKeyword(prefix);
    if (!first)
        return found;
    const std::string key = Fold(prefix);
    // Keywords sharing a prefix lie side by side in the sorted index, so the run ends at the first
    // that differs. The pointers returned lead into index_.
    for (std::size_t i = *first; i < index_.size() && Fold(index_[i].keyword).starts_with(key); ++i)
        found.push_back(&index_[i]);
    return found;
}

namespace {

// Bold and links inside one paragraph, list item or table cell.
std::string Inline(std::string_view text, const HelpFile& file) {
    // Scans from left to right: "**" toggles bold, "[[" starts a link, and anything else is
    // escaped one character at a time. Bold left open is closed at the end, so the element does
    // not spill into the following blocks.
    std::string out;
    bool bold = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i).starts_with("**")) {
            out += bold ? "</b>" : "<b>";
            bold = !bold;
            i += 2;
        } else if (text.substr(i).starts_with("[[")) {
            // The parser has checked that every link is closed and names a topic.
            const auto close = text.find("]]", i + 2);
            const std::string_view inner = text.substr(i + 2, close - i - 2);
            const auto bar = inner.find('|');
            const std::int32_t target = ParseId(inner.substr(0, bar)).value_or(0);
            const HelpTopic* topic = file.Find(target);
            // Without a label the link shows its topic's title, escaped but not searched for
            // markup. A label goes through Inline again, so it may contain bold text of its own.
            const std::string label = bar == std::string_view::npos
                                          ? text::XmlEscaped(topic ? topic->title : std::string())
                                          : Inline(Trim(inner.substr(bar + 1)), file);
            out += "<a href=\"topic:" + std::to_string(target) + "\">" + label + "</a>";
            i = close + 2;
        } else {
            out += text::XmlEscaped(text.substr(i, 1));
            ++i;
        }
    }
    if (bold)
        out += "</b>";
    return out;
}

// A table row split at its bars; a bar inside a link belongs to the link.
std::vector<std::string_view> SplitCells(std::string_view row) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row.substr(i).starts_with("[[")) {
            const auto close = row.find("]]", i + 2);
            // Lands on the last bracket, and the loop's ++i then steps past it. The row
            // "a|[[3|b]]|c" therefore gives three cells. An unclosed link ends the scan and leaves
            // the rest as one cell.
            i = close == std::string_view::npos ? row.size() : close + 1;
        } else if (row[i] == '|') {
            cells.push_back(row.substr(start, i - start));
            start = i + 1;
        }
    }
    // The text after the last bar is a cell too, so a row without bars gives one cell.
    cells.push_back(row.substr(start));
    return cells;
}

} // namespace

// Walks the body line by line with one block open at a time. Paragraph and list text gathers in
// pending until the block or item ends, so bold or a label may run over a line break; table rows
// are written at once. An unknown id gives an empty string.
std::string HelpFile::TopicHtml(std::int32_t contextId) const {
    const HelpTopic* topic = Find(contextId);
    if (!topic)
        return {};
    std::string html = "<h2>" + text::XmlEscaped(topic->title) + "</h2>\n";
    enum class Block { None, Paragraph, List, Table } block = Block::None;
    std::string pending; // text of the open paragraph or list item

    // Writes pending according to the block still open, so it must run before block changes. The
    // empty check for lists avoids an empty item when the list has just been opened.
    const auto flushText = [&] {
        if (block == Block::Paragraph)
            html += "<p>" + Inline(pending, *this) + "</p>\n";
        else if (block == Block::List && !pending.empty())
            html += "<li>" + Inline(pending, *this) + "</li>\n";
        pending.clear();
    };
    // Flushes first, so that the last item is written inside its list before the end tag.
    const auto close = [&] {
        flushText();
        if (block == Block::List)
            html += "</ul>\n";
        else if (block == Block::Table)
            html += "</table>\n";
        block = Block::None;
    };
    const auto append = [&](std::string_view text) {
        if (!pending.empty())
            pending += ' ';
        pending += Trim(text);
    };

    for (std::string_view line : SplitLines(topic->body)) {
        if (IsBlank(line)) {
            close();
        } else if (line.starts_with("== ")) {
            close();
            html += "<h3>" + Inline(Trim(line.substr(3)), *this) + "</h3>\n";
        } else if (line.starts_with("- ")) {
            if (block != Block::List) {
                close();
                html += "<ul>\n";
                block = Block::List;
            }
            // Ends the item before this one; a list just opened has nothing pending.
            flushText();
            append(line.substr(2));
        } else if (line.starts_with('|')) {
            if (block != Block::Table) {
                close();
                html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                        "style=\"border-collapse: collapse\">\n";
                block = Block::Table;
            }
            // The outer bars are removed so that they do not produce empty cells: "| a | b |"
            // leaves " a | b ", which is two cells. The closing bar is optional.
            std::string_view cells = Trim(line).substr(1);
            if (cells.ends_with('|'))
                cells.remove_suffix(1);
            html += "<tr>";
            for (std::string_view cell : SplitCells(cells))
                html += "<td>" + Inline(Trim(cell), *this) + "</td>";
            html += "</tr>\n";
        } else if (block == Block::List && (line.starts_with(' ') || line.starts_with('\t'))) {
            // An indented line continues the current item only while a list is open; elsewhere it
            // is treated as paragraph text.
            append(line);
        } else {
            // An unindented plain line after a list or table closes that block and starts a
            // paragraph.
            if (block != Block::Paragraph) {
                close();
                block = Block::Paragraph;
            }
            append(line);
        }
    }
    // The body does not end in a blank line, so the last block is still open here and its text
    // unwritten.
    close();
    return html;
}

} // namespace quorbel
