/*
 * Checks how the text a link opens is chosen: the URL if it holds any byte above the blank (0x20),
 * otherwise the caption by the same test, otherwise nothing. The chosen text comes back unchanged,
 * surrounding blanks included.
 */
#include "LinkTarget.h"

#include <gtest/gtest.h>

using namespace quorbel;

namespace {

TEST(LinkTargetTest, UrlWinsWhenItHasAnythingAboveTheBlank) {
    EXPECT_EQ(LinkTarget("mailto:support@corvella.com", "support@corvella.com"),
              "mailto:support@corvella.com");
    EXPECT_EQ(LinkTarget("  http://x.test/ \t", "caption"), "  http://x.test/ \t")
        << "passed on untrimmed";
}

TEST(LinkTargetTest, BlankUrlFallsBackToTheCaption) {
    for (const char* url : {"", "   ", "\t\r\n", "\x01 \x1f"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(LinkTarget(url, " http://www.corvella.com "), " http://www.corvella.com ");
    }
}

TEST(LinkTargetTest, NothingToOpenWhenBothAreBlank) {
    EXPECT_FALSE(LinkTarget("", ""));
    EXPECT_FALSE(LinkTarget("  ", " \t "));
    // The length is given because the zero byte would otherwise end the text at once and leave it
    // empty.
    EXPECT_FALSE(LinkTarget(std::string_view("\0 ", 2), " "));
}

TEST(LinkTargetTest, EveryByteAboveTheBlankCounts) {
    EXPECT_TRUE(HasCharAboveBlank("!"));
    EXPECT_TRUE(HasCharAboveBlank("\x7f"));
    // Both bytes are negative where char is signed, so the comparison has to be unsigned for them
    // to count.
    EXPECT_TRUE(HasCharAboveBlank(" \xc3\xa9 ")); // é in UTF-8
    EXPECT_FALSE(HasCharAboveBlank(" \x20\x1f"));
}

} // namespace
