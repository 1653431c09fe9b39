/*
 * Pushes synthetic keyboard and mouse events onto SDL's queue with SDL_PushEvent, so the code
 * under test reads them through its normal event handling. Each event starts zeroed, so fields
 * that are not set, such as modifiers and window, stay 0.
 */
#pragma once

#include <SDL.h>

// Pushes input into SDL's real event queue, as a person at the window would.
inline void PushKey(SDL_Scancode scancode, bool bDown) {
    SDL_Event event{};
    event.type = bDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    // The key code is looked up from the scancode through the current keyboard layout, so handlers
    // that read either field agree.
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&event);
}

inline void PushKeyPress(SDL_Scancode scancode) {
    PushKey(scancode, true);
    PushKey(scancode, false);
}

inline void PushMouseMove(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

inline void PushClick(int x, int y) {
    // The motion comes first, so code that tracks the pointer from motion events sees the click's
    // spot before the button events.
    PushMouseMove(x, y);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}
