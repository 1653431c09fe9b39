#pragma once

#include "framework/Dialog.h"

// "Game Paused": Resume (OK, Enter) or Quit Game (Cancel, Escape).
class CPauseDlg : public CDialog {
public:
    CPauseDlg();

protected:
    void DrawControls() override;
};
