#pragma once

#include <optional>
#include <string>

// What the command line asks for. Without options the game starts as usual.
struct CommandLine {
    // --print-highscores LIST: print a list and exit, no window.
    std::string m_strPrintList;
    // --autoplay: the built-in player plays; --games N stops after N games
    // (0: until quit), --seed S fixes the random seed, --headless uses SDL's
    // dummy drivers, --fast runs on a clock that jumps to the next frame.
    bool m_bAutoplay = false;
    int m_nGames = 0;
    std::optional<unsigned> m_nSeed;
    bool m_bHeadless = false;
    bool m_bFast = false;
    // --pacing: at exit, how late frames started after they were due.
    bool m_bPacing = false;
};

// Parses argv; on a mistake returns nothing and sets strError to a one-line
// explanation.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv,
                                            std::string& strError);

// The usage text printed for --help and after a mistake.
const char* UsageText();
