#pragma once

#include "present/Geometry.h"

class CDisplay;
class CSound;

// The fixed crosshair at the centre of the view. It turns the scroll offset
// into the playfield point under the centre and reports a shot when the fire
// button goes down.
class CCrosshair {
public:
    virtual ~CCrosshair() = default;

    bool Init(CDisplay* pDisplay, CSound* pSound);
    void Reset();
    // Once per frame of play, with the fire button's state and the view's
    // scroll offset (x in 0..639, y in 0..479).
    void Update(bool bButtonDown, int nOffsetX, int nOffsetY);
    void Draw();

    bool ShotFired() const { return m_bShot; }
    Point GetPosition() const { return m_ptAim; }

private:
    bool m_bShot = false;
    Point m_ptAim{320, 240};
    CDisplay* m_pDisplay = nullptr;
    CSound* m_pSound = nullptr;
    bool m_bButtonWasDown = false;
};
