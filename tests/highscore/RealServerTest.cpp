/*
 * Runs the score server in-process against a database in a temporary directory and drives it
 * through CHighScoreTable over HTTP on loopback. SetUp builds the store, the service and the
 * server in that order, each taking a reference to the one before. It binds to a port the system
 * chooses and runs the server on its own thread. TearDown stops and joins that thread before the
 * members are destroyed in reverse order. Message boxes are collected in m_messages so a test can
 * check that none were shown.
 */
#include "TempDir.h"
#include "framework/MessageBox.h"
#include "highscore/HighScoreTable.h"
#include "server/ScoreServer.h"
#include "server/ScoreService.h"
#include "server/ScoreStore.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// pelltor-scored itself, with its database in a temporary directory, on a
// loopback port of its own.
class HighScoreRealServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.Path().empty());
        m_pScores = std::make_unique<CScoreStore>(m_dir.Path() + "scores.sqlite");
        m_pService = std::make_unique<CScoreService>(
            *m_pScores, std::nullopt, [] { return static_cast<int64_t>(std::time(nullptr)); });
        m_pServer = std::make_unique<CScoreServer>(*m_pService, ServerSettings{},
                                                   [](const std::string&) {});
        // Port 0 lets the system pick a free port and Bind returns the one it got; a value not
        // above 0 ends the test before any thread starts.
        const int nPort = m_pServer->Bind("127.0.0.1", 0);
        ASSERT_GT(nPort, 0);
        m_runner = std::thread([this] { m_pServer->Run(); });
        m_strBaseUrl = "http://127.0.0.1:" + std::to_string(nPort) + "/cgi-bin/";
        SetMessageBoxPresenter([this](const std::string& strText, const std::string&, MessageIcon) {
            m_messages.push_back(strText);
        });
    }
    void TearDown() override {
        // The presenter is cleared first because its lambda captures this.
        SetMessageBoxPresenter({});
        // If SetUp stopped before the thread started there is nothing to stop, and a std::thread
        // still joinable at destruction would end the process.
        if (m_runner.joinable()) {
            m_pServer->Stop();
            m_runner.join();
        }
    }

    void Connect(CHighScoreTable& store) const {
        // Reset to placeholders first, so a failed request leaves "- Not Loaded -" rows, as the
        // refused upload test shows.
        store.SetServerNotLoaded();
        store.SetCgiBaseUrl(m_strBaseUrl);
    }

    CTempDir m_dir;
    std::unique_ptr<CScoreStore> m_pScores;
    std::unique_ptr<CScoreService> m_pService;
    std::unique_ptr<CScoreServer> m_pServer;
    std::thread m_runner;
    std::string m_strBaseUrl;
    std::vector<std::string> m_messages;
};

TEST_F(HighScoreRealServerTest, UploadedScoreComesBackInBothListsAsSent) {
    std::array<int, TargetKindCount> nAppeared{};
    std::array<int, TargetKindCount> nKilled{};
    nAppeared.fill(4);
    nKilled.fill(3);
    const std::string strStats = CHighScoreTable::BuildStats(nAppeared, nKilled, 2, 0, 30);

    HighScoreEntry entry;
    entry.m_strName = "Ann Lee+Zo\xC3\xAB, #1";
    entry.m_nScore = 27;
    entry.m_strDate = "March 07, 2024";
    entry.m_strComment = "well, 100% sure? a&b|c";
    // Cleaning turns %, ?, & and | into spaces, which is why the expected comment below differs
    // from this text.
    CHighScoreTable::CleanQueryText(entry.m_strComment);
    entry.m_nTime = static_cast<uint32_t>(std::time(nullptr));
    entry.m_nMouseAcc = 6;

    CHighScoreTable uploader;
    Connect(uploader);
    // A successful upload fills the uploader's lists from the reply, so it counts as loaded
    // without a fetch.
    ASSERT_TRUE(uploader.UploadScore(entry, strStats));
    EXPECT_TRUE(uploader.IsServerLoaded());

    CHighScoreTable fetcher;
    Connect(fetcher);
    fetcher.FetchServerLists();
    EXPECT_TRUE(m_messages.empty());
    ASSERT_TRUE(fetcher.IsServerLoaded());
    for (const CHighScoreTable* pStore : {&uploader, &fetcher}) {
        for (const HighScoreList list : {HighScoreList::AllTime, HighScoreList::PastMonth}) {
            const HighScoreEntry& first = pStore->GetList(list)[0];
            EXPECT_EQ(first.m_strName, entry.m_strName);
            EXPECT_EQ(first.m_nScore, entry.m_nScore);
            EXPECT_EQ(first.m_strDate, entry.m_strDate);
            EXPECT_EQ(first.m_strComment, "well, 100  sure  a b c");
            EXPECT_EQ(first.m_nTime, entry.m_nTime);
            EXPECT_EQ(first.m_nMouseAcc, entry.m_nMouseAcc);
            // On a fresh database the one upload is the only row, so index 1 keeps its default.
            EXPECT_EQ(pStore->GetList(list)[1].m_strName, "Empty 2");
        }
    }
}

// The server refuses an upload it cannot check with a 4xx status; the game
// must not take that for an upload.
TEST_F(HighScoreRealServerTest, RefusedUploadIsNotReportedAsUploaded) {
    CHighScoreTable store;
    Connect(store);
    const std::array<int, TargetKindCount> nNone{};
    HighScoreEntry entry;
    entry.m_strName = "Cheat";
    entry.m_nScore = 500;
    entry.m_nTime = static_cast<uint32_t>(std::time(nullptr));
    // A score of 500 with nothing appeared or killed is what the server refuses here.
    EXPECT_FALSE(store.UploadScore(entry, CHighScoreTable::BuildStats(nNone, nNone, 0, 0, 0)));
    EXPECT_FALSE(store.IsServerLoaded());
    EXPECT_EQ(store.GetList(HighScoreList::AllTime)[0].m_strName, "- Not Loaded -");

    // A later fetch succeeds and shows empty lists, so the refused score was not stored.
    store.FetchServerLists();
    EXPECT_TRUE(store.IsServerLoaded());
    EXPECT_EQ(store.GetList(HighScoreList::AllTime)[0].m_strName, "Empty 1");
}

} // namespace
