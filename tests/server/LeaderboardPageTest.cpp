/*
 * Checks the two HTML helpers of the leaderboard page by comparing their output strings. HtmlText
 * must turn markup characters into entities and keep every input byte visible.
 * BuildLeaderboardPage must show both lists, with stored text passed through that escaping.
 */
#include <gtest/gtest.h>

#include "server/LeaderboardPage.h"

namespace {

// Byte sequences that the expected text keeps whole pass unchanged. Every other byte becomes one
// decimal reference, so the lone byte 0xC3 gives "&#195;". Control bytes 0x01 and 0x7F each become
// a plain space.
TEST(LeaderboardPage, HtmlTextEscapesMarkupAndKeepsEveryByteVisible) {
    const struct {
        std::string strIn;
        const char* pOut;
    } cases[] = {
        {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        {"a & \"b\"", "a &amp; &quot;b&quot;"},
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},
        {"\xe9t\xe9", "&#233;t&#233;"},
        {"\xc3", "&#195;"},
        {"\xc0\xaf", "&#192;&#175;"},
        {"\xed\xa0\x80", "&#237;&#160;&#128;"},
        {"\xf0\x9f\x8e\xaf", "\xf0\x9f\x8e\xaf"},
        {"a\x01\x7f", "a  "},
    };
    for (const auto& test : cases) {
        // The trace names the expected output, so a failure shows which case broke.
        SCOPED_TRACE(test.pOut);
        EXPECT_EQ(HtmlText(test.strIn), test.pOut);
    }
}

TEST(LeaderboardPage, ShowsBothListsWithStoredTextEscaped) {
    ScoreLists lists;
    ScoreEntry entry;
    entry.m_strName = "<img src=x onerror=alert(1)>";
    entry.m_nScore = 321;
    entry.m_strComment = "\"quoted\" & 'single'";
    entry.m_strDate = "May 1, 2026";
    lists.m_allTime.push_back(entry);
    // Only the all-time list gets an entry, so the past-month list stays empty and the empty-list
    // message can be checked.
    const std::string strPage = BuildLeaderboardPage(lists, "1 score this month");

    // No raw "<img" anywhere shows the name went through escaping instead of into the markup.
    EXPECT_EQ(strPage.find("<img"), std::string::npos);
    EXPECT_NE(strPage.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
    EXPECT_NE(strPage.find("&quot;quoted&quot; &amp; &#39;single&#39;"), std::string::npos);
    EXPECT_NE(strPage.find(">321<"), std::string::npos);
    EXPECT_NE(strPage.find("1 score this month"), std::string::npos);
    EXPECT_NE(strPage.find("All time"), std::string::npos);
    EXPECT_NE(strPage.find("Past 30 days"), std::string::npos);
    // The empty past-month list says so instead of showing an empty table.
    EXPECT_NE(strPage.find("No scores yet."), std::string::npos);
}

} // namespace
