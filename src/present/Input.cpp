#include "present/Input.h"

#include "present/KeyCodes.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace {

// SDL's buttons 1 left, 2 middle, 3 right, 4 first extra become the
// original's 0 primary, 1 secondary, 2 middle, 3 first extra.
int ButtonIndex(Uint8 nSdlButton) {
    switch (nSdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    default:
        return -1;
    }
}

int ClampToInt(int64_t nValue) {
    return static_cast<int>(std::clamp<int64_t>(nValue, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Movement sums are kept well inside 64 bits however long no read comes.
constexpr int64_t PendingLimit = int64_t{1} << 40;

} // namespace

CInput::~CInput() {
    Release();
}

bool CInput::Init() {
    // Keyboard state and mouse events come through SDL's video subsystem.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    m_keys.fill(0);
    m_bInitialised = true;
    return true;
}

bool CInput::CreateMouse() {
    if (m_bMouse || !m_bInitialised)
        return false;
    // The watch sees every mouse event as it enters SDL's queue, whoever
    // takes it out later, so the game misses nothing a dialog or ImGui reads.
    SDL_AddEventWatch(&CInput::WatchEvent, this);
    m_bMouse = true;
    AcquireMouse();
    ResetMouseState();
    return true;
}

void CInput::AcquireMouse() {
    {
        std::lock_guard lock(m_pendingLock);
        m_bAcquired = true;
        m_nPendingX = 0;
        m_nPendingY = 0;
        m_pendingButtons.fill(-1);
        m_pendingPressed.fill(false);
    }
    // Relative mode hides the cursor and delivers raw movement. A video
    // driver without it (the headless one) still reports relative motion
    // in every event, so the game runs on without it.
    if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0)
        SDL_ShowCursor(SDL_DISABLE);
}

void CInput::UnacquireMouse() {
    if (!m_bMouse)
        return;
    {
        std::lock_guard lock(m_pendingLock);
        if (!m_bAcquired)
            return;
        m_bAcquired = false;
    }
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_ShowCursor(SDL_ENABLE);
}

void CInput::ReleaseMouse() {
    if (!m_bMouse)
        return;
    UnacquireMouse();
    SDL_DelEventWatch(&CInput::WatchEvent, this);
    m_bMouse = false;
}

void CInput::ResetMouseState() {
    m_mouseDelta = Point{};
    m_buttons.fill(0);
    m_pressed.fill(false);
}

int CInput::WatchEvent(void* pUserData, SDL_Event* pEvent) {
    static_cast<CInput*>(pUserData)->BufferMouseEvent(*pEvent);
    return 1;
}

void CInput::BufferMouseEvent(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        std::lock_guard lock(m_pendingLock);
        if (!m_bAcquired)
            return;
        m_nPendingX = std::clamp(m_nPendingX + event.motion.xrel, -PendingLimit, PendingLimit);
        m_nPendingY = std::clamp(m_nPendingY + event.motion.yrel, -PendingLimit, PendingLimit);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        const int nButton = ButtonIndex(event.button.button);
        if (nButton < 0)
            return;
        // Applying a button's events in order leaves the state of the last.
        std::lock_guard lock(m_pendingLock);
        if (!m_bAcquired)
            return;
        m_pendingButtons[static_cast<std::size_t>(nButton)] =
            event.type == SDL_MOUSEBUTTONDOWN ? 1 : 0;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            m_pendingPressed[static_cast<std::size_t>(nButton)] = true;
    }
}

void CInput::ReadMouse() {
    m_mouseDelta = Point{};
    if (!m_bMouse)
        return;
    std::unique_lock lock(m_pendingLock);
    if (!m_bAcquired) {
        lock.unlock();
        AcquireMouse();
        return;
    }
    m_mouseDelta = Point{ClampToInt(m_nPendingX), ClampToInt(m_nPendingY)};
    m_nPendingX = 0;
    m_nPendingY = 0;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_pendingButtons[i] >= 0)
            m_buttons[i] = static_cast<uint8_t>(m_pendingButtons[i]);
        m_pendingButtons[i] = -1;
        m_pressed[i] = m_pressed[i] || m_pendingPressed[i];
        m_pendingPressed[i] = false;
    }
}

bool CInput::TakeButtonPress(int nButton) {
    if (nButton < 0 || nButton >= ButtonCount)
        return false;
    const bool bPressed = m_pressed[static_cast<std::size_t>(nButton)];
    m_pressed[static_cast<std::size_t>(nButton)] = false;
    return bPressed;
}

void CInput::ReadKeyboard() {
    if (!m_bInitialised)
        return;
    int nSdlKeys = 0;
    const Uint8* pState = SDL_GetKeyboardState(&nSdlKeys);
    MapKeyboardState(m_bKeyboardCaptured ? nullptr : pState, nSdlKeys, m_keys);
}

void CInput::SetKeyboardCaptured(bool bCaptured) {
    m_bKeyboardCaptured = bCaptured;
}

bool CInput::IsKeyDown(int nCode) const {
    if (nCode < 0 || nCode >= static_cast<int>(m_keys.size()))
        return false;
    return (m_keys[static_cast<std::size_t>(nCode)] & 0x80) != 0;
}

Point CInput::GetMouseDelta() const {
    return m_mouseDelta;
}

bool CInput::IsButtonDown(int nButton) const {
    if (nButton < 0 || nButton >= ButtonCount)
        return false;
    return m_buttons[static_cast<std::size_t>(nButton)] != 0;
}

void CInput::Release() {
    ReleaseMouse();
    m_bInitialised = false;
}
