/*
 * Runs the built server as a real child process and reads its standard error to learn when it is
 * ready, which port it took and what it logged. One test sends an upload over HTTP and stops the
 * server with SIGTERM or SIGINT. It expects exit status 0, then counts the stored row straight
 * from the SQLite file. The other test checks the exit status and message of starts that must
 * fail. CServerProcess owns the child: WaitForLine reads forward through its output, and StopWith
 * or Wait reap it so the destructor does not signal it again.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

#include "server/ServerTestSupport.h"

extern char** environ;

namespace {

// pelltor-scored as a child process with its standard error on a pipe.
class CServerProcess {
public:
    explicit CServerProcess(std::vector<std::string> args) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard error becomes the pipe's write end, and the child drops the read
        // end so only the parent holds it.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        args.insert(args.begin(), PELLTOR_SCORED_PATH);
        std::vector<char*> argv;
        for (std::string& strArg : args)
            argv.push_back(strArg.data());
        argv.push_back(nullptr);
        const int nError =
            posix_spawn(&m_pid, PELLTOR_SCORED_PATH, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes its own write end so that read reports end of file once the child's
        // copies are gone.
        close(pipeFds[1]);
        m_nErrFd = pipeFds[0];
        if (nError != 0)
            throw std::runtime_error("posix_spawn failed");
    }
    ~CServerProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_nErrFd);
    }

    // Reads standard error until a line matches; a safety cap keeps a broken
    // server from hanging the test run.
    std::smatch WaitForLine(const std::regex& pattern) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            size_t nEnd;
            // m_nScanned marks how far earlier calls have read, so each call sees only lines after
            // the last one returned. A partial last line waits in m_strErr for its newline.
            while ((nEnd = m_strErr.find('\n', m_nScanned)) != std::string::npos) {
                // The line is kept in a member because the returned match points into it, and the
                // next call replaces it.
                m_strLine = m_strErr.substr(m_nScanned, nEnd - m_nScanned);
                m_nScanned = nEnd + 1;
                std::smatch match;
                if (std::regex_search(m_strLine, match, pattern))
                    return match;
            }
            pollfd poller{m_nErrFd, POLLIN, 0};
            if (poll(&poller, 1, 1000) > 0) {
                char buffer[4096];
                const ssize_t nRead = read(m_nErrFd, buffer, sizeof buffer);
                // End of file or a read error means no more output can come, so the loop stops
                // waiting.
                if (nRead <= 0)
                    break;
                m_strErr.append(buffer, static_cast<size_t>(nRead));
            }
        }
        ADD_FAILURE() << "no line matching the pattern; standard error was:\n" << m_strErr;
        return {};
    }

    // Exit status after the signal, or -1 when the process did not exit normally.
    int StopWith(int nSignal) {
        kill(m_pid, nSignal);
        int nStatus = 0;
        waitpid(m_pid, &nStatus, 0);
        m_pid = -1;
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    }
    // Signal 0 delivers nothing, so this only waits for the process to exit by itself.
    int Wait() { return StopWith(0); }

private:
    pid_t m_pid = -1;
    int m_nErrFd = -1;
    std::string m_strErr;
    std::string m_strLine;
    size_t m_nScanned = 0;
};

TEST(ServerProcess, StartsServesAndStopsCleanlyOnEachSignal) {
    for (const int nSignal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(nSignal);
        CTempDir dir;
        const std::string strDb = dir.File("fresh.sqlite");
        CServerProcess server({"--listen", "127.0.0.1:0", "--db", strDb});
        // With port 0 the server picks a free port; it reports that port here, and the client
        // takes it from the capture.
        const std::smatch ready =
            server.WaitForLine(std::regex(R"(listening on 127\.0\.0\.1:(\d+))"));
        ASSERT_FALSE(ready.empty());
        httplib::Client client("127.0.0.1", std::stoi(ready[1]));
        const auto result = client.Get(
            ("/cgi-bin/pelltor.cgi?" + EncodeQuery(UploadParams(ValidEntry(std::time(nullptr)))))
                .c_str());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        // Waits for the request's log line so the upload has been handled before the signal
        // arrives.
        server.WaitForLine(std::regex(R"(^GET /cgi-bin/pelltor\.cgi\?\S+ 200 )"));
        EXPECT_EQ(server.StopWith(nSignal), 0);

        sqlite3* pDb = nullptr;
        ASSERT_EQ(sqlite3_open(strDb.c_str(), &pDb), SQLITE_OK);
        sqlite3_stmt* pStatement = nullptr;
        sqlite3_prepare_v2(pDb, "SELECT COUNT(*) FROM scores", -1, &pStatement, nullptr);
        ASSERT_EQ(sqlite3_step(pStatement), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(pStatement, 0), 1);
        sqlite3_finalize(pStatement);
        sqlite3_close(pDb);
    }
}

TEST(ServerProcess, BadStartsEndWithAnErrorStatus) {
    CTempDir dir;
    const struct {
        std::vector<std::string> args;
        int nStatus;
        const char* pMessage;
    } cases[] = {
        {{"--bogus"}, 2, "unknown option --bogus"},
        {{"--db", dir.File("no/such/dir/x.sqlite"), "--listen", "127.0.0.1:0"}, 1, "cannot open"},
        {{"--db", dir.File("x.sqlite"), "--listen", "192.0.2.1:1"}, 1, "cannot listen"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pMessage);
        CServerProcess server(test.args);
        server.WaitForLine(std::regex(test.pMessage));
        EXPECT_EQ(server.Wait(), test.nStatus);
    }
}

} // namespace
