/*
 * Checks how text from outside is made fit to show on one line, which byte strings pass as UTF-8
 * and how blanks are trimmed from both ends. The byte strings that must fail the UTF-8 check are
 * printed through Shown, so a failure message does not carry the raw bytes.
 */
#include "Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorbel::text;

TEST(Text, ShownKeepsOneLineAndEscapesControls) {
    const struct {
        // Strings rather than char pointers, because one input holds a NUL: "a\0b" is built with
        // its length of 3 and would otherwise end after the a.
        std::string given, shown;
    } cases[] = {
        {"plain €", "plain €"},
        {"two\nlines\r\tend", "two\\nlines\\r\\tend"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"}, // the one-character CSI
        {"bad \xff\xc3", "bad \\xff\\xc3"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // a surrogate is no character
        // Nothing from outside may reorder or break the text around it.
        {"setup\u202efdp.sh", "setup\\u202efdp.sh"},
        {"May 5,\u2067 2026\u2069", "May 5,\\u2067 2026\\u2069"},
        {"\u202a\u202b\u202c\u202d", "\\u202a\\u202b\\u202c\\u202d"},
        {"\u2066\u2068\u200e\u200f\u061c", "\\u2066\\u2068\\u200e\\u200f\\u061c"},
        {"line\u2028para\u2029", "line\\u2028para\\u2029"},
        {"\u2027\u2030\u202f", "\u2027\u2030\u202f"}, // their neighbours are plain text
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(61, 'x'), std::string(60, 'x') + "..."},
        {std::string(100, 'x'), std::string(60, 'x') + "..."},
        // Characters are counted, not bytes, and an escape is never cut in two.
        {std::string(59, 'x') + "€€", std::string(59, 'x') + "€..."},
        {std::string(59, 'x') + "\n\n", std::string(59, 'x') + "\\n..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.given), c.shown) << c.shown;
    // With npos as the limit nothing is cut, where the default keeps 60 characters and adds "...".
    EXPECT_EQ(Shown(std::string(100, 'x'), std::string::npos), std::string(100, 'x'));
}

TEST(Text, ValidUtf8) {
    for (const char* good : {"", "abc", "€", "\xF4\x8F\xBF\xBF", "\xE2\x80\xAF"})
        EXPECT_TRUE(IsValidUtf8(good)) << good;
    // \xF4\x90\x80\x80 is one past U+10FFFF, the last good value above; \xC0\x80 and \xE0\x80\xAF
    // are overlong forms, and \xE2\x82 stops short.
    for (const char* bad : {"\xff", "\xC0\x80", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "\xE2\x82", "a\x80"})
        EXPECT_FALSE(IsValidUtf8(bad)) << Shown(bad);
}

TEST(Text, Trim) {
    EXPECT_EQ(Trim(" \t a b \t "), "a b");
    EXPECT_EQ(Trim("   "), "");
    // A second argument replaces the set of characters to trim, so here the tab stays.
    EXPECT_EQ(Trim("\ta ", " "), "\ta");
}
