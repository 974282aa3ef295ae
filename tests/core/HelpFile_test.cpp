/*
 * Checks the help files in the source tree and the parser that reads them. The first group loads
 * the English file and its translations and tests their content: titles, keywords, links from the
 * contents page and the sorted keyword index. The second group feeds small texts to
 * HelpFile::Parse to fix the HTML it produces and the exact error for each kind of malformed file.
 * A mistake in a help file's text can therefore fail these tests with no change to the code.
 */
#include "Exceptions.h"
#include "HelpFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <string>
#include <vector>

using quorbel::EFileError;
using quorbel::HelpFile;

namespace {

const std::string kShippedFile = QUORBEL_SOURCE_DIR "/resources/tolva.hlp";

// The languages a help file is shipped in besides English: tolva_LANGUAGE.hlp.
std::vector<std::string> TranslatedHelpLanguages() {
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(QUORBEL_SOURCE_DIR "/resources")) {
        const std::string name = entry.path().filename().string();
        // The prefix takes 6 characters and the extension 4, so tolva_xx.hlp, 12 long, gives the 2
        // characters from position 6.
        if (name.starts_with("tolva_") && name.ends_with(".hlp"))
            languages.push_back(name.substr(6, name.size() - 10));
    }
    // An empty list would let the loops over the languages pass without checking anything.
    EXPECT_FALSE(languages.empty());
    return languages;
}

HelpFile Shipped() {
    return HelpFile::Load(kShippedFile);
}

// Returns the message of the EFileError, or a marker when the text parses. Another type of
// exception is not caught and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        HelpFile::Parse(text, "test.hlp");
    } catch (const EFileError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(HelpFileShipped, HasContentsHelpOnHelpAndPrintPreviewTopic) {
    const HelpFile file = Shipped();
    EXPECT_EQ(file.ContentsId(), file.Contents().contextId);
    EXPECT_NE(file.Contents().title.find("Contents"), std::string::npos);
    ASSERT_TRUE(file.HelpOnHelpId());
    EXPECT_EQ(file.Find(*file.HelpOnHelpId())->title, "How to use help");

    // Topics are looked up by number, so renumbering this one in the help file breaks the lookup
    // even if its text stays.
    const quorbel::HelpTopic* preview = file.Find(35);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->title, "The print preview");
    for (const char* word : {"Zoom Out", "100%", "Zoom in", "Page Down", "Print"})
        EXPECT_NE(preview->body.find(word), std::string::npos) << word;
}

TEST(HelpFileShipped, EveryTopicHasKeywordsAndIsReachableFromContents) {
    const HelpFile file = Shipped();
    const std::string contents = file.TopicHtml(file.ContentsId());
    for (const auto& topic : file.Topics()) {
        EXPECT_FALSE(topic.keywords.empty()) << topic.title;
        if (topic.contextId != file.ContentsId()) {
            // The link must stand on the contents page itself, not on a page reached from it. The
            // closing quote in the search keeps topic 3 from being found in a link to topic 35.
            EXPECT_NE(contents.find("href=\"topic:" + std::to_string(topic.contextId) + "\""),
                      std::string::npos)
                << topic.title;
        }
    }
}

// A language's help has topics of the English help, with their numbers and titles of their
// own, so a window's help call finds the same topic in any language, each reachable from the
// contents.
TEST(HelpFileShipped, EveryLanguageHasTheEnglishTopics) {
    const HelpFile english = Shipped();
    for (const std::string& language : TranslatedHelpLanguages()) {
        const HelpFile file =
            HelpFile::Load(QUORBEL_SOURCE_DIR "/resources/tolva_" + language + ".hlp");
        // Both fixed entry points must have the same numbers in each language.
        EXPECT_EQ(file.ContentsId(), english.ContentsId()) << language;
        EXPECT_EQ(file.HelpOnHelpId(), english.HelpOnHelpId()) << language;
        const std::string contents = file.TopicHtml(file.ContentsId());
        for (const auto& topic : file.Topics()) {
            const quorbel::HelpTopic* original = english.Find(topic.contextId);
            // Stops the test here, since the title is read through this pointer below.
            ASSERT_NE(original, nullptr) << language << " " << topic.title;
            EXPECT_FALSE(topic.keywords.empty()) << language << " " << topic.title;
            // An equal title counts as untranslated, so a translation needs a different wording
            // even where the same word would do.
            EXPECT_NE(topic.title, original->title) << language << " untranslated";
            if (topic.contextId != file.ContentsId()) {
                EXPECT_NE(contents.find("href=\"topic:" + std::to_string(topic.contextId) + "\""),
                          std::string::npos)
                    << language << " " << topic.title;
            }
        }
    }
}

