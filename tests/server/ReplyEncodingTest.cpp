/*
 * Checks the PLAIN reply writer against DecodeGameReply, a separate decoder that follows the
 * game's rules. Lists built from awkward texts must decode back to identical rows, and full lists
 * must fill all hundred rows. The exact reply layout and value escaping are pinned down. The last
 * test checks the decoder itself, since every round-trip check rests on it.
 */
#include <gtest/gtest.h>

#include "server/GameReplyDecoder.h"
#include "server/ReplyEncoding.h"

namespace {

// Time and mouse accuracy are derived from the score so each row's numbers differ: score 12 gives
// time 1797300012 and mouseacc 12 % 7 = 5.
ScoreEntry Entry(std::string strName, int nScore, std::string strComment = "",
                 std::string strDate = "May 1, 2026") {
    ScoreEntry entry;
    entry.m_strName = std::move(strName);
    entry.m_nScore = nScore;
    entry.m_strComment = std::move(strComment);
    entry.m_strDate = std::move(strDate);
    entry.m_nTime = 1'797'300'000u + static_cast<uint32_t>(nScore);
    entry.m_nMouseAcc = nScore % 7;
    return entry;
}

// Every byte the server may store (all but "%", "&" and those below 32),
// in runs that also put each of them next to hexadecimal digits.
std::vector<std::string> OddTexts() {
    std::vector<std::string> texts;
    std::string strRun;
    // Bytes 32 to 255, less "%" and "&", are 222 bytes. They fill seven runs of 30, and the final
    // 12 bytes are pushed after the loop.
    for (int nByte = 32; nByte < 256; ++nByte) {
        if (nByte == '%' || nByte == '&')
            continue;
        strRun += static_cast<char>(nByte);
        if (strRun.size() == 30) {
            texts.push_back(strRun);
            strRun.clear();
        }
    }
    texts.push_back(strRun);
    // These texts look like escapes, keys or whole reply pieces, so any missed escaping would fill
    // or shift the wrong row.
    texts.push_back("2541 25 41 _1=x name_2=y =");
    texts.push_back("qv_done=1 PelltorInfo_1=z");
    texts.push_back("\xc3\xa9t\xc3\xa9 \xe2\x82\xac");
    texts.push_back(" leading and trailing ");
    return texts;
}

TEST(ReplyEncoding, OddTextComesBackExactlyThroughTheGameDecoder) {
    const std::vector<std::string> texts = OddTexts();
    ScoreLists lists;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The all-time row uses text i as name and the mirrored text as comment, with a 20-byte
        // date prefix. The past-month row swaps name and comment, so every text lands in every
        // field. Scores fall as i grows.
        lists.m_allTime.push_back(Entry(texts[i], 100 - static_cast<int>(i),
                                        texts[texts.size() - 1 - i], texts[i].substr(0, 20)));
        lists.m_pastMonth.push_back(
            Entry(texts[texts.size() - 1 - i], 50 - static_cast<int>(i), texts[i]));
    }
    const std::string strInfo = "7 scores this month: <ok>";
    const DecodedReply reply = DecodeGameReply(BuildPlainReply(lists, strInfo));

    auto expectRows = [](const std::vector<ScoreEntry>& list,
                         const std::array<DecodedRow, 100>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            // Rows past the end of the list must not be named by any piece of the reply.
            if (i >= list.size()) {
                EXPECT_FALSE(rows[i].m_bSeen);
                continue;
            }
            EXPECT_EQ(rows[i].m_strName, list[i].m_strName);
            EXPECT_EQ(rows[i].m_nScore, list[i].m_nScore);
            EXPECT_EQ(rows[i].m_strDate, list[i].m_strDate);
            EXPECT_EQ(rows[i].m_strComment, list[i].m_strComment);
            EXPECT_EQ(rows[i].m_nTime, list[i].m_nTime);
            EXPECT_EQ(rows[i].m_nMouseAcc, list[i].m_nMouseAcc);
        }
    };
    expectRows(lists.m_allTime, reply.m_allTime);
    expectRows(lists.m_pastMonth, reply.m_pastMonth);
    EXPECT_TRUE(reply.m_bHasInfo);
    EXPECT_EQ(reply.m_strInfo, strInfo);
}

