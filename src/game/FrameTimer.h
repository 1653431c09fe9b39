#pragma once

#include <cstdint>
#include <vector>

class CClock;

// Paces the game: a frame is due when a period has passed since the last due
// frame, and the time between due frames is handed to everything that moves.
// Paused time is left out of that measure. Uses the high-resolution counter
// when the clock has one, the millisecond clock otherwise.
class CFrameTimer {
public:
    explicit CFrameTimer(CClock& clock);
    virtual ~CFrameTimer() = default;

    void Start(int nFramesPerSecond);
    bool FrameDue();
    int GetElapsed() const { return m_nElapsed; }
    void Pause();
    void Resume();
    // Returns after nMs milliseconds; sleeps meanwhile.
    void Wait(int nMs);
    // How long the loop may wait before a frame can be due: 0 when one is
    // due now; waking after this many milliseconds finds it due.
    int GetMsUntilDue() const;
    int64_t Now() const;

    // While set, every due frame adds how late it was found due, in
    // microseconds after its scheduled reading, to pLateness (for measuring
    // the loop's pacing; null stops it).
    void SetLatenessLog(std::vector<int>* pLateness) { m_pLateness = pLateness; }

private:
    CClock& m_clock;
    int m_nElapsed = 0;
    int64_t m_nPeriod = 0;
    int64_t m_nPauseStart = 0;
    int64_t m_nLastFrame = 0;
    int64_t m_nNextFrame = 0;
    double m_dUnitsPerMs = 1.0;
    bool m_bHighRes = false;
    std::vector<int>* m_pLateness = nullptr;
};
