/*
 * Paces frames from a clock. It uses the clock's high-resolution counts when a frequency is
 * reported, and milliseconds otherwise. Start fixes the period and the first due time, and
 * FrameDue advances the schedule and measures the elapsed milliseconds. Pause and Resume shift the
 * schedule by the paused time, with a pause start of 0 meaning no pause is open.
 */
#include "game/FrameTimer.h"

#include "framework/Clock.h"

#include <cmath>

CFrameTimer::CFrameTimer(CClock& clock) : m_clock(clock) {}

int64_t CFrameTimer::Now() const {
    if (m_bHighRes)
        return m_clock.GetPerformanceCounter();
    return static_cast<int64_t>(m_clock.GetTicks());
}

void CFrameTimer::Start(int nFramesPerSecond) {
    const int64_t nFrequency = m_clock.GetPerformanceFrequency();
    if (nFrequency > 0) {
        m_bHighRes = true;
        // At 25 frames a second and 1,000,000 counts a second, the period is 40,000 counts, and
        // 1,000 counts make a millisecond.
        m_nPeriod = nFrequency / nFramesPerSecond;
        m_dUnitsPerMs = static_cast<double>(nFrequency) / 1000.0;
    } else {
        m_bHighRes = false;
        m_nPeriod = 1000 / nFramesPerSecond;
        m_dUnitsPerMs = 1.0;
    }
    // The first frame is due one period after the start, like every other.
    m_nLastFrame = Now();
    m_nNextFrame = m_nLastFrame + m_nPeriod;
    m_nPauseStart = 0;
    m_nElapsed = 0;
}

bool CFrameTimer::FrameDue() {
    const int64_t t = Now();
    // A frame is due only strictly after its scheduled reading.
    if (t <= m_nNextFrame)
        return false;
    if (m_pLateness != nullptr)
        m_pLateness->push_back(
            static_cast<int>(static_cast<double>(t - m_nNextFrame) * 1000.0 / m_dUnitsPerMs));
    m_nElapsed = static_cast<int>(static_cast<double>(t - m_nLastFrame) / m_dUnitsPerMs);
    m_nLastFrame = t;
    // The next due time counts from when this frame was found, not from its schedule, so a late
    // frame brings no burst of catch-up frames.
    m_nNextFrame = t + m_nPeriod;
    return true;
}

void CFrameTimer::Pause() {
    // A second Pause keeps the first start time.
    if (m_nPauseStart == 0)
        m_nPauseStart = Now();
}

void CFrameTimer::Resume() {
    if (m_nPauseStart == 0)
        return;
    const int64_t d = Now() - m_nPauseStart;
    m_nNextFrame += d;
    m_nLastFrame += d;
    m_nPauseStart = 0;
}

void CFrameTimer::Wait(int nMs) {
    const int64_t s = Now();
    const double dEnd = static_cast<double>(s) + nMs * m_dUnitsPerMs;
    while (static_cast<double>(Now()) < dEnd) {
        const double dLeftMs = (dEnd - static_cast<double>(Now())) / m_dUnitsPerMs;
        // At least 1 ms per sleep, so a fraction of a millisecond left still moves the clock on.
        m_clock.Sleep(dLeftMs >= 1.0 ? static_cast<int>(dLeftMs) : 1);
    }
}

int CFrameTimer::GetMsUntilDue() const {
    // Example: 2,500 counts left at 1,000 per ms gives floor(2.5) + 1 = 3 ms. Exactly 0 left gives
    // 1, since that reading is not yet due.
    const int64_t nUnits = m_nNextFrame - Now();
    if (nUnits < 0)
        return 0;
    // Due strictly after the scheduled reading: wake just past it.
    return static_cast<int>(std::floor(static_cast<double>(nUnits) / m_dUnitsPerMs)) + 1;
}
