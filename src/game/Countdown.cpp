#include "game/Countdown.h"

#include "present/Display.h"
#include "present/Geometry.h"
#include "present/PictureIndex.h"
#include "present/Sound.h"

#include <string>

namespace {
// The count starts one above the first number shown: the first Update steps.
constexpr int FirstCount = 4;
constexpr int StepLength = 1000; // ms each number is shown
} // namespace

bool CCountdown::Init(CDisplay* pDisplay, CSound* pSound) {
    m_pDisplay = pDisplay;
    m_pSound = pSound;
    Reset();
    return true;
}

void CCountdown::Reset() {
    m_nCount = FirstCount;
    m_nStepLeft = 0;
}

bool CCountdown::Update(int nElapsed) {
    m_nStepLeft -= nElapsed;

    const Rect rcDigit = m_pDisplay->GetImageRect(Picture::Digit0);
    const int x = CDisplay::Width / 2 - rcDigit.right / 2;
    const int y = CDisplay::Height / 2 - rcDigit.bottom / 2;

    if (m_nStepLeft <= 0) {
        m_pSound->Play(SoundSlot::Tick);
        --m_nCount;
        // Set rather than added: after a stall the count goes on one step at a time.
        m_nStepLeft = StepLength;
    }
    if (m_nCount == 0) {
        return true;
    }
    m_pDisplay->DrawDigits(x, y, std::to_string(m_nCount));
    return false;
}
