#pragma once

#include "present/support/GifWriter.h"

#include <cstdint>

// The fixture set the game object tests run on: small pictures of the game's
// rough proportions, each with a colour of its own, so a pixel read back from
// the back buffer tells which picture was drawn there. Colours are 0xRRGGBB.
namespace StandardPictures {

// The one colour of picture nIndex (not for the background and the time
// scale, which have several).
uint32_t ColourOf(int nIndex);

// The background's colour at its own pixel (x, y): one colour per quarter
// of the picture, so its placement can be read back.
uint32_t BackgroundColourAt(int x, int y);

// The time scale's colour in its column x: every other column changes it,
// so the part drawn can be read back.
uint32_t TimeScaleColourAt(int x);

// A picture of one colour, without a black hole.
TestSupport::IndexedPicture Solid(int nWidth, int nHeight, uint32_t nColour);

TestSupport::IndexedPicture Make(int nIndex);

} // namespace StandardPictures
