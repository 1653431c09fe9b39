/*
 * Tests the high-score table's exchange with a local fake score server: the fixed fetch query, the
 * upload parameters and their order, how reply bodies are read and cut, and how refused or
 * unreachable servers are reported. Before each test the fixture routes message boxes into
 * m_messages, marks the server lists as not loaded and points the table at the fake server.
 * Fetching reports a connection failure itself with one warning, while an upload only returns
 * false and shows nothing.
 */
#include "FakeScoreServer.h"
#include "framework/MessageBox.h"
#include "highscore/HighScoreTable.h"
#include "highscore/HttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

struct ShownMessage {
    std::string m_strText;
    std::string m_strCaption;
    MessageIcon m_icon;
};

// A loopback socket that accepts connections into its backlog but never
// answers.
class CSilentListener {
public:
    // Binds port 0 on the loopback address so the system picks a free port, which getsockname then
    // reads; Port stays 0 if any step fails. Connections complete in the backlog but are never
    // accepted or answered, so a client waits until its timeout.
    CSilentListener() : m_nFd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t nLength = sizeof address;
        if (m_nFd >= 0 && ::bind(m_nFd, reinterpret_cast<sockaddr*>(&address), nLength) == 0 &&
            ::listen(m_nFd, 4) == 0 &&
            ::getsockname(m_nFd, reinterpret_cast<sockaddr*>(&address), &nLength) == 0)
            m_nPort = ntohs(address.sin_port);
    }
    ~CSilentListener() {
        // Once closed, nothing listens on the port any more, which the closed-port case relies on.
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    CSilentListener(const CSilentListener&) = delete;
    CSilentListener& operator=(const CSilentListener&) = delete;

    int Port() const { return m_nPort; }

private:
    int m_nFd;
    int m_nPort = 0;
};

class HighScoreServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetMessageBoxPresenter(
            [this](const std::string& strText, const std::string& strCaption, MessageIcon icon) {
                m_messages.push_back({strText, strCaption, icon});
            });
        m_store.SetServerNotLoaded();
        m_store.SetCgiBaseUrl(m_server.BaseUrl());
        m_store.SetTimeouts({2000, 5000});
    }
    // Clears the presenter so the lambda holding this fixture is not called after the test.
    void TearDown() override { SetMessageBoxPresenter({}); }

    const HighScoreEntry& AllTime(int i) const {
        return m_store.GetList(HighScoreList::AllTime)[i];
    }
    const HighScoreEntry& PastMonth(int i) const {
        return m_store.GetList(HighScoreList::PastMonth)[i];
    }

    // Joins both server lists, all-time first, so they can be compared at once.
    std::vector<HighScoreEntry> ServerLists() const {
        std::vector<HighScoreEntry> rows;
        for (const HighScoreList list : {HighScoreList::AllTime, HighScoreList::PastMonth})
            rows.insert(rows.end(), m_store.GetList(list).begin(), m_store.GetList(list).end());
        return rows;
    }

    static HighScoreEntry UploadEntry() {
        // The values test escaping: a space, a '+' and non-ASCII bytes in the name, a negative
        // score, and a time of 2147483650, which is above the largest 32-bit signed value
        // 2147483647.
        return {"Ann Lee+Zo\xC3\xAB", -3, "March 07, 2024", "", 0, 2147483650u, 4};
    }

    void ExpectOneConnectionError() const {
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0].m_strText, ConnectionErrorText);
        EXPECT_EQ(m_messages[0].m_strCaption, "Connection Error");
        EXPECT_EQ(m_messages[0].m_icon, MessageIcon::Warning);
    }

    CFakeScoreServer m_server;
    CHighScoreTable m_store;
    std::vector<ShownMessage> m_messages;
};

