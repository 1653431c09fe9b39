/*
 * Turns the game's arguments into a CommandLine, checking each value as it is read. It accepts the
 * options in any order, because the rule that the autoplay options need --autoplay is checked only
 * after the loop. The first mistake ends parsing with a one-line message.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace {

// Succeeds only when from_chars consumes the whole text: "12" gives 12, while "12x", an empty text
// or a value outside T's range fails.
template <typename T> bool ParseNumber(std::string_view text, T& nValue) {
    const char* pEnd = text.data() + text.size();
    const auto result = std::from_chars(text.data(), pEnd, nValue);
    return result.ec == std::errc() && result.ptr == pEnd;
}

} // namespace

const char* UsageText() {
    return "Usage: pelltor [--print-highscores local|all-time|past-month]\n"
           "               [--autoplay [--games N] [--seed S] [--headless] [--fast] [--pacing]]\n";
}

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv,
                                            std::string& strError) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but comes last falls through to the final branch and is
        // reported as incomplete.
        const bool bHasValue = i + 1 < argc;
        if (arg == "--print-highscores" && bHasValue) {
            line.m_strPrintList = argv[++i];
        } else if (arg == "--autoplay") {
            line.m_bAutoplay = true;
        } else if (arg == "--games" && bHasValue) {
            // A negative count parses as an int and is refused here; 0 means no limit.
            if (!ParseNumber(std::string_view(argv[++i]), line.m_nGames) || line.m_nGames < 0) {
                strError = "--games takes a whole number of 0 or more";
                return std::nullopt;
            }
        } else if (arg == "--seed" && bHasValue) {
            unsigned nSeed = 0;
            // For unsigned, "-1" and "4294967296" both fail the parse.
            if (!ParseNumber(std::string_view(argv[++i]), nSeed)) {
                strError = "--seed takes a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            line.m_nSeed = nSeed;
        } else if (arg == "--headless") {
            line.m_bHeadless = true;
        } else if (arg == "--fast") {
            line.m_bFast = true;
        } else if (arg == "--pacing") {
            line.m_bPacing = true;
        } else {
            strError = "unknown or incomplete option: " + std::string(arg);
            return std::nullopt;
        }
    }
    // The seed is tested for presence, not value, so "--seed 0" without --autoplay is refused too.
    if (!line.m_bAutoplay && (line.m_nGames != 0 || line.m_nSeed || line.m_bHeadless ||
                              line.m_bFast || line.m_bPacing)) {
        strError = "--games, --seed, --headless, --fast and --pacing go with --autoplay";
        return std::nullopt;
    }
    return line;
}
