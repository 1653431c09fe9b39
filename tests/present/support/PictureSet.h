#pragma once

#include "present/support/GifWriter.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

namespace TestSupport {

class CTempDir;

// The colour of fixture picture nIndex; never black, all different.
SDL_Color FixtureColour(int nIndex);
// The background's colour at (x, y): 40 x 30 blocks, one colour each.
SDL_Color BackgroundColour(int x, int y);
// A colour as the pixel value of the display's XRGB8888 format.
uint32_t PixelValue(SDL_Color colour);

// Fixture sizes: both full-screen pictures 640 x 480, the time scale
// 200 x 10, the digits 12 x 16, everything else 20 x 18.
int FixtureWidth(int nIndex);
int FixtureHeight(int nIndex);
// Keyed fixture pictures have a 4 x 4 black square in their top-left corner,
// and so has the time scale.
constexpr int FixtureHole = 4;

// Writes all catalogue pictures into dir as GIF files under the catalogue's
// names (content decides the format, so "bkgnd.jpg" holds a GIF too).
// Entries of overrides replace the fixture picture of that index.
void WritePictureSet(const CTempDir& dir, const std::map<int, IndexedPicture>& overrides = {});

} // namespace TestSupport
