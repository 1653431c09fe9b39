#pragma once

#include <array>
#include <cstdint>

// Fills keys (indexed by the original keyboard's key codes, bit 0x80 = down)
// from SDL's keyboard state (indexed by SDL scancode, nonzero = down).
// pSdlState may be null, which leaves every key up.
void MapKeyboardState(const uint8_t* pSdlState, int nSdlKeys, std::array<uint8_t, 256>& keys);
