#pragma once

#include "present/Geometry.h"

#include <array>
#include <cstdint>
#include <mutex>

union SDL_Event;

// Key codes of the original keyboard layout that the game asks about.
namespace KeyCode {
constexpr int Escape = 0x01;
constexpr int P = 0x19;
} // namespace KeyCode

// Keyboard state and the game's exclusive, buffered mouse.
class CInput {
public:
    static constexpr int ButtonCount = 4;

    CInput() = default;
    CInput(const CInput&) = delete;
    CInput& operator=(const CInput&) = delete;
    virtual ~CInput();

    bool Init();
    // Takes the mouse for a game: relative movement, hidden cursor. False
    // when a mouse already exists or Init has not succeeded.
    bool CreateMouse();
    // Hands the cursor back while the mouse still exists, for a dialog over
    // the game; nothing is buffered until the next ReadMouse takes the mouse
    // again (that read reports no movement).
    void UnacquireMouse();
    void ReleaseMouse();
    void ResetMouseState();
    // Applies the mouse events that arrived since the last read: movement
    // is summed, buttons take their last state.
    void ReadMouse();
    void ReadKeyboard();
    bool IsKeyDown(int nCode) const;
    Point GetMouseDelta() const;
    bool IsButtonDown(int nButton) const;
    // Whether the button went down in a read since the last call, even if it
    // came up again before the read ended; clears the mark. A click shorter
    // than a frame is still a click.
    bool TakeButtonPress(int nButton);
    void Release();

    // While set (a text field has the keyboard), ReadKeyboard reports no key down.
    void SetKeyboardCaptured(bool bCaptured);

private:
    static int WatchEvent(void* pUserData, SDL_Event* pEvent);
    void BufferMouseEvent(const SDL_Event& event);
    void AcquireMouse();

    std::array<uint8_t, 256> m_keys{}; // bit 0x80 set: key down
    Point m_mouseDelta;
    std::array<uint8_t, ButtonCount> m_buttons{}; // 1 down, 0 up
    std::array<bool, ButtonCount> m_pressed{};    // went down since taken
    bool m_bInitialised = false;
    bool m_bMouse = false;
    bool m_bKeyboardCaptured = false;

    // Mouse events gathered by the event watch since the last read. The
    // watch runs on whichever thread pushes an event, hence the lock.
    std::mutex m_pendingLock;
    bool m_bAcquired = false; // the mouse is the game's: events are buffered
    int64_t m_nPendingX = 0;
    int64_t m_nPendingY = 0;
    std::array<int8_t, ButtonCount> m_pendingButtons{-1, -1, -1,
                                                     -1}; // -1: no event; else the last state
    std::array<bool, ButtonCount> m_pendingPressed{};
};
