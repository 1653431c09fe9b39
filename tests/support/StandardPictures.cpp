/*
 * Builds the indexed fixture pictures that the game object tests load. SizeOf gives each picture
 * index a size. Make gives the background and the time scale several colours and every other
 * picture one colour from ColourOf. Painted fills the palette and the pixels row by row. The
 * colour functions are exported so a test can compare a back-buffer pixel with the colour a
 * picture should show.
 */
#include "support/StandardPictures.h"

#include "present/PictureIndex.h"

namespace StandardPictures {

namespace {
// One colour per quarter, in QuarterOf's order: top-left, top-right, bottom-left, bottom-right.
constexpr uint32_t BackgroundQuarters[4] = {0x102030, 0x103040, 0x104050, 0x105060};

SDL_Color ToSdlColor(uint32_t nColour) {
    return {static_cast<Uint8>(nColour >> 16), static_cast<Uint8>(nColour >> 8),
            static_cast<Uint8>(nColour), 255};
}

// The quarter of a 640 x 480 picture as 0..3, used both as a palette index and as an array index;
// (400, 300) gives 1 + 2 = 3.
int QuarterOf(int x, int y) {
    return (x < 320 ? 0 : 1) + (y < 240 ? 0 : 2);
}

struct Size {
    int w;
    int h;
};

Size SizeOf(int nIndex) {
    using namespace Picture;
    if (nIndex == Background || nIndex == StartScreen) {
        return {640, 480};
    }
    if (nIndex == Aim) {
        return {33, 21};
    }
    if (nIndex >= Digit0 && nIndex < Digit0 + 10) {
        return {16, 24};
    }
    if (nIndex >= SplashFirst && nIndex < SplashFirst + SplashFrames) {
        const int f = nIndex - SplashFirst;
        return {20 + 2 * f, 18 + 2 * f};
    }
    // Target kind k grows by 4 wide and 3 high per step, so kind 2 is 48 x 56; KindSize in the
    // target test support repeats this formula.
    if (nIndex >= TargetFirst && nIndex < Bird) {
        const int k = nIndex - TargetFirst;
        return {40 + 4 * k, 50 + 3 * k};
    }
    if (nIndex == Bird) {
        return {36, 22};
    }
    if (nIndex == TimeScale) {
        return {200, 20};
    }
    if (nIndex >= BirdHitFirst && nIndex < BirdHitFirst + BirdHitFrames) {
        const int f = nIndex - BirdHitFirst;
        return {24 + 2 * f, 16 + 2 * f};
    }
    return {60, 12}; // the labels
}

// A picture whose pixel (x, y) has palette entry PaletteIndex(x, y).
template <typename Indexer>
TestSupport::IndexedPicture Painted(Size size, std::vector<uint32_t> colours,
                                    Indexer paletteIndex) {
    TestSupport::IndexedPicture picture;
    picture.m_nWidth = size.w;
    picture.m_nHeight = size.h;
    for (const uint32_t nColour : colours) {
        picture.m_palette.push_back(ToSdlColor(nColour));
    }
    for (int y = 0; y < size.h; ++y) {
        for (int x = 0; x < size.w; ++x) {
            picture.m_pixels.push_back(static_cast<uint8_t>(paletteIndex(x, y)));
        }
    }
    return picture;
}
} // namespace

// For nIndex 2 this gives red 40 + 6 = 46, green 220 - 6 = 214 and blue 60 + 14 = 74, that is
// 0x2ED64A.
uint32_t ColourOf(int nIndex) {
    const auto i = static_cast<uint32_t>(nIndex);
    return ((40 + 3 * i) << 16) | ((220 - 3 * i) << 8) | (60 + (7 * i) % 160);
}

uint32_t BackgroundColourAt(int x, int y) {
    return BackgroundQuarters[QuarterOf(x, y)];
}

uint32_t TimeScaleColourAt(int x) {
    // Columns 2c and 2c + 1 share green c + 1, so x = 4 and x = 5 both give 0xFA0307.
    return 0xFA0007 | (static_cast<uint32_t>(x / 2 + 1) << 8);
}

TestSupport::IndexedPicture Solid(int nWidth, int nHeight, uint32_t nColour) {
    return TestSupport::SolidPicture(nWidth, nHeight, ToSdlColor(nColour));
}

TestSupport::IndexedPicture Make(int nIndex) {
    const Size size = SizeOf(nIndex);
    if (nIndex == Picture::Background) {
        return Painted(size, {BackgroundQuarters, BackgroundQuarters + 4}, QuarterOf);
    }
    if (nIndex == Picture::TimeScale) {
        std::vector<uint32_t> colours;
        // One palette entry per pair of columns, matching the indexer x / 2 below; a width of 200
        // gives 100 entries.
        for (int x = 0; x < size.w; x += 2) {
            colours.push_back(TimeScaleColourAt(x));
        }
        return Painted(size, colours, [](int x, int) { return x / 2; });
    }
    return Solid(size.w, size.h, ColourOf(nIndex));
}

} // namespace StandardPictures
