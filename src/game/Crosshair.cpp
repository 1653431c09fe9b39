/*
 * Tracks the aim point and shots for the centred crosshair. Update must run before ShotFired and
 * GetPosition are read in a frame.
 */
#include "game/Crosshair.h"

#include "present/Display.h"
#include "present/PictureIndex.h"
#include "present/Sound.h"

bool CCrosshair::Init(CDisplay* pDisplay, CSound* pSound) {
    m_pDisplay = pDisplay;
    m_pSound = pSound;
    Reset();
    return true;
}

void CCrosshair::Reset() {
    // Reset forgets a held button, so a button already down at the first update counts as a press.
    m_ptAim = {CDisplay::Width / 2, CDisplay::Height / 2};
    m_bButtonWasDown = false;
    m_bShot = false;
}

void CCrosshair::Update(bool bButtonDown, int nOffsetX, int nOffsetY) {
    m_bShot = false;

    // The point under the centre moves against the scroll offset. For example, an x offset of 400
    // gives 320 - 400 = -80, which wraps to 560.
    m_ptAim = {CDisplay::Width / 2 - nOffsetX, CDisplay::Height / 2 - nOffsetY};
    if (m_ptAim.x < 0) {
        m_ptAim.x += CDisplay::Width;
    }
    if (m_ptAim.y < 0) {
        m_ptAim.y += CDisplay::Height;
    }

    // Only the press fires: a held button must be released before the next shot.
    if (bButtonDown && !m_bButtonWasDown) {
        m_pSound->Play(SoundSlot::Bang);
        m_bShot = true;
    }
    m_bButtonWasDown = bButtonDown;
}

void CCrosshair::Draw() {
    const Rect rcAim = m_pDisplay->GetImageRect(Picture::Aim);
    // The picture is always drawn at the view's centre; only the aim point moves.
    m_pDisplay->Draw(CDisplay::Width / 2 - rcAim.right / 2, CDisplay::Height / 2 - rcAim.bottom / 2,
                     Picture::Aim);
}
