#pragma once

#include "framework/Dialog.h"

// "Options": the mouse acceleration step (0 slow to 6 fast) and the
// inversion of either aiming axis. The caller copies its settings into the
// three members before the dialog runs and takes them back after IDOK;
// Cancel and the close box leave the members as they were.
class COptionsDlg : public CDialog {
public:
    static constexpr int MinStep = 0;
    static constexpr int MaxStep = 6;
    static constexpr int DefaultStep = 2;

    COptionsDlg();

    int m_nMouseAccel = 0;
    bool m_bInvertX = false;
    bool m_bInvertY = false;

protected:
    void OnInitDialog() override;
    void DrawControls() override;
    void OnOK() override;

private:
    void OnDefault();
    void DrawTrackbar(float x, float y, float w, float h);

    // What the controls show until OK copies it into the members.
    int m_nSliderPos = 0;
    bool m_bCheckInvertX = false;
    bool m_bCheckInvertY = false;
};
