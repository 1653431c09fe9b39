#pragma once

// Dialog layouts are given in dialog units of an 8-point dialog font:
// one unit is 1.5 pixels across and 1.625 pixels down.
constexpr float DluToPixelsX(float fUnits) {
    return fUnits * 1.5f;
}
constexpr float DluToPixelsY(float fUnits) {
    return fUnits * 1.625f;
}
