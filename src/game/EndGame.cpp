/*
 * Ends a finished game. It plays the end sound, holds the last frame for a second, shows the start
 * screen and hands input back to the menu. If the score places, it is recorded in the local
 * highscore list. The round's statistics then go to the host's Game Over dialog, whose returned
 * name becomes the stored player name before the list is saved.
 */
#include "framework/ViewPort.h"
#include "game/AppSettings.h"
#include "game/GameHost.h"
#include "game/PelltorView.h"
#include "highscore/HighScoreTable.h"

#include "dialogs/GameStats.h"

#include <ctime>

namespace {

constexpr int HoldLastFrameMs = 1000;

// The day in the form "December 15, 2026": the C locale's English month
// names, which the program never changes.
std::string FormatGameDate(std::time_t now) {
    std::tm local{};
    // localtime_r writes into local rather than into a shared buffer.
    localtime_r(&now, &local);
    char szDate[64];
    // strftime returns 0 when the text does not fit, which gives an empty date.
    const size_t nLength = std::strftime(szDate, sizeof szDate, "%B %d, %Y", &local);
    return std::string(szDate, nLength);
}

} // namespace

void CPelltorView::EndGame() {
    // The date is taken when play ended, before the one-second hold.
    const std::time_t endTime = std::time(nullptr);
    m_sound.Play(SoundSlot::End);
    m_frameTimer.Wait(HoldLastFrameMs);
    m_startScreen.Draw();
    m_input.ReleaseMouse();
    m_pViewPort->SetGameHoldsInput(false);

    CHighScoreTable& store = m_host.GetStore();
    const int nScore = m_scoreBoard.GetScore();
    // A negative position means the score does not enter the local list.
    const int nPosition = store.LocalPosition(nScore);

    GameStats stats;
    stats.m_entry.m_strName = store.m_strPlayerName;
    stats.m_entry.m_nScore = nScore;
    stats.m_entry.m_strDate = FormatGameDate(endTime);
    stats.m_entry.m_strComment.clear();
    stats.m_entry.m_nChecksum = 0;
    stats.m_entry.m_nTime = static_cast<uint32_t>(std::time(nullptr));
    stats.m_entry.m_nMouseAcc = m_host.GetSettings().m_nMouseAccel;
    if (nPosition >= 0)
        store.InsertLocal(nPosition, stats.m_entry);

    stats.m_nTargetsAppeared = m_targetManager.GetTargetsAppeared();
    stats.m_nBirdsAppeared = m_targetManager.GetBirdsAppeared();
    stats.m_nScore = nScore;
    stats.m_nTargetsKilled = m_scoreBoard.GetHits();
    stats.m_nBirdsKilled = m_scoreBoard.GetBirdHits();
    stats.m_nShotsFired = m_scoreBoard.GetShots();
    for (int nQuarter = 0; nQuarter < 4; ++nQuarter)
        stats.m_nQuarterScore[nQuarter] = m_scoreBoard.GetQuarterScore(nQuarter);
    stats.m_strEnteredName = store.m_strPlayerName;
    stats.m_nPosition = nPosition;
    for (int nKind = 0; nKind < TargetKindCount; ++nKind) {
        stats.m_nKilled[nKind] = m_targetManager.GetKilled(nKind);
        stats.m_nAppeared[nKind] = m_targetManager.GetAppeared(nKind);
    }

    // The entry was inserted under the old name; the name returned here only becomes the default
    // for later games.
    store.m_strPlayerName = m_host.RunGameOver(stats);
    m_host.SaveLocalHighScores();
    m_state = GameState::ShowStartScreen;
}
