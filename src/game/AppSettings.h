#pragma once

#include <array>

// The mouse settings that outlive a run, and the acceleration values derived
// from the step: a movement larger than the first threshold counts double
// at level 1 or 2, and one also larger than the second counts double again
// at level 2.
struct AppSettings {
    static constexpr int MinAccelStep = 0;
    static constexpr int MaxAccelStep = 6;
    static constexpr int DefaultAccelStep = 2;

    int m_nMouseAccel = DefaultAccelStep;
    bool m_bInvertX = false;
    bool m_bInvertY = false;
    int m_nAccelLevel = 0;
    int m_nAccelThreshold1 = 0;
    int m_nAccelThreshold2 = 0;
};

// Level, first threshold and second threshold for each step 0..6.
constexpr std::array<std::array<int, 3>, 7> MouseAccelTable{{
    {0, 0, 0},
    {1, 10, 0},
    {1, 7, 0},
    {1, 4, 0},
    {2, 4, 12},
    {2, 4, 9},
    {2, 4, 6},
}};

// Copies row m_nMouseAccel of the table into the derived values; a step
// outside 0..6 is first clamped to the nearest end.
void ApplyMouseAccel(AppSettings& settings);
