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
#include "support/BenchAssets.h"
#include "support/BenchViewPort.h"
#include "targets/TargetManager.h"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

using namespace TestSupport;

namespace {

using BenchSupport::CBenchViewPort;

using BenchSupport::CAssets;
using BenchSupport::SdlRun;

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
