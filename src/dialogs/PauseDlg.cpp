/*
 * Quit Game ends the dialog as Cancel, and Resume ends it as OK as the default button.
 */
#include "dialogs/PauseDlg.h"

CPauseDlg::CPauseDlg() : CDialog("Game Paused", 129, 58) {}

void CPauseDlg::DrawControls() {
    StaticText("Game Paused", 42, 15, 46, 8);
    if (PushButton("Quit Game", 7, 37, 50, 14))
        OnCancel();
    if (PushButton("Resume", 72, 37, 50, 14, true))
        OnOK();
}
