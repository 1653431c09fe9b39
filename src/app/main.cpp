/*
 * Entry point of the game: parses the command line, then either prints a high-score list from the
 * default profile or runs the application. A run can use dummy video and audio drivers for
 * headless use, a virtual clock for fast mode, autoplay without a profile, a fixed random seed and
 * a frame-pacing report. A parse error prints the message and the usage text to stderr and exits
 * with 2.
 */
#include "app/CommandLine.h"
#include "app/HighScorePrinter.h"
#include "app/PelltorApp.h"
#include "framework/Clock.h"
#include "framework/ExecutableDir.h"
#include "framework/VirtualClock.h"
#include "game/PelltorView.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// How late frames were found due: the median, the 99th percentile and the
// worst, in milliseconds.
void ReportPacing(std::vector<int> lateness) {
    if (lateness.empty())
        return;
    std::sort(lateness.begin(), lateness.end());
    // Picks the sample at share*(n-1), truncated: with 101 samples, 0.5 gives index 50 and 0.99
    // gives index 99. Each value is divided by 1000 to print milliseconds.
    auto at = [&](double dShare) {
        return lateness[static_cast<size_t>(dShare * static_cast<double>(lateness.size() - 1))] /
               1000.0;
    };
    std::fprintf(stderr, "pacing: frames=%zu late_p50_ms=%.2f late_p99_ms=%.2f late_max_ms=%.2f\n",
                 lateness.size(), at(0.5), at(0.99), lateness.back() / 1000.0);
}

int RunGame(const CommandLine& line) {
    if (line.m_bHeadless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    CVirtualClock virtualClock;
    // The virtual clock must outlive the app that uses it. The app lives in the inner block below,
    // which also ends before SDL_Quit runs.
    CClock& clock = line.m_bFast ? static_cast<CClock&>(virtualClock) : CSystemClock::Instance();
    int nExitCode = 1;
    {
        // The built-in player reads and writes no profile.
        CPelltorApp app(line.m_bAutoplay ? std::string() : CProfile::DefaultPath(), clock);
        if (line.m_bAutoplay)
            app.EnableAutoplay(line.m_nGames, stdout);
        if (line.m_bHeadless)
            app.EnableHeadless();
        std::vector<int> lateness;
        if (app.InitInstance()) {
            if (line.m_nSeed)
                std::srand(*line.m_nSeed);
            if (line.m_bPacing)
                app.GetGameView()->GetFrameTimer().SetLatenessLog(&lateness);
            nExitCode = app.Run();
        }
        if (line.m_bPacing)
            ReportPacing(lateness);
    }
    SDL_Quit();
    return nExitCode;
}

} // namespace

int main(int argc, char** argv) {
    std::string strError;
    const std::optional<CommandLine> line = ParseCommandLine(argc, argv, strError);
    if (!line) {
        std::fprintf(stderr, "pelltor: %s\n%s", strError.c_str(), UsageText());
        return 2;
    }
    if (!line->m_strPrintList.empty()) {
        CProfile profile(CProfile::DefaultPath());
        profile.Load();
        return PrintHighScores(line->m_strPrintList, profile, GetExecutableDir());
    }
    return RunGame(*line);
}
