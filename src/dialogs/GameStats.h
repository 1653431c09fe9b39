#pragma once

#include "highscore/HighScoreEntry.h"
#include "highscore/ScoreProof.h"

#include <array>
#include <string>

// The record of one finished game that the Game Over dialog shows. The end
// of the game fills it from the target manager, the scoreboard and the
// store.
struct GameStats {
    static constexpr int QuarterCount = 4;

    // Targets of each kind 0..8 that appeared, and that were hit.
    std::array<int, TargetKindCount> m_nAppeared{};
    std::array<int, TargetKindCount> m_nKilled{};
    // The game as a row of the local list.
    HighScoreEntry m_entry;
    // 0-based position of the game in the local list; -1 when it did not
    // enter.
    int m_nPosition = -1;
    int m_nTargetsAppeared = 0;
    int m_nBirdsAppeared = 0;
    // Final score, never below 0.
    int m_nScore = 0;
    // Net points of each quarter of the game; can be negative.
    std::array<int, QuarterCount> m_nQuarterScore{};
    int m_nTargetsKilled = 0;
    int m_nBirdsKilled = 0;
    int m_nShotsFired = 0;
    // The player's name as the name edit starts with it.
    std::string m_strEnteredName;
};
