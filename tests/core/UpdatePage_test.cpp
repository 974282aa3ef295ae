/*
 * Follows an update page from its raw text to what is done with it. SplitLines cuts the page into
 * lines, ParseInfoPage matches them against a set of tag names and fills a PageItems, and separate
 * functions then judge the dates, versions, addresses and file names such a page can hold. The
 * tests are largely tables of input and expected result, and they pin down odd inputs as firmly as
 * ordinary ones. The last ones cover numbers, save names and the read-me text as they are shown.
 */
#include "UpdatePage.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

using namespace quorbel;

namespace {

// Starts from an empty PageItems each time, so a field that no line of the page fills stays an
// empty string and can be compared as such.
PageItems Parse(const std::string& page, const TWfiTags& tags = ProgramUpdateTags()) {
    PageItems items;
    ParseInfoPage(SplitLines(page), tags, items);
    return items;
}

TEST(UpdatePageTest, ReadsEveryItemOfAPage) {
    // The lines end in \r\n, \n and \r by turns, and META and HTTP-EQUIV change their case, but
    // CONTENT stays in capitals because small letters there are read differently.
    const PageItems items = Parse("<HTML><HEAD>\r\n"
                                  "<META HTTP-EQUIV=\"name\" CONTENT=\"Quorbel\">\r\n"
                                  "<META HTTP-EQUIV=\"version\" CONTENT=\"2.4.01\">\n"
                                  "<meta http-equiv=\"date\" CONTENT=\"May 5, 2026\">\r"
                                  "<Meta Http-Equiv=\"url\" CONTENT=\"http://h/q/setup.exe\">\n"
                                  "<META HTTP-EQUIV=\"readme\" CONTENT=\"http://h/q/readme.txt\">\n"
                                  "<META HTTP-EQUIV=\"runparams\" CONTENT=\"/silent /dir x\">\n"
                                  "<META HTTP-EQUIV=\"author\" CONTENT=\"Corvella Software\">\n"
                                  "<META HTTP-EQUIV=\"sha256\" CONTENT=\"abc123\">\n"
                                  "</HEAD></HTML>");
    EXPECT_EQ(items.ProductName, "Quorbel");
    EXPECT_EQ(items.ProductVersion, "2.4.01");
    EXPECT_EQ(items.ProductDateStr, "May 5, 2026");
    EXPECT_EQ(items.DownloadURL, "http://h/q/setup.exe");
    EXPECT_EQ(items.ProductReadMe, "http://h/q/readme.txt");
    EXPECT_EQ(items.RunParams, "/silent /dir x");
    EXPECT_EQ(items.ProductAuthor, "Corvella Software");
    EXPECT_EQ(items.Sha256, "abc123");
    // The tags of these two fields are empty in the program's settings, so none of the names on
    // this page can fill them.
    EXPECT_EQ(items.ProductReadMeExt, "");
    EXPECT_EQ(items.RedirectURL, "");
}

TEST(UpdatePageTest, LineQuirks) {
    // The two lengths sit on either side of the limit: 999 characters are kept whole, while 1000
    // give an empty value and not a shortened one.
    const std::string long999(999, 'x');
    const std::string long1000(1000, 'x');
    struct Case {
        const char* what;
        std::string page;
        std::string version;
    };
    // In the first case no capital CONTENT= is found, so the value starts at the ninth character
    // of the line, just after the eight of "<META HT", and runs to the next quote. That gives
    // "TP-EQUIV=".
    const Case cases[] = {
        {"small letters CONTENT= reads from the ninth character",
         "<META HTTP-EQUIV=\"version\" content=\"2.4\">", "TP-EQUIV="},
        {"blanks before the quote spoil the name",
         "<META HTTP-EQUIV = \"version\" CONTENT=\"2.4\">", ""},
        {"a capital in the name does not match", "<META HTTP-EQUIV=\"Version\" CONTENT=\"2.4\">",
         ""},
        {"only the first item of a line",
         "<META HTTP-EQUIV=\"name\" CONTENT=\"Q\"><META HTTP-EQUIV=\"version\" CONTENT=\"2.4\">",
         ""},
        {"the later line wins",
         "<META HTTP-EQUIV=\"version\" CONTENT=\"2.4\">\n<META HTTP-EQUIV=\"version\" "
         "CONTENT=\"2.5\">",
         "2.5"},
        {"a value of 999 characters", "<META HTTP-EQUIV=\"version\" CONTENT=\"" + long999 + "\">",
         long999},
        {"a value of 1000 characters reads as empty",
         "<META HTTP-EQUIV=\"version\" CONTENT=\"" + long1000 + "\">", ""},
        {"an unterminated value", "<META HTTP-EQUIV=\"version\" CONTENT=\"2.4", ""},
        {"a NUL ends the text",
         std::string("<META HTTP-EQUIV=\"name\">") + '\0' +
             "\n<META HTTP-EQUIV=\"version\" CONTENT=\"2.4\">",
         ""},
        {"a line without META is skipped", "<LINK HTTP-EQUIV=\"version\" CONTENT=\"2.4\">", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Parse(c.page).ProductVersion, c.version);
    }
}

// One line can fill several fields at once, since each empty tag name matches a name that reads as
// empty. A name of 1000 characters reads as empty too, so both lines set the same three fields,
// while the version, whose tag has a name, stays unset.
TEST(UpdatePageTest, EmptyTagNamesMatchEmptyAndUnterminatedNames) {
    TWfiTags tags = ProgramUpdateTags();
    // Empty in the program's settings: AuthorEMailTag, ReadMeExtTag, RedirectTag.
    for (const std::string& line :
         {std::string("<META HTTP-EQUIV=\"\" CONTENT=\"http://h/next.html\">"),
          "<META HTTP-EQUIV=\"" + std::string(1000, 'n') + "\" CONTENT=\"http://h/next.html\">"}) {
        const PageItems items = Parse(line, tags);
        EXPECT_EQ(items.RedirectURL, "http://h/next.html");
        EXPECT_EQ(items.ProductAuthorEMail, "http://h/next.html");
        EXPECT_EQ(items.ProductReadMeExt, "http://h/next.html");
        EXPECT_EQ(items.ProductVersion, "");
    }
    // Once the tag has a name of its own, an empty name on the page no longer sets the redirect.
    tags.RedirectTag = "redirect";
    EXPECT_EQ(Parse("<META HTTP-EQUIV=\"\" CONTENT=\"x\">", tags).RedirectURL, "");
}

TEST(UpdatePageTest, SplitsAtEveryKindOfLineEnd) {
    // \r\n counts as a single end, otherwise an empty line would appear between a and b.
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Two ends in a row do give an empty line, but the end after the last line adds none.
    EXPECT_EQ(SplitLines("a\n\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(SplitLines("").empty());
}

// From 30 December 1899 to 30 December 1999 there are 100 * 365 days plus 24 leap days, which is
// 36524; one more day gives the 36525 of the first check.
TEST(UpdatePageTest, ProductDates) {
    // Day 0 is 30 December 1899; 36525 is 31 December 1999.
    EXPECT_EQ(ParseProductDate("Dec 31, 1999"), 36525);
    EXPECT_EQ(ParseProductDate("December 30, 1899"), 0);
    EXPECT_EQ(ParseProductDate("April 19, 1999"), 36269);
    // Neither the case of the month nor a leading zero in the day matters.
    EXPECT_EQ(ParseProductDate("May 5, 1999"), ParseProductDate("may 05, 1999"));
    // 2000 is a leap year because it divides by 400, so the two dates are neighbours.
    EXPECT_EQ(ParseProductDate("Feb 29, 2000") - ParseProductDate("Feb 28, 2000"), 1);
}

TEST(UpdatePageTest, BadProductDates) {
    // Two kinds of error are told apart. An unknown month or a day the month does not have fails
    // when the date is put together; a day or year that is no number fails earlier, and the
    // message quotes the piece that could not be read. Without the comma that piece is empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Foo 19, 1999", "Invalid argument to date encode"},
        {"Feb 29, 1999", "Invalid argument to date encode"},
        {"Apr 31, 1999", "Invalid argument to date encode"},
        {"April 19 1999", "'' is not a valid integer value"},
        {"April xx, 1999", "'xx' is not a valid integer value"},
        {"April 19, 99AD", "'99AD' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            ParseProductDate(text);
            // Reached only if nothing was thrown; without it a bad date that parses would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST(UpdatePageTest, Versions) {
    constexpr auto Build = TWfiVersionFormat::wfivBuildNumber;
    constexpr auto Simple = TWfiVersionFormat::wfivSimpleString;
    struct Case {
        const char* current;
        const char* product;
        TWfiVersionFormat format;
        bool newer;
    };
    // Build compares the parts as numbers, so 10 is newer than 2.3.00 although the character 1
    // sorts before 2. Simple compares the text, so 2.10 is not newer than 2.3.00, because 1 sorts
    // before 3. A product version that is empty or has a letter in it, such as 2.3.0a, is not
    // newer under Build.
    const Case cases[] = {
        {"2.3.00", "2.3.00", Build, false},  {"2.3.00", "2.3.1", Build, true},
        {"2.3.00", "2.4", Build, true},      {"2.3.00", "10", Build, true},
        {"2.3.00", "", Build, false},        {"2.3.00", "2.3.0a", Build, false},
        {"2.3.00", "2.2.99", Build, false},  {"2.3", "2.3.1", Build, false},
        {"2.0.5", "2", Build, true},         {"2.3.00", " +3", Build, true},
        {"2.3.00", "2.10", Simple, false},   {"2.3.00", "2.3.01", Simple, true},
        {"2.3.00", "2.3.00", Simple, false}, {"2.3", "2.3.00", Simple, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " against " + c.product);
        EXPECT_EQ(IsNewerVersion(c.current, c.product, c.format), c.newer);
    }
}

// The name is whatever follows the last slash, so an address that ends in a slash has none, and a
// long name is cut to its first 1000 characters.
TEST(UpdatePageTest, DownloadFileNames) {
    EXPECT_EQ(DownloadFileNameOf("http://h/q/setup.exe"), "setup.exe");
    EXPECT_EQ(DownloadFileNameOf("setup.exe"), "setup.exe");
    EXPECT_EQ(DownloadFileNameOf("http://h/q/"), "");
    EXPECT_EQ(DownloadFileNameOf(""), "");
    EXPECT_EQ(DownloadFileNameOf("http://h/" + std::string(1200, 'a')), std::string(1000, 'a'));
}

TEST(UpdatePageTest, SafeFileNames) {
    // No value means that nothing usable is left. Both kinds of slash separate folders, control
    // characters are dropped, and leading blanks and dots go, so " ..profile" becomes "profile"
    // and "..." becomes nothing. A name of 256 characters is refused, not shortened.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"setup.exe", "setup.exe"},
        {"../x", "x"},
        {"..\\..\\x.txt", "x.txt"},
        {"/etc/passwd", "passwd"},
        {"a/b/", std::nullopt},
        {"", std::nullopt},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"  ", std::nullopt},
        {"re\x01\nad\x7f.txt", "read.txt"},
        {"\x1b\t", std::nullopt},
        {std::string(256, 'a'), std::nullopt},
        // What the name ends in is what it is; and a download is never a hidden file.
        {"setup\u202efdp.sh", "setupfdp.sh"},
        {"\u2067hs.\u2069update.pdf", "hs.update.pdf"},
        {".bashrc", "bashrc"},
        {" ..profile", "profile"},
        {"...", std::nullopt},
    };
    for (const auto& [name, safe] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SafeFileName(name), safe);
    }
}

TEST(UpdatePageTest, Addresses) {
    for (const char* url : {"http://x", "HtTp://x", "https://x", "HTTPS://x", "http://"})
        EXPECT_TRUE(IsWebAddress(url)) << url;
    // The scheme must stand at the very start and be complete: a leading blank or one slash too
    // few is enough to fail.
    for (const char* url : {"", "http:/", "ftp://x", " http://x", "file:///etc", "httpx://"})
        EXPECT_FALSE(IsWebAddress(url)) << url;

    // A plain page may lead to either kind of web address; a page read over https may lead only to
    // another https one.
    EXPECT_TRUE(IsRedirectAllowed("http://a/", "https://b/"));
    EXPECT_TRUE(IsRedirectAllowed("http://a/", "http://b/"));
    EXPECT_TRUE(IsRedirectAllowed("HTTPS://a/", "https://b/"));
    EXPECT_FALSE(IsRedirectAllowed("https://a/", "http://b/"));
    EXPECT_FALSE(IsRedirectAllowed("Https://a/", "HTTP://b/"));
    EXPECT_FALSE(IsRedirectAllowed("http://a/", "file:///etc/passwd"));

    // Whatever the page lists: web addresses only, never down from https, named escaped.
    const struct {
        const char* page;
        const char* address;
        // Empty when the address is accepted, otherwise the whole message. Control characters of
        // the address appear in it as escapes, so the \a of the last case reads \x07.
        const char* refusal;
    } listed[] = {
        {"http://a/", "https://b/x", ""},
        {"http://a/", "http://b/x", ""},
        {"https://a/", "HTTPS://b/x", ""},
        {"http://a/", "file:///etc/passwd",
         "The information page lists file:///etc/passwd, which is not an http:// or https:// "
         "address"},
        {"http://a/", "ftp://b/x",
         "The information page lists ftp://b/x, which is not an http:// "
         "or https:// address"},
        {"http://a/", "data:text/plain,hi",
         "The information page lists data:text/plain,hi, which "
         "is not an http:// or https:// address"},
        {"https://a/", "http://b/x",
         "The information page lists http://b/x, which is not an "
         "https:// address though the page is"},
        {"http://a/", "\x1b[2Jfile:/x\a",
         "The information page lists \\x1b[2Jfile:/x\\x07, which "
         "is not an http:// or https:// address"},
    };
    for (const auto& l : listed)
        EXPECT_EQ(RefusedPageAddress(l.page, l.address), l.refusal) << l.address;
}

TEST(UpdatePageTest, ThousandsAndProgress) {
    const std::pair<std::int32_t, const char*> thousands[] = {
        {0, "0"},
        {100, "100"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-1234, "-1,234"},
        {INT32_MIN, "-2,147,483,648"},
    };
    // INT32_MIN has no positive counterpart in 32 bits, so a sign flip within that type would
    // overflow. The minus sign does not count as a digit either: -1234 gives "-1,234".
    for (const auto& [n, text] : thousands)
        EXPECT_EQ(FormatThousands(n), text);

    // 30000000 * 100 is 3,000,000,000, more than the 2,147,483,647 a 32-bit int holds, so the
    // product needs a wider type.
    EXPECT_EQ(ProgressPercent(30000000, 60000000), 50);
    EXPECT_EQ(ProgressPercent(INT32_MAX, INT32_MAX), 100);
    EXPECT_EQ(ProgressPercent(1, 3), 33);
    // A total that is unknown or zero gives no percentage at all, which also keeps the division
    // away from zero.
    EXPECT_EQ(ProgressPercent(500, -1), std::nullopt);
    EXPECT_EQ(ProgressPercent(500, 0), std::nullopt);
}

TEST(UpdatePageTest, SaveDialogExtensionRule) {
    EXPECT_EQ(ExtensionOf("setup.sh"), "sh");
    // Only the last part of the path counts, so the dot in the folder a.b is no extension.
    EXPECT_EQ(ExtensionOf("/tmp/a.b/update"), "");
    EXPECT_EQ(ExtensionOf("update"), "");
    // The first filter adds its extension to a name without one; the second leaves the name as
    // typed.
    EXPECT_EQ(WithFilterExtension("/tmp/update", "sh", 1), "/tmp/update.sh");
    EXPECT_EQ(WithFilterExtension("/tmp/update", "sh", 2), "/tmp/update");
    EXPECT_EQ(WithFilterExtension("/tmp/update", "", 1), "/tmp/update");
    EXPECT_EQ(WithFilterExtension("/tmp/a.b/update", "gz", 1), "/tmp/a.b/update.gz");
    // A name that already has an extension keeps it under either filter.
    for (int filter : {1, 2})
        EXPECT_EQ(WithFilterExtension("/tmp/update.tar", "sh", filter), "/tmp/update.tar");
}

TEST(UpdatePageTest, ReadMeLinesAreBrokenAtAFixedWidth) {
    EXPECT_EQ(ReadMeText("a\r\nb\rc\n"), "a\nb\nc");
    // Two full lines and five characters over, so the text must come back as three lines.
    const std::string line(2 * kReadMeLineWidth + 5, 'x');
    EXPECT_EQ(ReadMeText(line), std::string(kReadMeLineWidth, 'x') + "\n" +
                                    std::string(kReadMeLineWidth, 'x') + "\n" + "xxxxx");
    // Counted in characters: a character is never cut in two.
    std::string wide;
    for (std::size_t i = 0; i < kReadMeLineWidth + 1; ++i)
        wide += "\xc3\xa9";
    // Each of these characters takes two bytes, so a full line is 2 * kReadMeLineWidth bytes long
    // and the one character left over starts the next line.
    EXPECT_EQ(ReadMeText(wide), wide.substr(0, 2 * kReadMeLineWidth) + "\n\xc3\xa9");
    // Its lines are its own: a separator or an override shows as what it is.
    EXPECT_EQ(ReadMeText("Run \u202eexe.txt\u202c\u2028now\nok"),
              "Run \\u202eexe.txt\\u202c\\u2028now\nok");
}

} // namespace
