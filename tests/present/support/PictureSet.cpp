/*
 * Produces the fixture picture set that display tests load. Each catalogue index gets a fixed
 * colour and size, and the background is 640 x 480 in 16 x 16 blocks of distinct colours. Tests
 * check displayed pixels against FixtureColour, BackgroundColour and PixelValue because the same
 * functions made the files.
 */
#include "present/support/PictureSet.h"

#include "present/PictureCatalog.h"
#include "present/support/TempDir.h"

namespace TestSupport {

SDL_Color FixtureColour(int nIndex) {
    // Colour is derived from the index, e.g. index 2 gives (28, 244, 100).
    return SDL_Color{static_cast<Uint8>(20 + nIndex * 4), static_cast<Uint8>(250 - nIndex * 3),
                     static_cast<Uint8>(60 + (nIndex % 7) * 20), 255};
}

SDL_Color BackgroundColour(int x, int y) {
    return SDL_Color{static_cast<Uint8>(5 + (x / 40) * 15), static_cast<Uint8>(5 + (y / 30) * 15),
                     200, 255};
}

uint32_t PixelValue(SDL_Color colour) {
    // Alpha is dropped, e.g. (28, 244, 100) becomes 0x1CF464.
    return (static_cast<uint32_t>(colour.r) << 16) | (static_cast<uint32_t>(colour.g) << 8) |
           colour.b;
}

int FixtureWidth(int nIndex) {
    if (nIndex == Picture::Background || nIndex == Picture::StartScreen)
        return 640;
    if (nIndex == Picture::TimeScale)
        return 200;
    if (nIndex >= Picture::Digit0 && nIndex < Picture::Digit0 + 10)
        return 12;
    return 20;
}

int FixtureHeight(int nIndex) {
    if (nIndex == Picture::Background || nIndex == Picture::StartScreen)
        return 480;
    if (nIndex == Picture::TimeScale)
        return 10;
    if (nIndex >= Picture::Digit0 && nIndex < Picture::Digit0 + 10)
        return 16;
    return 18;
}

namespace {

IndexedPicture BackgroundPicture() {
    IndexedPicture picture;
    picture.m_nWidth = 640;
    picture.m_nHeight = 480;
    // 640 / 40 and 480 / 30 both give 16 blocks, so the 256 block colours fill the palette
    // exactly, and entry by * 16 + bx is the colour of the block at (bx * 40, by * 30).
    for (int by = 0; by < 16; ++by)
        for (int bx = 0; bx < 16; ++bx)
            picture.m_palette.push_back(BackgroundColour(bx * 40, by * 30));
    picture.m_pixels.resize(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            picture.m_pixels[static_cast<std::size_t>(y * 640 + x)] =
                static_cast<uint8_t>((y / 30) * 16 + x / 40);
    return picture;
}

IndexedPicture FixturePicture(int nIndex) {
    if (nIndex == Picture::Background)
        return BackgroundPicture();
    // Colour-keyed pictures and the time scale get the FixtureHole square of palette index 0.
    const bool bHole = g_pictureCatalog[static_cast<std::size_t>(nIndex)].m_bColorKey ||
                       nIndex == Picture::TimeScale;
    return SolidPicture(FixtureWidth(nIndex), FixtureHeight(nIndex), FixtureColour(nIndex),
                        bHole ? FixtureHole : 0);
}

} // namespace

void WritePictureSet(const CTempDir& dir, const std::map<int, IndexedPicture>& overrides) {
    for (int i = 0; i < Picture::Count; ++i) {
        const auto it = overrides.find(i);
        // An override replaces the fixture picture only for its own index; every other index is
        // still generated.
        const IndexedPicture picture = it != overrides.end() ? it->second : FixturePicture(i);
        dir.WriteFile(g_pictureCatalog[static_cast<std::size_t>(i)].m_pszName, EncodeGif(picture));
    }
}

} // namespace TestSupport
