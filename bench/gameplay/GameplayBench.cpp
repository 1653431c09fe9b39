// One frame of play on a busy playfield: the game objects and the target
// manager run as the view runs them, on pictures of the game's sizes.
#include "game/Background.h"
#include "game/Crosshair.h"
#include "game/RoundClock.h"
#include "game/ScoreBoard.h"
#include "present/Display.h"
#include "present/PictureCatalog.h"
#include "present/Sound.h"
#include "present/support/GifWriter.h"
#include "present/support/TempDir.h"
#include "present/support/WaveWriter.h"
#include "support/BenchViewPort.h"
#include "targets/TargetManager.h"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

using namespace TestSupport;

namespace {

using BenchSupport::CBenchViewPort;

// Sizes close to the game's own pictures.
std::pair<int, int> PictureSize(int nIndex) {
    if (nIndex <= Picture::StartScreen) {
        return {640, 480};
    }
    if (nIndex == Picture::Aim) {
        return {48, 48};
    }
    if (nIndex < Picture::SplashFirst) {
        return {16, 22};
    }
    if (nIndex < Picture::TargetFirst) {
        return {64, 64};
    }
    if (nIndex < Picture::Bird) {
        return {64, 96};
    }
    if (nIndex == Picture::Bird) {
        return {64, 48};
    }
    if (nIndex < Picture::TimeScale) {
        return {64, 16};
    }
    if (nIndex == Picture::TimeScale) {
        return {400, 12};
    }
    return {64, 48};
}

// A picture with a different colour in every 8 x 8 cell and a black
// border, so that keyed copies have pixels to leave out.
IndexedPicture BusyPicture(int nWidth, int nHeight, int nSeed) {
    IndexedPicture picture;
    picture.m_nWidth = nWidth;
    picture.m_nHeight = nHeight;
    for (int i = 0; i < 256; ++i) {
        picture.m_palette.push_back(SDL_Color{static_cast<Uint8>(i),
                                              static_cast<Uint8>(i * 7 + nSeed),
                                              static_cast<Uint8>(i * 13), 255});
    }
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            const bool bBorder = x < 2 || y < 2 || x >= nWidth - 2 || y >= nHeight - 2;
            picture.m_pixels.push_back(
                bBorder ? 0
                        : static_cast<uint8_t>(1 + ((x / 8) * 31 + (y / 8) * 17 + nSeed) % 255));
        }
    }
    return picture;
}

constexpr const char* SoundFiles[SoundSlot::Count] = {"bang.wav", "splash.wav", "aj.wav",
                                                      "end.wav",  "tick.wav",   "time.wav"};

// The program directory of the benchmark.
class CAssets {
public:
    CAssets() {
        for (int i = 0; i < Picture::Count; ++i) {
            const auto [nWidth, nHeight] = PictureSize(i);
            m_dir.WriteFile(g_pictureCatalog[static_cast<size_t>(i)].m_pszName,
                            EncodeGif(BusyPicture(nWidth, nHeight, i)));
        }
        WaveLayout layout;
        layout.m_samples.assign(22050, 0); // half a second of 16-bit silence
        for (const char* pszName : SoundFiles) {
            m_dir.WriteFile(pszName, EncodeWave(layout));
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
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
    }
    ~SdlRun() { SDL_Quit(); }
};

// The objects of one game, driven frame by frame as the view drives them.
class CGameRun {
public:
    explicit CGameRun(const std::string& strDataDir) {
        if (!m_display.Init(m_viewPort, strDataDir) || !m_sound.Init(strDataDir)) {
            throw std::runtime_error("assets did not load");
        }
        m_background.Init(&m_display);
        m_crosshair.Init(&m_display, &m_sound);
        m_targetManager.Init(&m_display, &m_sound);
        m_scoreBoard.Init(&m_display);
        m_roundClock.Init(&m_display, &m_sound);
    }

    // One 40-ms frame. With bShoot, every fourth frame in which at least
    // three objects stand, the aim jumps onto the oldest one and fires, so
    // hit animations keep running while the playfield stays full.
    void Frame(bool bShoot, bool bPresent) {
        const bool bFire =
            bShoot && ++m_nFrame % 4 == 0 && m_targetManager.GetTargets().size() >= 3;
        if (bFire) {
            const Rect rc = m_targetManager.GetTargetRect(m_targetManager.GetTargets()[0]);
            m_offset = {Wrap(320 - (rc.left + rc.right) / 2, 640),
                        Wrap(240 - (rc.top + rc.bottom) / 2, 480)};
        }
        m_display.SetScrollOffset(m_offset.x, m_offset.y);
        m_crosshair.Update(bFire, m_offset.x, m_offset.y);
        m_background.Draw();
        const Point aim = m_crosshair.GetPosition();
        m_targetManager.Update(m_crosshair.ShotFired(), aim.x, aim.y, 40);
        const auto hits = m_targetManager.GetHitsThisFrame();
        m_scoreBoard.AddKills(hits);
        m_scoreBoard.AddBirdHits(m_targetManager.GetBirdsHitThisFrame());
        if (m_crosshair.ShotFired()) {
            m_scoreBoard.AddShot(1, hits);
        }
        m_scoreBoard.Draw();
        m_crosshair.Draw();
        if (m_roundClock.Update(40)) {
            m_roundClock.Reset();
        }
        if (m_roundClock.QuarterEnded()) {
            m_scoreBoard.NextQuarter();
        }
        if (bPresent) {
            m_display.Present();
        }
        ++m_nCounted;
        m_nObjects += static_cast<int64_t>(m_targetManager.GetTargets().size());
        m_nAnimations += static_cast<int64_t>(m_targetManager.GetSplashes().size() +
                                              m_targetManager.GetBirdHits().size());
    }

    double ObjectsPerFrame() const { return static_cast<double>(m_nObjects) / m_nCounted; }
    double AnimationsPerFrame() const { return static_cast<double>(m_nAnimations) / m_nCounted; }

private:
    static int Wrap(int n, int nPeriod) { return ((n % nPeriod) + nPeriod) % nPeriod; }

    CBenchViewPort m_viewPort;
    CDisplay m_display;
    CSound m_sound;
    CBackground m_background;
    CCrosshair m_crosshair;
    CTargetManager m_targetManager;
    CScoreBoard m_scoreBoard;
    CRoundClock m_roundClock;
    Point m_offset;
    int m_nFrame = 0;
    int64_t m_nCounted = 0;
    int64_t m_nObjects = 0;
    int64_t m_nAnimations = 0;
};

// Arguments: shoot (0 or 1), present the frame in the window (0 or 1).
void BM_PlayFrame(benchmark::State& state) {
    const bool bShoot = state.range(0) != 0;
    const bool bPresent = state.range(1) != 0;
    const SdlRun sdl;
    const CAssets assets;
    std::srand(1);
    CGameRun game(assets.GetPath());
    // Ten seconds of play first, so the playfield is as full as it gets.
    for (int i = 0; i < 250; ++i) {
        game.Frame(bShoot, false);
    }
    for (auto _ : state) {
        game.Frame(bShoot, bPresent);
    }
    state.counters["objects"] = game.ObjectsPerFrame();
    state.counters["animations"] = game.AnimationsPerFrame();
}
BENCHMARK(BM_PlayFrame)
    ->ArgNames({"shoot", "present"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
