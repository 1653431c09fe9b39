#pragma once

#include <cstdint>

// The clocks the game is paced by. The system clock reads SDL's; tests
// drive a clock of their own.
class CClock {
public:
    virtual ~CClock() = default;
    // Counts per second of the high-resolution counter; 0 when there is none.
    virtual int64_t GetPerformanceFrequency() const = 0;
    virtual int64_t GetPerformanceCounter() const = 0;
    // The millisecond clock, wrapping after about 49.7 days.
    virtual uint32_t GetTicks() const = 0;
    // Gives the processor away for about nMs milliseconds.
    virtual void Sleep(int nMs) = 0;
    // A virtual clock moves only when slept on: the loop sleeps on it
    // instead of waiting for events.
    virtual bool IsVirtual() const { return false; }
};

class CSystemClock : public CClock {
public:
    int64_t GetPerformanceFrequency() const override;
    int64_t GetPerformanceCounter() const override;
    uint32_t GetTicks() const override;
    void Sleep(int nMs) override;

    static CSystemClock& Instance();
};
