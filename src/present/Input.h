#pragma once

#include "present/Geometry.h"

#include <array>
#include <cstdint>

// Key codes of the original keyboard layout that the game asks about.
namespace KeyCode {
constexpr int Escape = 0x01;
constexpr int P = 0x19;
} // namespace KeyCode

// Keyboard state and the game's exclusive, buffered mouse.
class CInput {
public:
    virtual ~CInput();

    bool Init();
    bool CreateMouse();
    void ReleaseMouse();
    void ResetMouseState();
    void ReadMouse();
    void ReadKeyboard();
    bool IsKeyDown(int nCode) const;
    Point GetMouseDelta() const;
    bool IsButtonDown(int nButton) const;
    void Release();
};
