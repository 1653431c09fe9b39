/*
 * Checks the query-string helpers. ParseQueryText splits on "&", decodes percent escapes and "+",
 * and refuses malformed or repeated keys with an error text. QueryForLog and PrintableForLog build
 * a log copy that drops the name and comment pieces, escapes unprintable bytes and cuts long text.
 */
#include <gtest/gtest.h>

#include "server/QueryText.h"

namespace {

struct ParseCase {
    const char* pRaw;
    bool bOk;
    QueryParams expected;
};

// Keys are compared after decoding, so "%61" repeats "a" and is refused. Empty pieces are skipped,
// and only the first "=" splits key from value.
TEST(QueryText, ParsesAndDecodesPieces) {
    const ParseCase cases[] = {
        {"", true, {}},
        {"a=1&b=two", true, {{"a", "1"}, {"b", "two"}}},
        {"a=%41%62%e9%FF", true, {{"a", std::string("Ab\xe9\xff")}}},
        {"a=x+y%2By", true, {{"a", "x y+y"}}},
        {"a=&b", true, {{"a", ""}, {"b", ""}}},
        {"&&a=1&&", true, {{"a", "1"}}},
        {"a=b=c", true, {{"a", "b=c"}}},
        {"my%5Fname=Ann", true, {{"my_name", "Ann"}}},
        {"a=%00", true, {{"a", std::string(1, '\0')}}},
        {"a=%", false, {}},
        {"a=%4", false, {}},
        {"a=%zz", false, {}},
        {"a=%u00e9", false, {}},
        {"%g1=x", false, {}},
        {"a=1&a=2", false, {}},
        {"a=1&%61=2", false, {}},
    };
    for (const ParseCase& test : cases) {
        SCOPED_TRACE(test.pRaw);
        const QueryParseResult result = ParseQueryText(test.pRaw);
        // On refusal the result must still carry a reason, so only a non-empty m_strError is
        // checked.
        EXPECT_EQ(result.m_bOk, test.bOk);
        if (test.bOk)
            EXPECT_EQ(result.m_params, test.expected);
        else
            EXPECT_FALSE(result.m_strError.empty());
    }
}

// Keys are judged after decoding, so "my%5Fname" and "comm%65nt" are dropped like the plain names.
// Controls, 0x7F, space and bytes above 127 become uppercase %XX, for example a space becomes
// "%20".
TEST(QueryText, LogLeavesOutNameAndCommentAndEscapesControls) {
    const struct {
        const char* pRaw;
        const char* pLogged;
    } cases[] = {
        {"game_title=pelltor&my_name=Ann&my_score=5&comment=hi&time=9",
         "game_title=pelltor&my_score=5&time=9"},
        {"my%5Fname=Ann&comm%65nt=x&stats=1", "stats=1"},
        {"a=\x1b[31m\x7f", "a=%1B[31m%7F"},
        {"a=b c\xff", "a=b%20c%FF"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pRaw);
        EXPECT_EQ(QueryForLog(test.pRaw), test.pLogged);
    }
}

TEST(QueryText, LogCutsLongText) {
    // 100000 bytes are cut to MaxLoggedText bytes with "..." added, giving MaxLoggedText + 3.
    const std::string strLogged = PrintableForLog(std::string(100000, 'x'));
    EXPECT_EQ(strLogged.size(), MaxLoggedText + 3);
    EXPECT_EQ(strLogged.substr(MaxLoggedText), "...");
}

} // namespace
