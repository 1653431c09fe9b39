#pragma once

#include "framework/Clock.h"

// A clock the test sets by hand. With a frequency of 0 it has no
// high-resolution counter and the millisecond clock paces the game.
// Sleeping moves the clock on by the time asked for.
class CFakeClock : public CClock {
public:
    explicit CFakeClock(int64_t nFrequency = 0) : m_nFrequency(nFrequency) {}

    int64_t GetPerformanceFrequency() const override { return m_nFrequency; }
    int64_t GetPerformanceCounter() const override { return m_nCounter; }
    uint32_t GetTicks() const override { return m_nTicks; }
    void Sleep(int nMs) override {
        m_nTicks += static_cast<uint32_t>(nMs);
        m_nCounter += m_nFrequency * nMs / 1000;
        ++m_nSleeps;
    }

    void SetTicks(uint32_t nTicks) { m_nTicks = nTicks; }
    void SetCounter(int64_t nCounter) { m_nCounter = nCounter; }
    int GetSleeps() const { return m_nSleeps; }

private:
    int64_t m_nFrequency;
    int64_t m_nCounter = 1;
    uint32_t m_nTicks = 0;
    int m_nSleeps = 0;
};
