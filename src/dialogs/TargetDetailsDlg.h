#pragma once

#include "framework/Dialog.h"
#include "highscore/ScoreProof.h"

#include <array>

// "Target Details": for each of the nine target characters, how many
// appeared in the game and how many were hit.
class CTargetDetailsDlg : public CDialog {
public:
    CTargetDetailsDlg();

    std::array<int, TargetKindCount> m_nAppeared{};
    std::array<int, TargetKindCount> m_nKilled{};

protected:
    void DrawControls() override;
};
