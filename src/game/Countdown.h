#pragma once

class CDisplay;
class CSound;

// The get-ready count 3, 2, 1 before a game, one step a second with a tick,
// the fourth tick starting play.
class CCountdown {
public:
    virtual ~CCountdown() = default;

    bool Init(CDisplay* pDisplay, CSound* pSound);
    void Reset();
    // Advances by nElapsed ms and draws the number; true when the count is over.
    bool Update(int nElapsed);

private:
    int m_nCount = 0;
    int m_nStepLeft = 0;
    CDisplay* m_pDisplay = nullptr;
    CSound* m_pSound = nullptr;
};
