/*
 * Turns raw mouse movement into playfield scrolling, with acceleration by the settings' thresholds
 * and wrapping of the offset.
 */
#include "game/Aim.h"

#include "game/AppSettings.h"
#include "present/Display.h"

#include <cstdlib>

int AccelerateMovement(int d, const AppSettings& settings) {
    const int nMagnitude = std::abs(d);
    int nMoved = d;
    // Example: at level 2 with thresholds 4 and 9, d = -10 becomes -20 and then -40. The sign is
    // kept.
    if (nMagnitude > settings.m_nAccelThreshold1 && settings.m_nAccelLevel != 0)
        nMoved *= 2;
    if (nMagnitude > settings.m_nAccelThreshold2 && settings.m_nAccelLevel == 2)
        nMoved *= 2;
    return nMoved;
}

Point WrapPlayfieldOffset(Point offset) {
    if (offset.x < 0)
        offset.x += CDisplay::Width;
    if (offset.x >= CDisplay::Width)
        offset.x -= CDisplay::Width;
    if (offset.y < 0)
        offset.y += CDisplay::Height;
    if (offset.y >= CDisplay::Height)
        offset.y -= CDisplay::Height;
    return offset;
}
