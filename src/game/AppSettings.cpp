#include "game/AppSettings.h"

#include <algorithm>

// Fills the derived acceleration values from the step's table row, clamping the step so the index
// stays inside the table.
void ApplyMouseAccel(AppSettings& settings) {
    settings.m_nMouseAccel =
        std::clamp(settings.m_nMouseAccel, AppSettings::MinAccelStep, AppSettings::MaxAccelStep);
    const auto& row = MouseAccelTable[static_cast<size_t>(settings.m_nMouseAccel)];
    settings.m_nAccelLevel = row[0];
    settings.m_nAccelThreshold1 = row[1];
    settings.m_nAccelThreshold2 = row[2];
}
