#pragma once

class CDisplay;
class CSound;

// The 60 seconds of a game in four quarters of 15 seconds, and the time scale
// at the bottom left of the view that shrinks as the time runs out.
class CRoundClock {
public:
    static constexpr int RoundLength = 60000;   // ms in a game
    static constexpr int QuarterLength = 15000; // ms in a quarter

    virtual ~CRoundClock() = default;

    bool Init(CDisplay* pDisplay, CSound* pSound);
    void Reset();
    // Advances by nElapsed ms and draws the scale; true once the game time is over.
    bool Update(int nElapsed);

    bool QuarterEnded() const { return m_bQuarterEnded; }

private:
    bool m_bQuarterEnded = false;
    int m_nQuarterLeft = 0;
    int m_nRoundLeft = 0;
    CDisplay* m_pDisplay = nullptr;
    CSound* m_pSound = nullptr;
};
