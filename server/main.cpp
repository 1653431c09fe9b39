/*
 * Runs the score server process. It parses the options, opens the store and builds the service on
 * the wall clock. It builds the server with a logger that writes each line to standard error,
 * binds it and runs it on its own thread while the main thread waits in sigwait. On SIGTERM or
 * SIGINT it stops the server and joins the thread. The exit code is 2 for bad options, 1 when
 * binding fails or a CSqliteError escapes, and 0 otherwise.
 */
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <thread>

#include "server/ScoreServer.h"
#include "server/ScoreService.h"
#include "server/ScoreStore.h"
#include "server/ServerOptions.h"

int main(int argc, char** argv) {
    // SIGTERM and SIGINT are taken by sigwait below. They are blocked before
    // any thread starts, so every thread inherits the mask and none of them
    // is interrupted by the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // argv[0] is the program's own name, so only the arguments after it are parsed.
    const OptionsResult parsed =
        ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.m_bOk) {
        // The usage text follows the error, so a wrong call also shows the right form.
        std::fprintf(stderr, "pelltor-scored: %s\n%s", parsed.m_strError.c_str(),
                     UsageText().c_str());
        return 2;
    }
    const ServerOptions& options = parsed.m_options;
    if (options.m_bHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }

    // Only CSqliteError is caught here; leaving this block destroys server, service and store in
    // reverse order of creation.
    try {
        CScoreStore store(options.m_strDbPath);
        // The service reads the time through this function, as whole seconds since 1970.
        CScoreService service(store, options.m_strInfo,
                              [] { return static_cast<int64_t>(std::time(nullptr)); });
        CScoreServer server(service, options.m_settings, [](const std::string& strLine) {
            const std::string strOut = strLine + "\n";
            std::fwrite(strOut.data(), 1, strOut.size(), stderr);
        });
        // The log line reports the port Bind returned, not the one in the options.
        const int nPort = server.Bind(options.m_strHost, options.m_nPort);
        if (nPort < 0) {
            std::fprintf(stderr, "pelltor-scored: cannot listen on %s:%d\n",
                         options.m_strHost.c_str(), options.m_nPort);
            return 1;
        }
        std::fprintf(stderr, "pelltor-scored: listening on %s:%d, database %s\n",
                     options.m_strHost.c_str(), nPort, options.m_strDbPath.c_str());

        std::thread runner([&server] {
            if (!server.Run())
                std::fprintf(stderr, "pelltor-scored: the server stopped unexpectedly\n");
            // Wakes the sigwait below when Run ends on its own.
            kill(getpid(), SIGTERM);
        });
        // Because the runner thread also raises SIGTERM when Run ends, the log names SIGTERM in
        // that case too.
        int nSignal = 0;
        sigwait(&stopSignals, &nSignal);
        std::fprintf(stderr, "pelltor-scored: stopping on %s\n",
                     nSignal == SIGINT ? "SIGINT" : "SIGTERM");
        server.Stop();
        // The runner lambda holds a reference to server, so the thread must be joined before
        // server goes out of scope.
        runner.join();
    } catch (const CSqliteError& error) {
        std::fprintf(stderr, "pelltor-scored: %s\n", error.what());
        return 1;
    }
    return 0;
}
