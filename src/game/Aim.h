#pragma once

#include "present/Geometry.h"

struct AppSettings;

// One axis of a mouse movement after acceleration: doubled past the first
// threshold at level 1 or 2, doubled again past the second at level 2 (both
// compared with the reported magnitude).
int AccelerateMovement(int d, const AppSettings& settings);

// The scroll offset brought back into 0..639 x 0..479, by at most one
// period per axis.
Point WrapPlayfieldOffset(Point offset);
