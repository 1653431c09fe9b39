#pragma once

#include "framework/Clock.h"

// A clock that stands still until it is told to sleep, and then jumps ahead
// by the time asked for at once: games run as fast as the processor allows
// and, with the same random seed, the same way every time.
class CVirtualClock : public CClock {
public:
    static constexpr int64_t CountsPerSecond = 1'000'000;

    int64_t GetPerformanceFrequency() const override { return CountsPerSecond; }
    int64_t GetPerformanceCounter() const override { return m_nCounter; }
    uint32_t GetTicks() const override { return static_cast<uint32_t>(m_nCounter / 1000); }
    void Sleep(int nMs) override { m_nCounter += static_cast<int64_t>(nMs > 0 ? nMs : 0) * 1000; }
    bool IsVirtual() const override { return true; }

private:
    // Starts past zero: a reading of 0 means "not paused" to the frame timer.
    int64_t m_nCounter = CountsPerSecond;
};
