#include "app/CommandLine.h"
#include "app/HighScorePrinter.h"
#include "app/PelltorApp.h"
#include "framework/Clock.h"
#include "framework/VirtualClock.h"
#include "framework/ExecutableDir.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

int RunGame(const CommandLine& line) {
    if (line.m_bHeadless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    CVirtualClock virtualClock;
    CClock& clock = line.m_bFast ? static_cast<CClock&>(virtualClock) : CSystemClock::Instance();
    int nExitCode = 1;
    {
        // The built-in player reads and writes no profile.
        CPelltorApp app(line.m_bAutoplay ? std::string() : CProfile::DefaultPath(), clock);
        if (line.m_bAutoplay)
            app.EnableAutoplay(line.m_nGames, stdout);
        if (line.m_bHeadless)
            app.EnableHeadless();
        if (app.InitInstance()) {
            if (line.m_nSeed)
                std::srand(*line.m_nSeed);
            nExitCode = app.Run();
        }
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
