#pragma once

#include <string>

struct GameStats;

// The statistics texts of the Game Over dialog, as they read when it opens.
struct GameOverTexts {
    std::string m_strTargetsAppeared;
    std::string m_strBirdsAppeared;
    std::string m_strShotsFired;
    std::string m_strTargetsKilled;
    std::string m_strBirdsKilled;
    std::string m_strShotsWasted;
    std::string m_strQuarterScores;
    std::string m_strTotalScore;
    // Two lines, "Sorry" or "Congratulations" and then the verdict, parted
    // by "\n\r" (the line break shows, the carriage return does not).
    std::string m_strPosition;
};

GameOverTexts FormatGameOverTexts(const GameStats& stats);

// nPart of nWhole in per cent, rounded to a whole number as "%.0f" rounds;
// "0" when nWhole is 0, where the quotient has no value.
std::string FormatPercent(int nPart, int nWhole);
