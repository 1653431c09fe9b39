#pragma once

#include <array>

#include "highscore/ScoreProof.h"

// What one 60-second game can produce, derived from the game's spawn rules
// and scoring. Targets spawn when their timer runs out; the first timer is at
// least 200 ms and every new one again at least 200 ms (an overshoot is
// discarded), so at most 60000 / 200 = 300 targets appear in a game. Birds
// follow the same rule with at least 500 ms: at most 120. A frame lasts at
// least 40 ms and fires at most one shot: at most 1500 shots. The best target
// is worth 4 points and points are only ever earned by hitting targets, so no
// game can score more than 300 * 4 = 1200.
constexpr int MaxTargetsPerGame = 300;
constexpr int MaxBirdsPerGame = 120;
constexpr int MaxShotsPerGame = 1500;
constexpr int MaxTargetPoints = 4;
constexpr int MaxGameScore = MaxTargetsPerGame * MaxTargetPoints;

// Points for a hit on each target kind 0..8.
constexpr std::array<int, TargetKindCount> PointsForKind = {1, 2, 2, 1, 1, 2, 4, 1, 2};
