/*
 * Checks CScoreBoard's rules and drawing. ScoreFrame feeds one frame in the view's order: kills
 * first, then bird hits, then the shot with that frame's hits. The board keeps a total score that
 * never goes below zero, one entry per quarter that is debited only what the total lost, and
 * counts of hits, bird hits and shots. NextQuarter advances the quarter index up to the fourth,
 * and Reset clears everything. The drawing tests read digits back from the colour the test
 * pictures give each digit.
 */
#include "game/ScoreBoard.h"

#include "present/PictureIndex.h"
#include "support/StandardPictures.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Hits = std::array<int, 9>;

// One frame of play as the view scores it: kills, birds, then the shot.
struct FrameResult {
    Hits hits{};
    int nBirds = 0;
    bool bShot = false;
};

// Order matters at low scores: at score 5 a bird followed by a missed shot takes 2 points, while
// at score 1 it takes only the 1 there is.
void ScoreFrame(CScoreBoard& board, const FrameResult& frame) {
    board.AddKills(frame.hits);
    board.AddBirdHits(frame.nBirds);
    if (frame.bShot) {
        board.AddShot(1, frame.hits);
    }
}

// Puts nCount hits on one kind in an otherwise empty array; nKind must be 0..8.
Hits Hit(int nKind, int nCount = 1) {
    Hits hits{};
    hits[static_cast<size_t>(nKind)] = nCount;
    return hits;
}

TEST(ScoreBoardRules, PointsOfTheNineKinds) {
    const int expected[] = {1, 2, 2, 1, 1, 2, 4, 1, 2};
    for (int nKind = 0; nKind < 9; ++nKind) {
        EXPECT_EQ(CScoreBoard::PointsForKind(nKind), expected[nKind]) << "kind " << nKind;
    }
    // Kinds outside 0..8 score nothing.
    EXPECT_EQ(CScoreBoard::PointsForKind(9), 0);
    EXPECT_EQ(CScoreBoard::PointsForKind(-1), 0);
}

TEST(ScoreBoardRules, OneFrameOfPlay) {
    struct Case {
        const char* pszName;
        int nStartScore; // earned in quarter 0
        int nQuarter;    // quarter of the frame
        FrameResult frame;
        int nScore;
        int nQuarterScore; // entry of the frame's quarter afterwards
        int nHits;
        int nBirds;
        int nShots;
    };
    // Two kind-0 targets in one frame count 2 hits but add the kind's single point only once.
    // Kinds 2 and 6 together add 2 + 4 = 6, taking 10 to 16.
    const Case cases[] = {
        {"miss at score 0", 0, 0, {{}, 0, true}, 0, 0, 0, 0, 1},
        {"bird then miss at score 1", 1, 1, {{}, 1, true}, 0, -1, 0, 1, 1},
        {"bird then miss at score 5", 5, 1, {{}, 1, true}, 3, -2, 0, 1, 1},
        {"kind 6 in the third quarter", 0, 2, {Hit(6), 0, true}, 4, 4, 1, 0, 1},
        {"target and bird in one shot", 0, 0, {Hit(1), 1, true}, 1, 1, 1, 1, 1},
        {"a kind's points once per frame", 0, 3, {Hit(0, 2), 0, true}, 1, 1, 2, 0, 1},
        {"two kinds in one frame", 10, 1, {{0, 0, 1, 0, 0, 0, 1, 0, 0}, 0, true}, 16, 6, 2, 0, 1},
        {"no shot, nothing hit", 3, 0, {{}, 0, false}, 3, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CScoreBoard board;
        board.Reset();
        board.AddPoints(c.nStartScore);
        // Each NextQuarter moves later points into the next entry, while quarter 0 keeps the start
        // score, which is checked below.
        for (int i = 0; i < c.nQuarter; ++i) {
            board.NextQuarter();
        }
        ScoreFrame(board, c.frame);
        EXPECT_EQ(board.GetScore(), c.nScore) << c.pszName;
        EXPECT_EQ(board.GetQuarterScore(c.nQuarter), c.nQuarterScore) << c.pszName;
        EXPECT_EQ(board.GetHits(), c.nHits) << c.pszName;
        EXPECT_EQ(board.GetBirdHits(), c.nBirds) << c.pszName;
        EXPECT_EQ(board.GetShots(), c.nShots) << c.pszName;
        if (c.nQuarter != 0) {
            EXPECT_EQ(board.GetQuarterScore(0), c.nStartScore) << c.pszName;
        }
    }
}

TEST(ScoreBoardRules, QuarterIsDebitedOnlyWhatTheScoreLost) {
    CScoreBoard board;
    board.Reset();
    board.AddPoints(3);
    board.NextQuarter();
    // The score can lose only 3 before reaching 0, so quarter 1 is debited 3, not 5.
    board.AddPoints(-5);
    EXPECT_EQ(board.GetScore(), 0);
    EXPECT_EQ(board.GetQuarterScore(0), 3);
    EXPECT_EQ(board.GetQuarterScore(1), -3);
}

TEST(ScoreBoardRules, QuarterIndexStopsAtTheLastQuarter) {
    CScoreBoard board;
    board.Reset();
    const int points[] = {1, 2, 4, 8, 16, 32};
    for (const int nPoints : points) {
        board.AddPoints(nPoints);
        board.NextQuarter();
    }
    EXPECT_EQ(board.GetQuarterScore(0), 1);
    EXPECT_EQ(board.GetQuarterScore(1), 2);
    EXPECT_EQ(board.GetQuarterScore(2), 4);
    // The fourth, fifth and sixth NextQuarter calls leave the index on quarter 3, which collects 8
    // + 16 + 32.
    EXPECT_EQ(board.GetQuarterScore(3), 8 + 16 + 32);
    EXPECT_EQ(board.GetScore(), 63);

    board.Reset();
    for (int nQuarter = 0; nQuarter < 4; ++nQuarter) {
        EXPECT_EQ(board.GetQuarterScore(nQuarter), 0) << "quarter " << nQuarter;
    }
    EXPECT_EQ(board.GetScore() + board.GetHits() + board.GetBirdHits() + board.GetShots(), 0);
    board.AddPoints(3);
    EXPECT_EQ(board.GetQuarterScore(0), 3) << "Reset starts again in the first quarter";
}

class ScoreBoardDrawTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_board.Init(&m_stage.GetDisplay())); }

    // The digits drawn for the value under the label anchored at (x, 20):
    // cells of 16 + 5 pixels starting 3 right of and 14 below the anchor.
    std::string ReadValue(int x) const {
        std::string strText;
        for (int nCell = 0; nCell < 5; ++nCell) { // five cells fit before the next column
            const uint32_t nColour = m_stage.PixelAt(x + 3 + 21 * nCell, 34);
            char c = nColour == 0 ? ' ' : '?';
            for (int nDigit = 0; nDigit <= 9; ++nDigit) {
                if (nColour == StandardPictures::ColourOf(Picture::Digit0 + nDigit)) {
                    c = static_cast<char>('0' + nDigit);
                }
            }
            strText += c;
        }
        // Trailing blanks are cut; an all-blank value yields an empty string, since npos + 1 wraps
        // to 0.
        return strText.substr(0, strText.find_last_not_of(' ') + 1);
    }

    CTestStage m_stage{StandardPictures::Make};
    CScoreBoard m_board;
};

