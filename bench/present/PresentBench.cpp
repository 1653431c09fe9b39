// Composing one frame of play, and loading every picture and sound, on
// pictures and sounds of the sizes the game uses.
#include "framework/ViewPort.h"
#include "present/Display.h"
#include "present/PictureCatalog.h"
#include "present/Sound.h"
#include "present/support/GifWriter.h"
#include "present/support/TempDir.h"
#include "present/support/WaveWriter.h"
#include "support/BenchAssets.h"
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

using BenchSupport::CAssets;
using BenchSupport::SdlRun;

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

// A display with every picture loaded over a hidden window.
struct LoadedDisplay {
    LoadedDisplay() { Sdl(); }
    bool Init() { return display.Init(viewPort, assets.GetPath()); }

    const CAssets assets{22050};
    CBenchViewPort viewPort;
    CDisplay display;
};

void BM_ComposeFrame(benchmark::State& state) {
    LoadedDisplay loaded;
    if (!loaded.Init()) {
        state.SkipWithError("display did not load");
        return;
    }
    int nFrame = 0;
    for (auto _ : state)
        ComposeFrame(loaded.display, nFrame++);
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

void BM_ComposeAndPresentFrame(benchmark::State& state) {
    LoadedDisplay loaded;
    if (!loaded.Init()) {
        state.SkipWithError("display did not load");
        return;
    }
    int nFrame = 0;
    for (auto _ : state) {
        ComposeFrame(loaded.display, nFrame++);
        loaded.display.Present();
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
