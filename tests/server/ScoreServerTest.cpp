/*
 * Runs the real CScoreServer on a loopback port over a temporary store and checks its HTTP
 * behaviour end to end. This covers fetches and uploads, exact return of odd text, refusal of bad
 * or oversized requests, the per-address upload limit, the escaped page, logging and parallel
 * clients. The fixture builds store, service and server, runs Run on its own thread, and stops and
 * joins it in TearDown. Log lines are gathered under a mutex.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>
#include <mutex>
#include <regex>
#include <thread>

#include "server/GameReplyDecoder.h"
#include "server/ScoreServer.h"
#include "server/ScoreService.h"
#include "server/ScoreStore.h"
#include "server/ServerTestSupport.h"

namespace {

// Game requests go to this path with the encoded query appended.
const std::string CgiPath = "/cgi-bin/pelltor.cgi?";

// The real server on a free loopback port, served from a thread of the test.
class ScoreServerTest : public testing::Test {
protected:
    // Port 0 lets the system choose a free port, which Bind returns. Run blocks until Stop, so it
    // runs on m_runner.
    void Start(int nUploadLimit) {
        ServerSettings settings;
        settings.m_nUploadLimit = nUploadLimit;
        settings.m_nThreads = 8;
        // The callback locks m_logMutex so Log() never copies m_log while a line is being
        // appended.
        m_pServer =
            std::make_unique<CScoreServer>(m_service, settings, [this](const std::string& s) {
                const std::lock_guard lock(m_logMutex);
                m_log.push_back(s);
            });
        m_nPort = m_pServer->Bind("127.0.0.1", 0);
        ASSERT_GT(m_nPort, 0);
        m_runner = std::thread([this] { m_pServer->Run(); });
    }
    // Tests begin with an upload limit of 0; the limit test restarts with 3.
    void SetUp() override { Start(0); }
    void TearDown() override { StopServer(); }
    // The thread is joinable only while a server runs. A second call, such as TearDown after an
    // explicit stop, does nothing.
    void StopServer() {
        if (m_runner.joinable()) {
            m_pServer->Stop();
            m_runner.join();
        }
    }
    // The old server is stopped and joined before the new one binds, so two never run at once.
    void Restart(int nUploadLimit) {
        StopServer();
        Start(nUploadLimit);
    }

    httplib::Result Get(const std::string& strTarget) {
        // A fresh client per call; a failed connection yields an empty Result that callers check
        // with ASSERT_TRUE.
        httplib::Client client("127.0.0.1", m_nPort);
        return client.Get(strTarget.c_str());
    }
    httplib::Result Upload(const ScoreEntry& entry) {
        return Get(CgiPath + EncodeQuery(UploadParams(entry)));
    }
    DecodedReply Fetch() {
        // Fails the test unless the fetch gets a 200, then decodes the body as the game would.
        const auto result = Get(CgiPath + EncodeQuery(FetchParams()));
        EXPECT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        return DecodeGameReply(result->body);
    }
    static int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }
    // Counting from day 0 counts every stored row.
    int64_t StoredCount() { return m_store.CountSinceDay(0); }
    std::vector<std::string> Log() {
        const std::lock_guard lock(m_logMutex);
        return m_log;
    }

    // Members initialise in declaration order: the temporary directory, then the store file inside
    // it, then the service using the store and the wall clock.
    CTempDir m_dir;
    CScoreStore m_store{m_dir.File("scores.sqlite")};
    CScoreService m_service{m_store, std::nullopt, [] { return Now(); }};
    std::unique_ptr<CScoreServer> m_pServer;
    std::thread m_runner;
    int m_nPort = 0;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

TEST_F(ScoreServerTest, FetchOnAnEmptyDatabase) {
    const auto result = Get(CgiPath + "game_title=pelltor&game_author=qv&return_type=PLAIN");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/plain");
    // An empty store still yields the info piece with a zero count and the end marker, but no
    // rows.
    EXPECT_EQ(result->body, "PelltorInfo_1=0%20scores%20this%20month&qv_done=1");
    const DecodedReply reply = DecodeGameReply(result->body);
    EXPECT_FALSE(reply.m_allTime[0].m_bSeen);
    EXPECT_FALSE(reply.m_pastMonth[0].m_bSeen);
}

TEST_F(ScoreServerTest, OddNamesAndCommentsComeBackExactly) {
    std::vector<ScoreEntry> entries;
    std::string strAll;
    // Leaving out "%", "&", "?" and "|" keeps 220 bytes. Chunks of 30 give eight names with scores
    // falling from 40 to 33, so list order equals upload order.
    for (int nByte = 32; nByte < 256; ++nByte) {
        if (nByte != '%' && nByte != '&' && nByte != '?' && nByte != '|')
            strAll += static_cast<char>(nByte);
    }
    for (size_t nAt = 0, nScore = 40; nAt < strAll.size(); nAt += 30, --nScore) {
        ScoreEntry entry = ValidEntry(Now(), strAll.substr(nAt, 30), static_cast<int>(nScore));
        // The comment starts 100 bytes further on and wraps by the modulo. Near the end, substr
        // returns fewer than asked.
        entry.m_strComment = strAll.substr((nAt + 100) % strAll.size(), 50);
        entry.m_strDate = "D\xe9"
                          "cembre 15, 2026 +=_;";
        entries.push_back(entry);
    }
    DecodedReply lastReply;
    for (const ScoreEntry& entry : entries) {
        const auto result = Upload(entry);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << result->body;
        // Each upload answers with the lists after it, so the last answer must already hold every
        // entry.
        lastReply = DecodeGameReply(result->body);
    }
    // The last upload reply and a separate fetch must agree. All entries are fresh, so each
    // appears at the same index in both lists.
    for (const DecodedReply& reply : {lastReply, Fetch()}) {
        for (size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(i);
            for (const auto* pList : {&reply.m_allTime, &reply.m_pastMonth}) {
                const DecodedRow& row = (*pList)[i];
                EXPECT_EQ(row.m_strName, entries[i].m_strName);
                EXPECT_EQ(row.m_strComment, entries[i].m_strComment);
                EXPECT_EQ(row.m_strDate, entries[i].m_strDate);
                EXPECT_EQ(row.m_nScore, entries[i].m_nScore);
                EXPECT_EQ(row.m_nTime, entries[i].m_nTime);
                EXPECT_EQ(row.m_nMouseAcc, entries[i].m_nMouseAcc);
            }
        }
        // The row after the last entry must be unnamed, showing no extra rows were sent.
        EXPECT_FALSE(reply.m_allTime[entries.size()].m_bSeen);
        EXPECT_EQ(reply.m_strInfo, std::to_string(entries.size()) + " scores this month");
    }
}

TEST_F(ScoreServerTest, WrongProofIsRefusedAndNothingIsStored) {
    QueryParams params = UploadParams(ValidEntry(Now()));
    // A checksum off by one must be refused with the exact reason, storing nothing.
    params["checksum"] = std::to_string(std::stoul(params["checksum"]) + 1);
    const auto result = Get(CgiPath + EncodeQuery(params));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400);
    EXPECT_EQ(result->body, "checksum: does not match the upload\n");
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_FALSE(Fetch().m_allTime[0].m_bSeen);
}

TEST_F(ScoreServerTest, MalformedQueriesAreRefusedWithoutStoring) {
    const std::string strValid = EncodeQuery(UploadParams(ValidEntry(Now())));
    // Removes one field from a valid upload and appends it again with a raw, unencoded value.
    auto with = [&](const std::string& strName, const std::string& strRawValue) {
        QueryParams params = UploadParams(ValidEntry(Now()));
        params.erase(strName);
        return EncodeQuery(params) + "&" + strName + "=" + strRawValue;
    };
    const struct {
        const char* pWhat;
        std::string strQuery;
    } cases[] = {
        {"no query at all", ""},
        {"missing game_title", "game_author=qv&return_type=PLAIN"},
        {"other return type", "game_title=pelltor&game_author=qv&return_type=HTML"},
        {"upload missing fields", "game_title=pelltor&game_author=qv&return_type=PLAIN&my_name=x"},
        {"score not a number", with("my_score", "ten")},
        {"time not a number", with("time", "12abc")},
        {"mouseacc not a number", with("mouseacc", "")},
        {"100 KB name", with("my_name", std::string(100 * 1024, 'n'))},
        {"100 KB comment", with("comment", std::string(100 * 1024, 'c'))},
        {"NUL byte in the name", with("my_name", "An%00n")},
        {"broken escape", with("comment", "50%")},
        {"escape with bad digits", with("my_name", "%G0")},
        {"escape cut short", strValid + "&x=%4"},
        {"SQL in the score", with("my_score", "1;DROP%20TABLE%20scores")},
        {"SQL quote in stats", with("stats", "1'%20OR%20'1'='1")},
        {"field given twice", strValid + "&my_score=40"},
    };
    // Every refusal must be a 400 whose body is one line, with its only newline at the end.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pWhat);
        const auto result = Get(CgiPath + test.strQuery);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        EXPECT_FALSE(result->body.empty());
        EXPECT_EQ(result->body.find('\n'), result->body.size() - 1);
    }
    EXPECT_EQ(StoredCount(), 0);

    // Text that only looks dangerous is valid and stored as it came.
    ScoreEntry entry = ValidEntry(Now(), "Robert'); DROP TABLE scores;--");
    entry.m_strComment = "\" OR 1=1; <b>\\";
    const auto result = Upload(entry);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    const DecodedReply reply = Fetch();
    EXPECT_EQ(reply.m_allTime[0].m_strName, entry.m_strName);
    EXPECT_EQ(reply.m_allTime[0].m_strComment, entry.m_strComment);
    EXPECT_EQ(StoredCount(), 1);
}

// Sends one request of nBytes bytes of query on a raw connection and returns
// everything the server answers until it closes the connection.
std::string SendRawRequest(int nPort, size_t nBytes) {
    // A raw socket gives exact control over request size and shows whether the server closes
    // without answering.
    const int nSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(nSocket);
        return "connect failed";
    }
    const std::string strRequest =
        "GET /cgi-bin/pelltor.cgi?game_title=" + std::string(nBytes, 'x') +
        " HTTP/1.1\r\nHost: x\r\n\r\n";
    // send may write fewer bytes than asked, so it loops. MSG_NOSIGNAL turns a closed connection
    // into an error return instead of a signal, and the loop stops there.
    for (size_t nSent = 0; nSent < strRequest.size();) {
        const ssize_t n =
            send(nSocket, strRequest.data() + nSent, strRequest.size() - nSent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        nSent += static_cast<size_t>(n);
    }
    // No further request follows: the server may close once it has answered.
    shutdown(nSocket, SHUT_WR);
    std::string strReply;
    char buffer[4096];
    ssize_t n;
    // Reads until the server closes. An empty result means it closed without any answer.
    while ((n = recv(nSocket, buffer, sizeof buffer, 0)) > 0)
        strReply.append(buffer, static_cast<size_t>(n));
    close(nSocket);
    return strReply;
}

TEST_F(ScoreServerTest, OversizedRequestsAreCutOffNotBuffered) {
    // A long query is read whole and refused with its reason...
    EXPECT_EQ(SendRawRequest(m_nPort, 100 * 1024).rfind("HTTP/1.1 400", 0), 0u);
    // ...but past the per-request cap the server stops reading and closes
    // the connection without an answer.
    EXPECT_EQ(SendRawRequest(m_nPort, 4 * 1024 * 1024), "");
    // Neither request stored a score, and the server still answers afterwards.
    EXPECT_EQ(Fetch().m_strInfo, "0 scores this month");
}

TEST_F(ScoreServerTest, UploadsPastThePerAddressLimitGet429) {
    // With a limit of three, the refused upload also uses one, so "a" and "b" pass and "c" gets
    // 429.
    Restart(3);
    QueryParams wrong = UploadParams(ValidEntry(Now()));
    wrong["checksum"] = "1";
    EXPECT_EQ(Get(CgiPath + EncodeQuery(wrong))->status, 400);
    EXPECT_EQ(Upload(ValidEntry(Now(), "a"))->status, 200);
    EXPECT_EQ(Upload(ValidEntry(Now(), "b"))->status, 200);
    const auto refused = Upload(ValidEntry(Now(), "c"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(StoredCount(), 2);
    // Fetches are not limited.
    EXPECT_EQ(Fetch().m_allTime[1].m_strName, "b");
}

TEST_F(ScoreServerTest, LeaderboardPageShowsEscapedText) {
    ASSERT_EQ(Upload(ValidEntry(Now(), "<script>x</script>"))->status, 200);
    // The root path serves the HTML leaderboard, and any other path gets 404.
    const auto result = Get("/");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(result->body.find("<script>"), std::string::npos);
    EXPECT_NE(result->body.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(Get("/nowhere")->status, 404);
}

TEST_F(ScoreServerTest, LogHasOneLinePerRequestWithoutNameOrComment) {
    ScoreEntry entry = ValidEntry(Now(), "SecretName");
    entry.m_strComment = "SecretComment";
    Upload(entry);
    Get(CgiPath + "game_title=x");
    // The third request puts a 20000-byte query on the page path. Its line must still stay under
    // 400 characters.
    Get("/?a=" + std::string(20000, 'z'));
    // Stopping waits for the last log line.
    StopServer();
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 3u);
    // Each line is the method or a dash, the target, a three-digit status and a time in
    // milliseconds with three decimals.
    const std::regex line(R"((GET|-) \S+ \d{3} \d+\.\d{3} ms)");
    for (const std::string& strLine : log) {
        EXPECT_TRUE(std::regex_match(strLine, line)) << strLine;
        EXPECT_EQ(strLine.find("Secret"), std::string::npos);
        EXPECT_LT(strLine.size(), 400u);
    }
    EXPECT_EQ(log[0].rfind("GET /cgi-bin/pelltor.cgi?", 0), 0u);
    // my_score stays in the logged query while my_name and comment are dropped.
    EXPECT_NE(log[0].find("&my_score=40&"), std::string::npos);
    EXPECT_NE(log[0].find(" 200 "), std::string::npos);
    EXPECT_NE(log[1].find(" 400 "), std::string::npos);
    EXPECT_NE(log[2].find(" 400 "), std::string::npos);
}

TEST_F(ScoreServerTest, ParallelClientsLoseNoUpload) {
    constexpr int Clients = 8;
    constexpr int PerClient = 100;
    std::atomic<int> nAccepted{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c) {
        // Each client keeps one connection open and sends 100 uploads with unique names and scores
        // 1 to 40, all at once with the others. Every upload must be accepted and stored.
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", m_nPort);
            client.set_keep_alive(true);
            for (int i = 0; i < PerClient; ++i) {
                const ScoreEntry entry = ValidEntry(
                    Now(), "c" + std::to_string(c) + "u" + std::to_string(i), 1 + i % 40);
                const auto result =
                    client.Get((CgiPath + EncodeQuery(UploadParams(entry))).c_str());
                if (result && result->status == 200)
                    ++nAccepted;
            }
        });
    }
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(nAccepted.load(), Clients * PerClient);
    EXPECT_EQ(StoredCount(), Clients * PerClient);
}

} // namespace
