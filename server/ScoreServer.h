#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "server/RateLimiter.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

class CScoreService;

struct ServerSettings {
    int m_nUploadLimit = 10; // uploads per minute and client address; 0: no limit
    int m_nThreads = 64;     // connections served at the same time
};

// The HTTP face of the score service: the game's CGI endpoint and the
// leaderboard page, with one log line per request.
class CScoreServer {
public:
    using LogSink = std::function<void(const std::string& strLine)>;

    CScoreServer(CScoreService& service, const ServerSettings& settings, LogSink fnLog);
    virtual ~CScoreServer();
    CScoreServer(const CScoreServer&) = delete;
    CScoreServer& operator=(const CScoreServer&) = delete;

    // Binds the listening socket; port 0 takes any free port. Returns the
    // port, or -1 when the address cannot be bound.
    int Bind(const std::string& strHost, int nPort);
    // Serves requests until Stop; false when it could not serve at all.
    bool Run();
    // Ends Run after the requests in progress, or makes a Run that has not
    // begun yet return at once; callable from any thread.
    void Stop();

private:
    void HandleCgi(const httplib::Request& request, httplib::Response& response);
    void HandlePage(const httplib::Request& request, httplib::Response& response);
    void Log(const httplib::Request& request, const httplib::Response& response);

    CScoreService& m_service;
    CRateLimiter m_limiter;
    const LogSink m_fnLog;
    std::unique_ptr<httplib::Server> m_pHttp;

    std::mutex m_runMutex; // the two flags below
    bool m_bStopRequested = false;
    bool m_bInRun = false;
};
