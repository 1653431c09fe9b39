/*
 * Checks the texts FormatGameOverTexts builds from GameStats, and FormatPercent's rounding and
 * zero-denominator rule. Parameterized cases cover the killed and wasted lines; single tests cover
 * the counts, the quarter scores and the list position.
 */
#include "dialogs/GameOverTexts.h"
#include "dialogs/GameStats.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct StatsCase {
    const char* pszName;
    int nTargetsAppeared;
    int nTargetsKilled;
    int nBirdsAppeared;
    int nBirdsKilled;
    int nShotsFired;
    const char* pszTargetsKilled;
    const char* pszBirdsKilled;
    const char* pszShotsWasted;
};

// gtest calls this to print a failing parameter, so each case shows by its name instead of as raw
// bytes.
void PrintTo(const StatsCase& c, std::ostream* pStream) {
    *pStream << c.pszName;
}

class GameOverPercentTest : public ::testing::TestWithParam<StatsCase> {};

TEST_P(GameOverPercentTest, KilledAndWastedTexts) {
    const StatsCase& c = GetParam();
    GameStats stats;
    stats.m_nTargetsAppeared = c.nTargetsAppeared;
    stats.m_nTargetsKilled = c.nTargetsKilled;
    stats.m_nBirdsAppeared = c.nBirdsAppeared;
    stats.m_nBirdsKilled = c.nBirdsKilled;
    stats.m_nShotsFired = c.nShotsFired;
    const GameOverTexts texts = FormatGameOverTexts(stats);
    EXPECT_EQ(texts.m_strTargetsKilled, c.pszTargetsKilled);
    EXPECT_EQ(texts.m_strBirdsKilled, c.pszBirdsKilled);
    EXPECT_EQ(texts.m_strShotsWasted, c.pszShotsWasted);
}

// Wasted bullets are shots fired minus targets killed, so 3 shots with 2 kills leave 1 wasted.
// Percentages round to the nearest whole number: 7 of 9 is 77.8 and shows 78, and 2 of 3 shows 67.
// The final lambda names each instance after pszName, which must stay a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Games, GameOverPercentTest,
    ::testing::Values(
        StatsCase{"SevenOfNineTargets", 9, 7, 5, 0, 7, "You killed 7 targets. ( 78 % )",
                  "You killed 0 birds. ( 0 % )", "You wasted 0 bullets. ( 0 % )"},
        // Shots that hit birds count as wasted: 30 - 20 = 10 of 30.
        StatsCase{"BirdHitsAreWasted", 40, 20, 6, 3, 30, "You killed 20 targets. ( 50 % )",
                  "You killed 3 birds. ( 50 % )", "You wasted 10 bullets. ( 33 % )"},
        StatsCase{"TwoThirdsRoundUp", 3, 2, 3, 1, 3, "You killed 2 targets. ( 67 % )",
                  "You killed 1 birds. ( 33 % )", "You wasted 1 bullets. ( 33 % )"},
        // Nothing to divide by: a game left at once, without targets,
        // birds or shots.
        StatsCase{"NothingAppearedNoShots", 0, 0, 0, 0, 0, "You killed 0 targets. ( 0 % )",
                  "You killed 0 birds. ( 0 % )", "You wasted 0 bullets. ( 0 % )"},
        StatsCase{"EveryShotHit", 12, 12, 0, 0, 12, "You killed 12 targets. ( 100 % )",
                  "You killed 0 birds. ( 0 % )", "You wasted 0 bullets. ( 0 % )"}),
    [](const ::testing::TestParamInfo<StatsCase>& info) { return info.param.pszName; });

// The killed counts stay 0 here; only the counts, the quarter scores and the total are checked.
TEST(GameOverTexts, CountsQuartersAndTotal) {
    GameStats stats;
    stats.m_nTargetsAppeared = 41;
    stats.m_nBirdsAppeared = 6;
    stats.m_nShotsFired = 52;
    stats.m_nScore = 17;
    // A negative quarter score is printed with its sign.
    stats.m_nQuarterScore = {9, -2, 0, 10};
    const GameOverTexts texts = FormatGameOverTexts(stats);
    EXPECT_EQ(texts.m_strTargetsAppeared, "41 targets appeared.");
    EXPECT_EQ(texts.m_strBirdsAppeared, "6 birds appeared.");
    EXPECT_EQ(texts.m_strShotsFired, "52 bullets was fired.");
    EXPECT_EQ(texts.m_strQuarterScores, "Score per Quarter: 9, -2, 0, 10.");
    EXPECT_EQ(texts.m_strTotalScore, "You got a total score of: 17 points");
}

TEST(GameOverTexts, PlaceInTheLocalList) {
    // The stored position counts from 0 and is shown counting from 1; -1 means the game missed the
    // list.
    const struct {
        int nPosition;
        std::string strText;
    } cases[] = {
        {-1, "Sorry\n\rYou didn't make it into your local highscore list."},
        {0, "Congratulations\n\rYou've entered your local highscore list at position 1"},
        {19, "Congratulations\n\rYou've entered your local highscore list at position 20"},
    };
    for (const auto& c : cases) {
        GameStats stats;
        stats.m_nPosition = c.nPosition;
        // Streaming nPosition labels any failure with its case.
        EXPECT_EQ(FormatGameOverTexts(stats).m_strPosition, c.strText) << c.nPosition;
    }
}

// A zero denominator gives '0' whatever the numerator, a negative one included.
TEST(GameOverTexts, PercentOfNothingIsZero) {
    EXPECT_EQ(FormatPercent(0, 0), "0");
    EXPECT_EQ(FormatPercent(5, 0), "0");
    EXPECT_EQ(FormatPercent(-3, 0), "0");
    EXPECT_EQ(FormatPercent(1, 3), "33");
}

} // namespace
