// Composing one frame of play, and loading every picture and sound, on
// pictures and sounds of the sizes the game uses.
#include "framework/ViewPort.h"
#include "present/Display.h"
#include "present/PictureCatalog.h"
#include "present/Sound.h"
#include "present/support/GifWriter.h"
#include "present/support/TempDir.h"
#include "present/support/WaveWriter.h"
#include "support/BenchViewPort.h"

#include <SDL.h>
#include <SDL_image.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace TestSupport;

namespace {

// A hidden window with SDL's software renderer; shows the frame as the
using BenchSupport::CBenchViewPort;

// Sizes close to the game's own pictures.
std::pair<int, int> PictureSize(int nIndex) {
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
    for (int i = 0; i < 256; ++i)
        picture.m_palette.push_back(SDL_Color{static_cast<Uint8>(i),
                                              static_cast<Uint8>(i * 7 + nSeed),
                                              static_cast<Uint8>(i * 13), 255});
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) {
            const bool bBorder = x < 2 || y < 2 || x >= nWidth - 2 || y >= nHeight - 2;
            picture.m_pixels.push_back(
                bBorder ? 0
                        : static_cast<uint8_t>(1 + ((x / 8) * 31 + (y / 8) * 17 + nSeed) % 255));
        }
    return picture;
}

void WriteJpeg(const CTempDir& dir, const char* pszName, int nWidth, int nHeight) {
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

// The program directory of the benchmark: pictures at the game's sizes and
// sounds as 16-bit mono WAV files at the given rate.
class CAssets {
public:
    explicit CAssets(uint32_t nSampleRate) {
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
            const std::size_t nSamples = nSampleRate * static_cast<std::size_t>(SoundMs[i]) / 1000;
            for (std::size_t n = 0; n < nSamples; ++n) {
                const int16_t nValue = static_cast<int16_t>((n * 997) % 20000 - 10000);
                layout.m_samples.push_back(static_cast<uint8_t>(nValue & 0xFF));
                layout.m_samples.push_back(static_cast<uint8_t>((nValue >> 8) & 0xFF));
            }
            m_dir.WriteFile(SoundFiles[i], EncodeWave(layout));
        }
    }
    const std::string& GetPath() const { return m_dir.GetPath(); }

private:
    CTempDir m_dir;
};

// SDL for the whole run, headless unless the caller chose a driver.
struct SdlRun {
    SdlRun() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(SDL_GetError());
    }
    ~SdlRun() { SDL_Quit(); }
};

SdlRun& Sdl() {
    static SdlRun s_sdl;
    return s_sdl;
}

// One play frame as the view composes it: background (four pieces at this
// offset), ten sprites, the four score columns, the time scale, the aim.
void ComposeFrame(CDisplay& display, int nFrame) {
    display.SetScrollOffset(317 + nFrame % 7, 211);
    display.DrawScrolled(0, 0, Picture::Background);
    for (int i = 0; i < 8; ++i)
        display.DrawScrolled(40 + i * 70, 60 + (i % 3) * 120, Picture::TargetFirst + i);
    display.DrawScrolled(500, 300, Picture::Bird);
    display.DrawScrolled(200, 380, Picture::SplashFirst + nFrame % Picture::SplashFrames);
    const int labels[4] = {Picture::LabelScore, Picture::LabelHits, Picture::LabelMisses,
                           Picture::LabelBirds};
    char szValue[16];
    for (int i = 0; i < 4; ++i) {
        display.Draw(20 + i * 150, 10, labels[i]);
        std::snprintf(szValue, sizeof(szValue), "%03i", (nFrame * (i + 1)) % 1000);
        display.DrawLabelDigits(20 + i * 150, 10, szValue);
    }
    display.DrawPart(Rect{120, 460, 520, 472}, Rect{0, 0, 400, 12}, Picture::TimeScale);
    const Rect aim = display.GetImageRect(Picture::Aim);
    display.Draw(320 - aim.right / 2, 240 - aim.bottom / 2, Picture::Aim);
}

void BM_ComposeFrame(benchmark::State& state) {
    Sdl();
    const CAssets assets(22050);
    CBenchViewPort viewPort;
    CDisplay display;
    if (!display.Init(viewPort, assets.GetPath())) {
        state.SkipWithError("display did not load");
        return;
    }
    int nFrame = 0;
    for (auto _ : state)
        ComposeFrame(display, nFrame++);
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

void BM_ComposeAndPresentFrame(benchmark::State& state) {
    Sdl();
    const CAssets assets(22050);
    CBenchViewPort viewPort;
    CDisplay display;
    if (!display.Init(viewPort, assets.GetPath())) {
        state.SkipWithError("display did not load");
        return;
    }
    int nFrame = 0;
    for (auto _ : state) {
        ComposeFrame(display, nFrame++);
        display.Present();
    }
}
BENCHMARK(BM_ComposeAndPresentFrame)->Unit(benchmark::kMicrosecond);

// Start-up: all 58 pictures, then all six sounds. The argument is the
// sounds' sample rate; 22050 Hz sounds are resampled to the mixer's 44100.
void BM_LoadAll(benchmark::State& state) {
    Sdl();
    const CAssets assets(static_cast<uint32_t>(state.range(0)));
    CBenchViewPort viewPort;
    for (auto _ : state) {
        CDisplay display;
        CSound sound;
        if (!display.Init(viewPort, assets.GetPath()) || !sound.Init(assets.GetPath())) {
            state.SkipWithError("assets did not load");
            return;
        }
    }
}
BENCHMARK(BM_LoadAll)->Arg(22050)->Arg(44100)->Unit(benchmark::kMillisecond);

void BM_LoadPictures(benchmark::State& state) {
    Sdl();
    const CAssets assets(44100);
    CBenchViewPort viewPort;
    for (auto _ : state) {
        CDisplay display;
        if (!display.Init(viewPort, assets.GetPath())) {
            state.SkipWithError("pictures did not load");
            return;
        }
    }
}
BENCHMARK(BM_LoadPictures)->Unit(benchmark::kMillisecond);

void BM_LoadSounds(benchmark::State& state) {
    Sdl();
    const CAssets assets(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        CSound sound;
        if (!sound.Init(assets.GetPath())) {
            state.SkipWithError("sounds did not load");
            return;
        }
    }
}
BENCHMARK(BM_LoadSounds)->Arg(22050)->Arg(44100)->Unit(benchmark::kMillisecond);

} // namespace