TEST(ReplyEncoding, FullListsFillAllHundredRows) {
    ScoreLists lists;
    for (int i = 0; i < 100; ++i) {
        lists.m_allTime.push_back(Entry("all" + std::to_string(i), 1000 - i));
        lists.m_pastMonth.push_back(Entry("month" + std::to_string(i), 500 - i));
    }
    const DecodedReply reply = DecodeGameReply(BuildPlainReply(lists, ""));
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(reply.m_allTime[i].m_strName, "all" + std::to_string(i));
        EXPECT_EQ(reply.m_pastMonth[i].m_nScore, 500 - i);
    }
}

TEST(ReplyEncoding, ReplyShape) {
    ScoreLists lists;
    lists.m_allTime.push_back(Entry("A b", 12, "", "June 2, 2026"));
    lists.m_pastMonth.push_back(Entry("C", 3));
    const std::string strReply = BuildPlainReply(lists, "hi there");
    // Each row writes name, score, date, comment, time and mouseacc. The M-suffixed past-month
    // rows follow, then PelltorInfo_1 and the closing qv_done=1. The comma in the date becomes
    // lowercase "%2c".
    EXPECT_EQ(strReply, "name_1=A%20b&score_1=12&date_1=June%202%2c%202026&comment_1=&time_1="
                        "1797300012&mouseacc_1=5&nameM_1=C&scoreM_1=3&dateM_1=May%201%2c%202026"
                        "&commentM_1=&timeM_1=1797300003&mouseaccM_1=3&PelltorInfo_1=hi%20there"
                        "&qv_done=1");
    // Empty lists and empty info leave only the two closing pieces.
    EXPECT_EQ(BuildPlainReply(ScoreLists{}, ""), "PelltorInfo_1=&qv_done=1");
}

TEST(ReplyEncoding, ValueEscapesAreLowercaseAndUnsendableBytesBecomeSpaces) {
    const struct {
        std::string strIn;
        const char* pOut;
    } cases[] = {
        {"az09-._~", "az09-._~"},
        {"\xab\xff", "%ab%ff"},
        {"a b/c", "a%20b%2fc"},
        {"a&b%c", "a%20b%20c"},
        {std::string("a\0b", 3), "a%20b"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(EncodeReplyValue(test.strIn), test.pOut);
}

TEST(ReplyEncoding, DecoderFollowsTheGameRules) {
    // The checks above are only as good as this decoder.
    const struct {
        const char* pIn;
        const char* pOut;
    } cases[] = {
        {"A%20B", "A B"}, {"A%2FB", "A%2FB"}, {"x%00y", "xy"},      {"x%2541", "xA"},
        {"a%26b", "a&b"}, {"%252f", "/"},     {"%2520%41", "%20A"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(DecodeGameEscapes(test.pIn), test.pOut);

    // The reply holds a CRLF, an empty value, index 0, a key with no index, an escaped "&" and
    // index 101. Lines are joined and bad indexes and unknown keys skipped. The empty mouseacc_3
    // keeps its default of 2. Escapes are decoded before splitting, so "a%26b" splits into "a" and
    // a stray "b".
    const DecodedReply reply =
        DecodeGameReply("name_1=Ann&score_1=120&nameM_1=Bob\r\n&mouseacc_3=&name_0=X&name=Y"
                        "&comment_2=a%26b&score_101=5&qv_done=1");
    EXPECT_EQ(reply.m_allTime[0].m_strName, "Ann");
    EXPECT_EQ(reply.m_allTime[0].m_nScore, 120);
    EXPECT_EQ(reply.m_pastMonth[0].m_strName, "Bob");
    EXPECT_EQ(reply.m_allTime[2].m_nMouseAcc, 2);
    EXPECT_EQ(reply.m_allTime[1].m_strComment, "a");
    EXPECT_FALSE(reply.m_bHasInfo);
}

} // namespace
