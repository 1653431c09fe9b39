#include "game/RoundClock.h"

#include "present/Display.h"
#include "present/Geometry.h"
#include "present/PictureIndex.h"
#include "present/Sound.h"

namespace {
// Where the scale's left end sits when the game starts.
constexpr int ScaleLeft = 10;
constexpr int ScaleTop = 450;
} // namespace

bool CRoundClock::Init(CDisplay* pDisplay, CSound* pSound) {
    m_pDisplay = pDisplay;
    m_pSound = pSound;
    Reset();
    return true;
}

void CRoundClock::Reset() {
    m_nRoundLeft = RoundLength;
    m_nQuarterLeft = QuarterLength;
    m_bQuarterEnded = false;
}

bool CRoundClock::Update(int nElapsed) {
    m_bQuarterEnded = false;

    m_nQuarterLeft -= nElapsed;
    if (m_nQuarterLeft <= 0) {
        m_bQuarterEnded = true;
        m_pSound->Play(SoundSlot::Time);
        // The overshoot is carried, so a long frame delays no later quarter.
        m_nQuarterLeft += QuarterLength;
    }

    // The scale shows the time left before this frame; its right end stays put.
    const float fFraction = static_cast<float>(m_nRoundLeft) / static_cast<float>(RoundLength);
    const Rect rcScale = m_pDisplay->GetImageRect(Picture::TimeScale);
    const int w = rcScale.right;
    const int h = rcScale.bottom;
    const int nBar = static_cast<int>(static_cast<float>(w) * fFraction);
    const Rect rcDest{w - nBar + ScaleLeft, ScaleTop, w + ScaleLeft, ScaleTop + h};
    const Rect rcSource{w - nBar, 0, w, h};

    m_nRoundLeft -= nElapsed;
    if (m_nRoundLeft <= 0) {
        return true;
    }
    m_pDisplay->DrawPart(rcDest, rcSource, Picture::TimeScale);
    return false;
}
