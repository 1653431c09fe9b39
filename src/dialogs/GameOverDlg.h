#pragma once

#include "dialogs/DialogSettings.h"
#include "dialogs/GameOverTexts.h"
#include "dialogs/GameStats.h"
#include "dialogs/TargetDetailsDlg.h"
#include "dialogs/TextEdit.h"
#include "framework/Dialog.h"

#include <string>

class CHighScoreTable;

// "Game Over": the statistics of the game just played and its place in the
// local list. The player can change the name under which the game's row is
// kept, look at the target details and the highscore lists, and upload the
// score with a comment.
class CGameOverDlg : public CDialog {
public:
    static constexpr size_t NameLimit = 30;

    // The credits are those the HighScore dialog shows when opened from here.
    CGameOverDlg(CHighScoreTable& store, const GameStats& stats,
                 const ServerCredits& credits = ServerCredits());

    // The name as the edit held it when it last lost the focus or the
    // dialog closed; the end of the game makes it the player's name.
    const std::string& GetEnteredName() const { return m_stats.m_strEnteredName; }
    // The game's row as it would be uploaded.
    const HighScoreEntry& GetEntry() const { return m_stats.m_entry; }

protected:
    void OnInitDialog() override;
    void DrawControls() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnTargetDetails();
    void OnKillFocusName();
    void OnShowHighScores();
    void OnUploadHighScore();

    CHighScoreTable& m_store;
    ServerCredits m_credits;
    CTargetDetailsDlg m_details;
    // The dialog changes only the entry and the entered name.
    GameStats m_stats;
    GameOverTexts m_texts;
    CTextEdit m_editName{NameLimit};
    bool m_bUploadEnabled = true;
};
