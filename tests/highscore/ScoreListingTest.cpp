/*
 * Tests the text listing of the high-score lists. List names must match exactly, and
 * FormatHighScoreList writes one newline-ended, tab-separated line of rank, name, score, date and
 * comment per entry.
 */
#include "highscore/ScoreListing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A final newline adds no empty element, so the count equals the number of entries.
std::vector<std::string> Lines(const std::string& strText) {
    std::vector<std::string> lines;
    std::istringstream stream(strText);
    for (std::string strLine; std::getline(stream, strLine);)
        lines.push_back(strLine);
    return lines;
}

TEST(HighScoreListingTest, ListNames) {
    struct NameCase {
        const char* pName;
        bool bKnown;
        HighScoreList list;
    };
    const NameCase cases[] = {
        {"local", true, HighScoreList::Local},          {"all-time", true, HighScoreList::AllTime},
        {"past-month", true, HighScoreList::PastMonth}, {"Local", false, HighScoreList::Local},
        {"alltime", false, HighScoreList::Local},       {"", false, HighScoreList::Local},
    };
    for (const NameCase& nameCase : cases) {
        // Preset to Local, so the unknown names show that a failed parse leaves the list
        // unchanged.
        HighScoreList list = HighScoreList::Local;
        EXPECT_EQ(ParseHighScoreListName(nameCase.pName, list), nameCase.bKnown) << nameCase.pName;
        EXPECT_EQ(list, nameCase.list) << nameCase.pName;
    }
}

TEST(HighScoreListingTest, OneLineOfFiveFieldsPerEntry) {
    CHighScoreTable store;
    store.SetLocalDefaults();
    // A local entry's comment is not listed: the fifth field of its line stays empty.
    store.InsertLocal(0, {"Ann", 50, "May 01, 2024", "never shown", 0, 9, 2});
    // The %09 and %0a in the past-month name decode to a tab and a line feed, which the listing
    // turns into spaces so that each line keeps five fields.
    store.ParseResponse(
        "name_1=Bob&score_1=-4&date_1=D&comment_1=nice one&nameM_2=Tab%09and%0aline");

    struct ListCase {
        HighScoreList list;
        size_t nLines;
        const char* pFirst;
        const char* pSecond;
    };
    const ListCase cases[] = {
        {HighScoreList::Local, 20, "1\tAnn\t50\tMay 01, 2024\t", "2\tEmpty 1\t0\t\t"},
        {HighScoreList::AllTime, 100, "1\tBob\t-4\tD\tnice one", "2\tEmpty 2\t0\t\t"},
        {HighScoreList::PastMonth, 100, "1\tEmpty 1\t0\t\t", "2\tTab and line\t0\t\t"},
    };
    for (const ListCase& listCase : cases) {
        const std::string strText = FormatHighScoreList(store, listCase.list);
        const std::vector<std::string> lines = Lines(strText);
        ASSERT_EQ(lines.size(), listCase.nLines);
        EXPECT_EQ(strText.back(), '\n');
        EXPECT_EQ(lines[0], listCase.pFirst);
        EXPECT_EQ(lines[1], listCase.pSecond);
        // The last line starts with a rank equal to the line count.
        EXPECT_EQ(lines.back().substr(0, lines.back().find('\t')), std::to_string(listCase.nLines));
    }
}

} // namespace