TEST_F(HighScoreServerTest, FetchSendsTheFixedQueryAndReadsTheLists) {
    m_server.SetReply(200, "name_1=Ann&score_1=120&nameM_1=Bob&PelltorInfo_1=Welcome&qv_done=1");
    m_store.FetchServerLists();

    EXPECT_EQ(m_server.Target(),
              "/cgi-bin/pelltor.cgi?game_title=pelltor&game_author=qv&return_type=PLAIN");
    EXPECT_TRUE(m_store.IsServerLoaded());
    EXPECT_EQ(AllTime(0).m_strName, "Ann");
    EXPECT_EQ(AllTime(0).m_nScore, 120);
    // Entries missing from the reply show the placeholder name for their rank.
    EXPECT_EQ(AllTime(1).m_strName, "Empty 2");
    EXPECT_EQ(PastMonth(0).m_strName, "Bob");
    // A name without a score reads as score 0.
    EXPECT_EQ(PastMonth(0).m_nScore, 0);
    EXPECT_EQ(m_store.GetServerInfo(), "Welcome");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(HighScoreServerTest, UploadSendsEveryValueUnchanged) {
    m_server.SetReply(200, "name_1=Ann Lee&time_1=2147483650");
    const HighScoreEntry entry = UploadEntry();
    const std::string strStats = "3(2)3(2)3(2)3(2)3(2)3(2)3(2)3(2)3(2)4(1)40";
    ASSERT_TRUE(m_store.UploadScore(entry, strStats));

    struct SentValue {
        const char* pName;
        std::string strValue;
    };
    const std::vector<SentValue> sent = {
        {"game_title", "pelltor"},
        {"game_author", "qv"},
        {"return_type", "PLAIN"},
        {"my_name", entry.m_strName},
        {"my_score", "-3"},
        {"date", "March 07, 2024"},
        {"time", "2147483650"},
        {"checksum", std::to_string(CHighScoreTable::ComputeChecksum(entry))},
        {"comment", ""},
        {"stats", strStats},
        {"mouseacc", "4"},
    };
    std::string strOrder;
    for (const SentValue& value : sent) {
        // Param gives the decoded value and how often the name occurred, so each name must arrive
        // exactly once with its value unchanged.
        EXPECT_EQ(m_server.Param(value.pName), std::make_pair(value.strValue, size_t{1}))
            << value.pName;
        // Builds the expected name sequence, for example "?game_title=&game_author=" after two
        // values.
        strOrder += std::string(strOrder.empty() ? "?" : "&") + value.pName + "=";
    }
    // The names in the order of the request, with nothing in between.
    std::string strTargetNames;
    const std::string strTarget = m_server.Target();
    // Walks from the '?' through each '&', keeping every separator and name up to and including
    // '=' and dropping the values.
    for (size_t nAt = strTarget.find('?'); nAt != std::string::npos;
         nAt = strTarget.find('&', nAt + 1))
        strTargetNames += strTarget.substr(nAt, strTarget.find('=', nAt) - nAt + 1);
    EXPECT_EQ(strTargetNames, strOrder);
    // The empty comment is still sent, as a name with an empty value.
    EXPECT_NE(strTarget.find("&comment=&stats="), std::string::npos) << strTarget;

    EXPECT_TRUE(m_store.IsServerLoaded());
    EXPECT_EQ(AllTime(0).m_strName, "Ann Lee");
    EXPECT_EQ(AllTime(0).m_nTime, 2147483650u);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(HighScoreServerTest, RepliesAreReadAsOneTextWithoutLineEnds) {
    struct ReplyCase {
        const char* pWhat;
        std::string strBody;
        std::string strName;
        int nScore;
    };
    // CR and LF are dropped anywhere in the body before parsing, so "A\r\nnn" reads as "Ann" and
    // "sco\nre_1=1\r20" reads as score_1=120.
    const std::vector<ReplyCase> cases = {
        {"lines joined", "name_1=A\r\nnn&sco\nre_1=1\r20\n", "Ann", 120},
        {"empty reply", "", "Empty 1", 0},
        {"no pieces", "<html>Hello</html>", "Empty 1", 0},
    };
    for (const ReplyCase& replyCase : cases) {
        SCOPED_TRACE(replyCase.pWhat);
        m_store.SetServerNotLoaded();
        m_server.SetReply(200, replyCase.strBody);
        // A body with nothing to parse still counts as a loaded reply, and every entry falls back
        // to its placeholder.
        ASSERT_TRUE(m_store.UploadScore(UploadEntry(), "0"));
        EXPECT_TRUE(m_store.IsServerLoaded());
        EXPECT_EQ(AllTime(0).m_strName, replyCase.strName);
        EXPECT_EQ(AllTime(0).m_nScore, replyCase.nScore);
        // The last of the 100 past-month entries shows that the placeholder reaches the whole
        // list.
        EXPECT_EQ(PastMonth(99).m_strName, "Empty 100");
    }
}

TEST_F(HighScoreServerTest, LongReplyIsCutAfterOneMebibyte) {
    const std::string strHead = "name_1=Ann&comment_1=";
    // Puts 3 MiB of 'x' inside one comment. With the body cut at MaxReplyBytes, the comment keeps
    // MaxReplyBytes minus the head's 21 bytes, and "&name_2=Bob" is never read.
    const std::string strBody = strHead + std::string(3 * 1024 * 1024, 'x') + "&name_2=Bob";
    m_server.SetReply(200, strBody);
    m_store.FetchServerLists();

    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(m_store.IsServerLoaded());
    EXPECT_EQ(AllTime(0).m_strName, "Ann");
    EXPECT_EQ(AllTime(0).m_strComment, std::string(MaxReplyBytes - strHead.size(), 'x'));
    EXPECT_EQ(AllTime(1).m_strName, "Empty 2");
}

// A refused request is no connection: the lists and the flag stay as the
// previous reply left them.
TEST_F(HighScoreServerTest, ReplyWithoutSuccessStatusIsNoConnection) {
    m_server.SetReply(200, "name_1=Kept");
    m_store.FetchServerLists();
    ASSERT_EQ(AllTime(0).m_strName, "Kept");
    const std::vector<HighScoreEntry> before = ServerLists();

    // Includes 301: a redirect is not followed but is treated like any other error.
    for (const int nStatus : {301, 400, 404, 500, 503}) {
        SCOPED_TRACE(nStatus);
        // This body would change the lists and the info if it were read.
        m_server.SetReply(nStatus, "name_1=Refused&PelltorInfo_1=Refused");
        m_messages.clear();
        m_store.FetchServerLists();
        ExpectOneConnectionError();
        EXPECT_FALSE(m_store.UploadScore(UploadEntry(), "0"));
        EXPECT_EQ(m_messages.size(), 1u) << "an upload leaves the telling to its caller";
        EXPECT_EQ(ServerLists(), before);
        // The info from the refused body is not taken.
        EXPECT_EQ(m_store.GetServerInfo(), "");
    }
}

TEST_F(HighScoreServerTest, UnreachableServerIsNoConnection) {
    CSilentListener silent;
    ASSERT_NE(silent.Port(), 0);
    int nClosedPort = 0;
    {
        // This listener closes at the end of the block, leaving a port that nothing listens on.
        const CSilentListener closed;
        nClosedPort = closed.Port();
    }
    // A silent server, a refused connection, an unsupported scheme and an unparsable URL must all
    // end in the same single warning.
    const std::vector<std::string> urls = {
        "http://127.0.0.1:" + std::to_string(silent.Port()) + "/cgi-bin/",
        "http://127.0.0.1:" + std::to_string(nClosedPort) + "/cgi-bin/",
        "ftp://127.0.0.1/",
        "not a url",
    };
    // Short limits: the silent server would otherwise hold the test for the
    // full quarter of a minute.
    m_store.SetTimeouts({200, 400});
    for (const std::string& strUrl : urls) {
        SCOPED_TRACE(strUrl);
        m_store.SetCgiBaseUrl(strUrl);
        m_messages.clear();
        m_store.FetchServerLists();
        ExpectOneConnectionError();
        EXPECT_FALSE(m_store.UploadScore(UploadEntry(), "0"));
        EXPECT_FALSE(m_store.IsServerLoaded());
        // The placeholder set by SetServerNotLoaded stays.
        EXPECT_EQ(AllTime(0).m_strName, "- Not Loaded -");
    }
}

TEST_F(HighScoreServerTest, WaitHooksSurroundTheConnection) {
    enum { Idle, Waiting, Done };
    // Atomic because the fake server's request callback may run on another thread.
    std::atomic<int> nState = Idle;
    int nBegins = 0;
    int nEnds = 0;
    m_store.SetWaitHooks(
        [&] {
            ++nBegins;
            nState = Waiting;
        },
        [&] {
            ++nEnds;
            nState = Done;
        });
    std::atomic<int> nStateDuringRequest = Idle;
    // Records the state while the server handles the request, that is, between the two hooks.
    m_server.SetDuringRequest([&] { nStateDuringRequest = nState.load(); });

    m_server.SetReply(200, "name_1=A");
    m_store.FetchServerLists();
    EXPECT_EQ(nStateDuringRequest, Waiting);
    EXPECT_EQ(nState, Done);
    // A failed upload still calls each hook once.
    m_server.SetReply(404, "");
    EXPECT_FALSE(m_store.UploadScore(UploadEntry(), "0"));
    EXPECT_EQ(nBegins, 2);
    EXPECT_EQ(nEnds, 2);
    EXPECT_EQ(m_server.RequestCount(), 2);
}

} // namespace
