/*
 * Tests ParseCommandLine through a helper that supplies the program name as argv[0]. One test
 * checks that the plain form, the print form and the full autoplay form give the expected fields.
 * The other checks that each malformed command line is refused and leaves a non-empty reason in
 * strError.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// args is taken by value so the inserted program name never reaches the caller's list; its data()
// serves as argv.
std::optional<CommandLine> Parse(std::vector<const char*> args, std::string& strError) {
    args.insert(args.begin(), "pelltor");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), strError);
}

TEST(CommandLineTest, AcceptsTheDocumentedForms) {
    std::string strError;
    // With no arguments the defaults hold: autoplay off and an empty print list.
    const auto plain = Parse({}, strError);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->m_bAutoplay);
    EXPECT_TRUE(plain->m_strPrintList.empty());

    const auto print = Parse({"--print-highscores", "past-month"}, strError);
    ASSERT_TRUE(print);
    EXPECT_EQ(print->m_strPrintList, "past-month");

    const auto autoplay =
        Parse({"--autoplay", "--games", "5", "--seed", "42", "--headless", "--fast", "--pacing"},
              strError);
    ASSERT_TRUE(autoplay);
    EXPECT_TRUE(autoplay->m_bAutoplay);
    EXPECT_EQ(autoplay->m_nGames, 5);
    EXPECT_EQ(autoplay->m_nSeed, 42u);
    EXPECT_TRUE(autoplay->m_bHeadless);
    EXPECT_TRUE(autoplay->m_bFast);
    EXPECT_TRUE(autoplay->m_bPacing);
}

TEST(CommandLineTest, RefusesMistakesWithAReason) {
    const std::vector<std::vector<const char*>> cases = {
        {"--games", "5"}, // without --autoplay
        {"--autoplay", "--games", "-1"},
        {"--autoplay", "--games", "5x"},
        {"--autoplay", "--seed", "99999999999"},
        {"--autoplay", "--games"}, // value missing
        {"--print-highscores"},
        {"--fullscreen"},
    };
    // Each case gets a fresh strError, so a message left by an earlier case cannot satisfy the
    // check; args.back() names the failing case in the output.
    for (const auto& args : cases) {
        std::string strError;
        EXPECT_FALSE(Parse(args, strError)) << args.back();
        EXPECT_FALSE(strError.empty()) << args.back();
    }
}

} // namespace
