/*
 * Builds a benchmark's program directory in a temporary folder: each catalogue picture is written
 * under its catalogue name, as a JPEG for the background, start screen and time scale and as a GIF
 * for every other picture, and each of the six sounds as a WAV file of fixed length at the
 * requested rate. Picture sizes follow from the index ranges of the catalogue, and GIF content is
 * a busy indexed pattern seeded by the picture index. SdlRun starts SDL's video subsystem,
 * defaulting video and audio to the dummy drivers unless the environment already names one, and
 * quits SDL when destroyed.
 */
#include "support/BenchAssets.h"

#include "present/PictureCatalog.h"
#include "present/PictureIndex.h"
#include "present/Sound.h"
#include "present/support/GifWriter.h"
#include "present/support/WaveWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <stdexcept>

namespace BenchSupport {

using namespace TestSupport;

namespace {

// Sizes close to the game's own pictures.
std::pair<int, int> PictureSize(int nIndex) {
    // The tests rely on the catalogue order: indices up to StartScreen are full-screen, indices
    // below SplashFirst other than the aim get 16 x 22, splash indices 64 x 64, target indices up
    // to the bird 64 x 96, and indices between the bird and TimeScale 64 x 16.
    if (nIndex <= Picture::StartScreen)
        return {640, 480};
    if (nIndex == Picture::Aim)
        return {48, 48};
    if (nIndex < Picture::SplashFirst)
        return {16, 22};
    if (nIndex < Picture::TargetFirst)
        return {64, 64};
    if (nIndex < Picture::Bird)
        return {64, 96};
    if (nIndex == Picture::Bird)
        return {64, 48};
    if (nIndex < Picture::TimeScale)
        return {64, 16};
    if (nIndex == Picture::TimeScale)
        return {400, 12};
    return {64, 48};
}

// A busy picture: a different colour in every 8 x 8 cell, black border.
IndexedPicture BusyPicture(int nWidth, int nHeight, int nSeed) {
    IndexedPicture picture;
    picture.m_nWidth = nWidth;
    picture.m_nHeight = nHeight;
    // A full 256-entry palette whose green channel shifts with the seed, so pictures with
    // different indices differ.
    for (int i = 0; i < 256; ++i)
        picture.m_palette.push_back(SDL_Color{static_cast<Uint8>(i),
                                              static_cast<Uint8>(i * 7 + nSeed),
                                              static_cast<Uint8>(i * 13), 255});
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) {
            // A two-pixel border uses palette index 0; inner pixels take 1..255 per 8 x 8 cell,
            // e.g. cell (1, 0) with seed 0 gives 1 + 31 % 255 = 32.
            const bool bBorder = x < 2 || y < 2 || x >= nWidth - 2 || y >= nHeight - 2;
            picture.m_pixels.push_back(
                bBorder ? 0
                        : static_cast<uint8_t>(1 + ((x / 8) * 31 + (y / 8) * 17 + nSeed) % 255));
        }
    return picture;
}

void WriteJpeg(const CTempDir& dir, const char* pszName, int nWidth, int nHeight) {
    // A gradient in 24-bit RGB, addressed row by row through pitch because rows may be padded,
    // saved at quality 85.
    SDL_Surface* pSurface =
        SDL_CreateRGBSurfaceWithFormat(0, nWidth, nHeight, 24, SDL_PIXELFORMAT_RGB24);
    auto* pPixels = static_cast<Uint8*>(pSurface->pixels);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) {
            Uint8* p = pPixels + y * pSurface->pitch + 3 * x;
            p[0] = static_cast<Uint8>(x * 3 + y);
            p[1] = static_cast<Uint8>((x ^ y) * 5);
            p[2] = static_cast<Uint8>(y * 2);
        }
    IMG_SaveJPG(pSurface, dir.PathOf(pszName).c_str(), 85);
    SDL_FreeSurface(pSurface);
}

// Sound lengths in milliseconds, slot by slot.
constexpr int SoundMs[SoundSlot::Count] = {350, 600, 500, 1500, 150, 800};
constexpr const char* SoundFiles[SoundSlot::Count] = {"bang.wav", "splash.wav", "aj.wav",
                                                      "end.wav",  "tick.wav",   "time.wav"};

} // namespace

CAssets::CAssets(uint32_t nSampleRate) {
    for (int i = 0; i < Picture::Count; ++i) {
        const char* pszName = g_pictureCatalog[static_cast<std::size_t>(i)].m_pszName;
        const auto [nWidth, nHeight] = PictureSize(i);
        if (i == Picture::Background || i == Picture::StartScreen || i == Picture::TimeScale)
            WriteJpeg(m_dir, pszName, nWidth, nHeight);
        else
            m_dir.WriteFile(pszName, EncodeGif(BusyPicture(nWidth, nHeight, i)));
    }
    for (int i = 0; i < SoundSlot::Count; ++i) {
        WaveLayout layout;
        layout.m_nSamplesPerSec = nSampleRate;
        // Sample count is rate times length over 1000, e.g. 22050 Hz for 350 ms gives 7717 (7717.5
        // cut by integer division).
        const std::size_t nSamples = nSampleRate * static_cast<std::size_t>(SoundMs[i]) / 1000;
        for (std::size_t n = 0; n < nSamples; ++n) {
            // A sawtooth stepping 997 per sample within -10000..9999, stored little-endian, low
            // byte first.
            const int16_t nValue = static_cast<int16_t>((n * 997) % 20000 - 10000);
            layout.m_samples.push_back(static_cast<uint8_t>(nValue & 0xFF));
            layout.m_samples.push_back(static_cast<uint8_t>((nValue >> 8) & 0xFF));
        }
        m_dir.WriteFile(SoundFiles[i], EncodeWave(layout));
    }
}

SdlRun::SdlRun() {
    // An overwrite flag of 0 keeps a driver the caller already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Only video is initialised here; failure throws with SDL's error text.
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
}

SdlRun::~SdlRun() {
    SDL_Quit();
}

} // namespace BenchSupport