TEST_F(ScoreBoardDrawTest, FourColumnsWithAtLeastThreeDigits) {
    struct Case {
        const char* pszName;
        int nStartScore;
        FrameResult frame;
        const char* pszScore;
        const char* pszHits;
        const char* pszMisses;
        const char* pszBirds;
    };
    // Values show at least three digits with leading zeros, and 996 plus kind 6's 4 points needs
    // four. A shot with no hits counts as a miss, and the bird case drops 7 to 5.
    const Case cases[] = {
        {"new game", 0, {}, "000", "000", "000", "000"},
        {"a miss at score 0", 0, {{}, 0, true}, "000", "000", "001", "000"},
        {"four digits at 1000", 996, {Hit(6), 0, true}, "1000", "001", "000", "000"},
        {"a bird", 7, {{}, 1, true}, "005", "000", "001", "001"},
    };
    for (const Case& c : cases) {
        m_board.Reset();
        m_board.AddPoints(c.nStartScore);
        ScoreFrame(m_board, c.frame);
        m_stage.GetDisplay().Clear();
        m_board.Draw();

        EXPECT_EQ(ReadValue(20), c.pszScore) << c.pszName;
        EXPECT_EQ(ReadValue(125), c.pszHits) << c.pszName;
        EXPECT_EQ(ReadValue(230), c.pszMisses) << c.pszName;
        EXPECT_EQ(ReadValue(335), c.pszBirds) << c.pszName;
    }
}

TEST_F(ScoreBoardDrawTest, LabelsSitAtTheirAnchors) {
    m_stage.GetDisplay().Clear();
    m_board.Draw();
    struct Label {
        int x;
        int nPicture;
    };
    const Label labels[] = {{20, Picture::LabelScore},
                            {125, Picture::LabelHits},
                            {230, Picture::LabelMisses},
                            {335, Picture::LabelBirds}};
    for (const Label& label : labels) {
        const uint32_t nColour = StandardPictures::ColourOf(label.nPicture);
        // The anchor is the label's top-left pixel: it and (x + 59, 31) carry the label's colour,
        // while the pixels left of and above it stay 0.
        EXPECT_EQ(m_stage.PixelAt(label.x, 20), nColour) << "label at " << label.x;
        EXPECT_EQ(m_stage.PixelAt(label.x + 59, 31), nColour) << "label at " << label.x;
        EXPECT_EQ(m_stage.PixelAt(label.x - 1, 20), 0u) << "label at " << label.x;
        EXPECT_EQ(m_stage.PixelAt(label.x, 19), 0u) << "label at " << label.x;
    }
}

} // namespace
