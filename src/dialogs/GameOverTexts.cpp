/*
 * Builds the Game Over dialog's text lines from a GameStats record. Each line is formatted
 * printf-style into a fixed 160-byte buffer, and the shares are added as per-cent figures from
 * FormatPercent.
 */
#include "dialogs/GameOverTexts.h"

#include "dialogs/GameStats.h"

#include <cstdio>

namespace {

template <typename... Args> std::string Format(const char* pszPattern, Args... args) {
    char szText[160];
    // snprintf cuts off anything past 159 characters and always writes a terminator, so the
    // returned string holds at most that much.
    std::snprintf(szText, sizeof szText, pszPattern, args...);
    return szText;
}

} // namespace

std::string FormatPercent(int nPart, int nWhole) {
    // A zero whole returns "0" instead of dividing by zero. For example, 1 of 3 gives 33.33, which
    // prints as "33".
    if (nWhole == 0)
        return "0";
    return Format("%.0f", static_cast<double>(nPart) / static_cast<double>(nWhole) * 100.0);
}

GameOverTexts FormatGameOverTexts(const GameStats& stats) {
    // Shots that hit birds count as wasted.
    const int nWasted = stats.m_nShotsFired - stats.m_nTargetsKilled;
    GameOverTexts texts;
    texts.m_strTargetsAppeared = Format("%i targets appeared.", stats.m_nTargetsAppeared);
    texts.m_strBirdsAppeared = Format("%i birds appeared.", stats.m_nBirdsAppeared);
    texts.m_strShotsFired = Format("%i bullets was fired.", stats.m_nShotsFired);
    texts.m_strTargetsKilled =
        Format("You killed %i targets. ( %s %% )", stats.m_nTargetsKilled,
               FormatPercent(stats.m_nTargetsKilled, stats.m_nTargetsAppeared).c_str());
    texts.m_strBirdsKilled =
        Format("You killed %i birds. ( %s %% )", stats.m_nBirdsKilled,
               FormatPercent(stats.m_nBirdsKilled, stats.m_nBirdsAppeared).c_str());
    texts.m_strShotsWasted = Format("You wasted %i bullets. ( %s %% )", nWasted,
                                    FormatPercent(nWasted, stats.m_nShotsFired).c_str());
    texts.m_strQuarterScores =
        Format("Score per Quarter: %i, %i, %i, %i.", stats.m_nQuarterScore[0],
               stats.m_nQuarterScore[1], stats.m_nQuarterScore[2], stats.m_nQuarterScore[3]);
    texts.m_strTotalScore = Format("You got a total score of: %i points", stats.m_nScore);
    if (stats.m_nPosition < 0)
        texts.m_strPosition = "Sorry\n\rYou didn't make it into your local highscore list.";
    else
        texts.m_strPosition =
            Format("Congratulations\n\rYou've entered your local highscore list at position %i",
                   stats.m_nPosition + 1);
    return texts;
}
