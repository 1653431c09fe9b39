/*
 * Checks ParseServerOptions, which turns a server's argument list into an OptionsResult. It covers
 * the defaults with no arguments, each option's value landing in its field, and --help setting a
 * flag. It also covers bad values and unknown or incomplete options, each of which must fail with
 * a non-empty error.
 */
#include <gtest/gtest.h>

#include "server/ServerOptions.h"

namespace {

TEST(ServerOptions, DefaultsAndEveryOption) {
    const OptionsResult defaults = ParseServerOptions({});
    ASSERT_TRUE(defaults.m_bOk);
    EXPECT_EQ(defaults.m_options.m_strHost, "127.0.0.1");
    EXPECT_EQ(defaults.m_options.m_nPort, 8642);
    EXPECT_EQ(defaults.m_options.m_strDbPath, "scores.sqlite");
    EXPECT_FALSE(defaults.m_options.m_strInfo);
    EXPECT_EQ(defaults.m_options.m_settings.m_nUploadLimit, 10);

    // A bracketed IPv6 host is stored without its brackets, and port 0 is kept as given.
    const OptionsResult all =
        ParseServerOptions({"--listen", "[::1]:0", "--db", "/tmp/x.db", "--info", "Hello | world?",
                            "--upload-limit", "0", "--threads", "4"});
    ASSERT_TRUE(all.m_bOk) << all.m_strError;
    EXPECT_EQ(all.m_options.m_strHost, "::1");
    EXPECT_EQ(all.m_options.m_nPort, 0);
    EXPECT_EQ(all.m_options.m_strDbPath, "/tmp/x.db");
    EXPECT_EQ(all.m_options.m_strInfo, "Hello | world?");
    EXPECT_EQ(all.m_options.m_settings.m_nUploadLimit, 0);
    EXPECT_EQ(all.m_options.m_settings.m_nThreads, 4);

    // --help alone is enough for the result to carry the help flag.
    EXPECT_TRUE(ParseServerOptions({"--help"}).m_options.m_bHelp);
}

TEST(ServerOptions, RefusesBadValues) {
    const std::vector<std::vector<std::string>> cases = {
        {"--listen", "localhost"},
        {"--listen", "127.0.0.1:65536"},
        {"--listen", "127.0.0.1:-1"},
        {"--listen", ":80"},
        {"--listen", "[::1:80"},
        {"--listen", "127.0.0.1:80x"},
        {"--db", ""},
        {"--info", "50% off"},
        {"--info", "a&b"},
        {"--info", "line\nbreak"},
        {"--info", std::string(201, 'i')},
        {"--upload-limit", "-1"},
        {"--upload-limit", "ten"},
        {"--threads", "0"},
        {"--db"},
        {"--port", "80"},
    };
    for (const std::vector<std::string>& args : cases) {
        // Names the case in the failure output. The size check keeps {"--db"}, which has no value,
        // from reading past its end.
        SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
        const OptionsResult result = ParseServerOptions(args);
        EXPECT_FALSE(result.m_bOk);
        EXPECT_FALSE(result.m_strError.empty());
    }
}

} // namespace
