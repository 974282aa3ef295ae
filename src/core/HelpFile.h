#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's help file (tolva.hlp): a UTF-8 text of topics.
//
//   QUORBEL HELP 1                    first line, identifies the format
//   @contents 1                       context id of the contents topic (required)
//   @helponhelp 90                    context id of the "how to use help" topic (optional)
//   # a comment line                  lines starting with "#" are ignored everywhere
//
//   @topic 35                         starts a topic; context ids are unique, 0..2147483647
//   @title The print preview          required, once per topic
//   @keywords print preview; zoom     ";"-separated, the line may repeat
//   Body lines follow, in a light markup:
//     blank line          ends a paragraph (consecutive lines are joined)
//     == Heading          a heading inside the topic
//     - item              a bullet item; indented lines continue it
//     | a | b |           a table row; consecutive rows form one table
//     **bold**            bold text
//     [[35]]              a link to topic 35, shown with its title
//     [[35|see here]]     a link to topic 35 with its own text
//
// Every link must name an existing topic. Anything else that breaks these rules makes the
// file unusable: loading fails with an EFileError naming the file and the line.
namespace quorbel {

struct HelpTopic {
    std::int32_t contextId = 0;
    std::string title;
    std::vector<std::string> keywords;
    std::string body; // the markup, lines joined by "\n"
};

// One keyword of the index with the topics (in file order) that list it.
struct HelpIndexEntry {
    std::string keyword;
    std::vector<std::int32_t> topics;
};

class HelpFile {
public:
    // Reads and parses a file; EFileError when it is missing, unreadable or malformed.
    static HelpFile Load(const std::string& path);
    // Parses text; sourceName names the file in error messages.
    static HelpFile Parse(std::string_view text, const std::string& sourceName);

    const std::vector<HelpTopic>& Topics() const { return topics_; }
    const HelpTopic* Find(std::int32_t contextId) const;
    const HelpTopic& Contents() const { return *Find(contentsId_); }
    std::int32_t ContentsId() const { return contentsId_; }
    std::optional<std::int32_t> HelpOnHelpId() const { return helpOnHelpId_; }

    // Keywords sorted without regard to case; equal keywords of several topics are merged.
    const std::vector<HelpIndexEntry>& Index() const { return index_; }
    // Position in Index() of the first keyword starting with prefix (case-insensitive);
    // an empty prefix matches the first keyword.
    std::optional<std::size_t> FindKeyword(std::string_view prefix) const;
    // All index entries whose keyword starts with prefix (case-insensitive), in index order.
    std::vector<const HelpIndexEntry*> SearchKeywords(std::string_view prefix) const;

    // The topic as an HTML fragment; links point to "topic:<context id>".
    std::string TopicHtml(std::int32_t contextId) const;

private:
    HelpFile() = default;

    std::vector<HelpTopic> topics_;
    std::vector<HelpIndexEntry> index_;
    std::int32_t contentsId_ = 0;
    std::optional<std::int32_t> helpOnHelpId_;
};

} // namespace quorbel
