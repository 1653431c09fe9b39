/*
 * Forwards the clock's readings and sleeps to SDL's timer functions, and Instance returns one
 * shared clock built on first use.
 */
#include "framework/Clock.h"

#include <SDL.h>

int64_t CSystemClock::GetPerformanceFrequency() const {
    return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

int64_t CSystemClock::GetPerformanceCounter() const {
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

uint32_t CSystemClock::GetTicks() const {
    return SDL_GetTicks();
}

void CSystemClock::Sleep(int nMs) {
    // A negative request sleeps 0 ms rather than becoming a huge unsigned delay.
    SDL_Delay(static_cast<Uint32>(nMs > 0 ? nMs : 0));
}

CSystemClock& CSystemClock::Instance() {
    static CSystemClock s_clock;
    return s_clock;
}