TEST(HelpFileShipped, IndexIsSortedWithoutCaseAndSearchesByPrefix) {
    const HelpFile file = Shipped();
    const auto& index = file.Index();
    const auto folded = [](std::string s) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes of UTF-8 text can be.
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // Strictly less, so this also proves that no keyword appears twice in different case.
    for (std::size_t i = 1; i < index.size(); ++i)
        EXPECT_LT(folded(index[i - 1].keyword), folded(index[i].keyword));

    const auto preview = file.SearchKeywords("PRINT PRE");
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0]->keyword, "Print Preview"); // the first spelling wins
    EXPECT_EQ(preview[0]->topics.front(), 20);       // the printing topic lists it too
    EXPECT_NE(std::find(preview[0]->topics.begin(), preview[0]->topics.end(), 35),
              preview[0]->topics.end());

    for (const auto* entry : file.SearchKeywords("print"))
        EXPECT_EQ(folded(entry->keyword).rfind("print", 0), 0u) << entry->keyword;
    EXPECT_GT(file.SearchKeywords("print").size(), 2u);
    // An empty prefix matches the first entry. The result is an optional position, so 0 is a hit
    // and only an empty result means not found.
    EXPECT_EQ(file.FindKeyword(""), 0u);
    // A prefix finds the first entry that starts with it, in any case.
    EXPECT_EQ(file.FindKeyword("tolva"), file.FindKeyword("TOLVA.INI"));
    EXPECT_FALSE(file.FindKeyword("zzz"));
}

TEST(HelpFileParse, MarkupBecomesHtml) {
    // The text starts with a byte-order mark and uses CR LF, and both must vanish. Topic 7 links
    // to topic 8 before it is defined, yet [[8]] shows its title, so titles can be filled in only
    // after the later topics are read. An indented line continues its list item, and plain lines
    // are joined with a space.
    const HelpFile file = HelpFile::Parse("\xEF\xBB\xBFQUORBEL HELP 1\r\n"
                                          "@contents 7\r\n"
                                          "@topic 7\r\n"
                                          "@title A <&> B\r\n"
                                          "@keywords Beta; alpha; beta\r\n"
                                          "First line\r\n"
                                          "joined, **bold** and [[8]].\r\n"
                                          "\r\n"
                                          "== Part\r\n"
                                          "- one\r\n"
                                          "  more\r\n"
                                          "- [[8|two]]\r\n"
                                          "| a | [[8|b]] |\r\n"
                                          "@topic 8\r\n"
                                          "@title Eight\r\n"
                                          "@keywords ALPHA\r\n",
                                          "t");
    EXPECT_EQ(file.TopicHtml(7), "<h2>A &lt;&amp;&gt; B</h2>\n"
                                 "<p>First line joined, <b>bold</b> and "
                                 "<a href=\"topic:8\">Eight</a>.</p>\n"
                                 "<h3>Part</h3>\n"
                                 "<ul>\n<li>one more</li>\n"
                                 "<li><a href=\"topic:8\">two</a></li>\n</ul>\n"
                                 "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                                 "style=\"border-collapse: collapse\">\n"
                                 "<tr><td>a</td><td><a href=\"topic:8\">b</a></td></tr>\n"
                                 "</table>\n");
    // Four keywords make two entries: alpha and ALPHA merge across both topics under the first
    // spelling, and the repeated beta lists topic 7 just once.
    ASSERT_EQ(file.Index().size(), 2u);
    EXPECT_EQ(file.Index()[0].keyword, "alpha");
    EXPECT_EQ(file.Index()[0].topics, (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(file.Index()[1].keyword, "Beta");
    EXPECT_EQ(file.Index()[1].topics, (std::vector<std::int32_t>{7}));
    // An unknown topic gives empty text, not an error.
    EXPECT_EQ(file.TopicHtml(99), "");
}

TEST(HelpFileParse, MalformedFilesGiveAClearError) {
    const std::string head = "QUORBEL HELP 1\n@contents 1\n";
    const std::string one = "@topic 1\n@title One\n";
    // The sample with zero bytes needs its length spelled out, or the string would end at the
    // first of them. A missing title is reported at its @topic line, and a broken link at the line
    // holding it. Missing contents or help-on-help topics show only once the whole file is read,
    // so those messages carry no line number.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "test.hlp is not a Quorbel help file."},
        {std::string("?_\x03\0\0\0", 6), "test.hlp is not a Quorbel help file."},
        {"QUORBEL HELP 1\n@topic 1\n@title One\n", "test.hlp names no @contents topic."},
        {head, "test.hlp holds no topics."},
        {head + "stray\n" + one, "test.hlp, line 3: text before the first topic"},
        {head + "@topic x\n", "test.hlp, line 3: the context id must be a whole number from 0 "
                              "to 2147483647"},
        {head + "@topic 2147483648\n", "test.hlp, line 3: the context id must be a whole "
                                       "number from 0 to 2147483647"},
        {head + one + "@topic 1\n", "test.hlp, line 5: topic 1 is defined twice"},
        {head + "@topic 1\nbody\n", "test.hlp, line 3: the topic has no @title"},
        {head + one + "@title Again\n", "test.hlp, line 5: the topic has a second title"},
        {head + one + "@contents 1\n", "test.hlp, line 5: @contents belongs before the first "
                                       "topic"},
        {head + one + "@colour red\n", "test.hlp, line 5: unknown directive @colour"},
        {head + one + "see [[2]]\n", "test.hlp, line 5: the link names topic 2, which does "
                                     "not exist"},
        {head + one + "see [[1|x\n", "test.hlp, line 5: a link \"[[\" is not closed by \"]]\""},
        {"QUORBEL HELP 1\n@contents 3\n" + one, "test.hlp: the contents topic 3 does not exist."},
        {head + "@helponhelp 4\n" + one, "test.hlp: the help-on-help topic 4 does not exist."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

TEST(HelpFileLoad, MissingFileNamesIt) {
    try {
        HelpFile::Load("/nonexistent/tolva.hlp");
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_STREQ(e.what(), "Cannot open the help file /nonexistent/tolva.hlp.");
    }
}
