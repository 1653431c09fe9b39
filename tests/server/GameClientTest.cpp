/*
 * Runs the real score server on a loopback port in a background thread and drives it through the
 * game's CHighScoreTable. One test checks that uploaded entries come back unchanged; the other
 * checks that a rejected score leaves the store empty. SetUp binds before starting the thread, and
 * TearDown stops the server before joining it. The members are built in dependency order
 * (directory, store, service, server), so they are destroyed in the reverse order.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "highscore/HighScoreTable.h"
#include "server/ScoreServer.h"
#include "server/ScoreService.h"
#include "server/ScoreStore.h"
#include "server/ServerTestSupport.h"

namespace {

// The game's own highscore store talking to the real server: what the game
// uploads must come back into its lists exactly, through its own decoding.
class GameClientTest : public testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system choose a free port; the test uses the one Bind reports.
        m_nPort = m_server.Bind("127.0.0.1", 0);
        ASSERT_GT(m_nPort, 0);
        m_runner = std::thread([this] { m_server.Run(); });
        m_table.SetCgiBaseUrl("http://127.0.0.1:" + std::to_string(m_nPort) + "/cgi-bin/");
        m_table.SetServerNotLoaded();
    }
    void TearDown() override {
        m_server.Stop();
        m_runner.join();
    }

    static HighScoreEntry GameEntry(const std::string& strName, int nScore,
                                    const std::string& strComment) {
        HighScoreEntry entry;
        entry.m_strName = strName;
        entry.m_nScore = nScore;
        // The literal is split so that the hex escape \xe9 does not absorb the following "c",
        // which is also a hex digit.
        entry.m_strDate = "D\xe9"
                          "cembre 15, 2026";
        entry.m_strComment = strComment;
        // The current time places every entry in the past-month list as well as the all-time one.
        entry.m_nTime = static_cast<uint32_t>(std::time(nullptr));
        entry.m_nMouseAcc = 5;
        return entry;
    }
    static std::string GameStats() {
        std::array<int, TargetKindCount> nAppeared{};
        std::array<int, TargetKindCount> nKilled{};
        nAppeared.fill(4);
        nKilled.fill(3);
        return CHighScoreTable::BuildStats(nAppeared, nKilled, 5, 2, 40);
    }

    CTempDir m_dir;
    CScoreStore m_store{m_dir.File("scores.sqlite")};
    CScoreService m_service{m_store, std::nullopt,
                            [] { return static_cast<int64_t>(std::time(nullptr)); }};
    CScoreServer m_server{m_service, ServerSettings{}, [](const std::string&) {}};
    std::thread m_runner;
    int m_nPort = 0;
    CHighScoreTable m_table;
};

TEST_F(GameClientTest, UploadedEntriesComeBackIntoTheGameListsExactly) {
    std::string strOdd;
    // Bytes 32..255 make 224 characters; cutting names every 30 gives 8 entries (the last has 14
    // characters), and each comment starts 77 characters further on, wrapping round.
    for (int nByte = 32; nByte < 256; ++nByte)
        strOdd += static_cast<char>(nByte);
    std::vector<HighScoreEntry> uploaded;
    for (size_t nAt = 0; nAt < strOdd.size(); nAt += 30) {
        std::string strName = strOdd.substr(nAt, 30);
        std::string strComment = strOdd.substr((nAt + 77) % strOdd.size(), 50);
        // The game's dialogs clean both texts before an upload.
        CHighScoreTable::CleanQueryText(strName);
        CHighScoreTable::CleanQueryText(strComment);
        // Scores fall from 48 to 41, so the server's descending order matches upload order.
        uploaded.push_back(GameEntry(strName, 48 - static_cast<int>(uploaded.size()), strComment));
        ASSERT_TRUE(m_table.UploadScore(uploaded.back(), GameStats())) << strName;
    }
    // Resetting the flag means IsServerLoaded below can only be true because of this fetch.
    m_table.SetServerNotLoaded();
    m_table.FetchServerLists();
    ASSERT_TRUE(m_table.IsServerLoaded());
    for (const HighScoreList list : {HighScoreList::AllTime, HighScoreList::PastMonth}) {
        const std::span<const HighScoreEntry> rows = m_table.GetList(list);
        for (size_t i = 0; i < uploaded.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].m_strName, uploaded[i].m_strName);
            EXPECT_EQ(rows[i].m_nScore, uploaded[i].m_nScore);
            EXPECT_EQ(rows[i].m_strDate, uploaded[i].m_strDate);
            EXPECT_EQ(rows[i].m_strComment, uploaded[i].m_strComment);
            EXPECT_EQ(rows[i].m_nTime, uploaded[i].m_nTime);
            EXPECT_EQ(rows[i].m_nMouseAcc, 5);
        }
        // The first row after the uploads must be the placeholder, e.g. "Empty 9" after 8 uploads.
        EXPECT_EQ(rows[uploaded.size()].m_strName, "Empty " + std::to_string(uploaded.size() + 1));
    }
    EXPECT_EQ(m_table.GetServerInfo(), std::to_string(uploaded.size()) + " scores this month");
}

TEST_F(GameClientTest, AnImpossibleScoreIsNotStored) {
    // 5000 is refused, and the store must count no score at all.
    EXPECT_FALSE(m_table.UploadScore(GameEntry("Cheater", 5000, ""), GameStats()));
    m_table.FetchServerLists();
    EXPECT_EQ(m_table.GetList(HighScoreList::AllTime)[0].m_strName, "Empty 1");
    EXPECT_EQ(m_store.CountSinceDay(0), 0);
}

} // namespace
