// Start-up to the first presented frame: the window, the display with all
// 58 pictures, the input and the six sounds, then the start screen drawn
// and shown. Runs under whatever SDL drivers the environment names.
#include "dialogs/GameStats.h"
#include "framework/AppWindow.h"
#include "framework/Clock.h"
#include "framework/Commands.h"
#include "framework/ExecutableDir.h"
#include "game/AppSettings.h"
#include "game/GameHost.h"
#include "game/PelltorView.h"
#include "highscore/HighScoreTable.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

// A host that keeps settings, the highscore store and the data directory in memory. Quitting only
// sets a flag, game over returns the entered name at once, and saving high scores does nothing, so
// no dialog or disk write enters the timing.
class CBenchHost : public CGameHost {
public:
    // The data directory is the executable's own directory, and mouse acceleration from the
    // default settings is applied before any view is built on this host.
    CBenchHost() : m_strDataDir(GetExecutableDir()) { ApplyMouseAccel(m_settings); }
    void SetActive(bool) override {}
    void RequestQuit() override { m_bQuit = true; }
    const AppSettings& GetSettings() const override { return m_settings; }
    CHighScoreTable& GetStore() override { return m_store; }
    const std::string& GetDataDir() const override { return m_strDataDir; }
    std::string RunGameOver(const GameStats& stats) override { return stats.m_strEnteredName; }
    void SaveLocalHighScores() override {}

    AppSettings m_settings;
    CHighScoreTable m_store;
    std::string m_strDataDir;
    bool m_bQuit = false;
};

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        CBenchHost host;
        CAppWindow window;
        if (!window.Create("Pelltor", {{"Start Game", Command::StartGame}})) {
            state.SkipWithError("no window");
            return;
        }
        CPelltorView view(host, CSystemClock::Instance());
        view.OnInitialUpdate(window);
        // A quit request made during OnInitialUpdate is taken as the devices having failed, so the
        // iteration is skipped rather than timed.
        if (host.m_bQuit) {
            state.SkipWithError("the devices could not be created");
            return;
        }
        view.SetState(GameState::ShowStartScreen);
        // One tick in the start-screen state draws and shows the first frame; reading the state
        // afterwards keeps the work from being optimised away.
        view.Tick();
        benchmark::DoNotOptimize(view.GetState());
    }
}
// Process CPU time next to real time shows how much of start-up is waiting rather than computing.
BENCHMARK(BM_StartupToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
