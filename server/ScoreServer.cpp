#include "server/ScoreServer.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "server/BoundedSocketStream.h"
#include "server/QueryText.h"
#include "server/RequestLog.h"
#include "server/ScoreService.h"
#include "server/UploadCheck.h"

namespace {

// A connection is served by one pool thread from its first request to its
// last, so the pre-routing handler and the logger of one request run on the
// same thread; 0 while no request of this thread has been routed.
thread_local int64_t t_nRequestStartUs = 0;

int64_t SteadyMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Bytes one request (request line, headers and any body) may send before
// its connection is closed: room for a query of 100 KB and more, which is
// then refused with a reason, while each connection holds at most this much.
constexpr size_t MaxRequestBytes = 256 * 1024;

// The HTTP layer with two changes of its connection handling. It listens
// with a backlog of 5 connections, so under load from clients that open one
// connection per request later attempts are dropped and retried a second
// later: the listening socket gets the system's largest backlog instead. And
// each connection is read through CBoundedSocketStream, so no request can
// make the server buffer more than MaxRequestBytes.
class CHttpServer : public httplib::Server {
public:
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t nSocket) override {
        auto ms = [](time_t nSeconds, time_t nMicroseconds) {
            return static_cast<int>(nSeconds * 1000 + nMicroseconds / 1000);
        };
        CBoundedSocketStream stream(nSocket, ms(read_timeout_sec_, read_timeout_usec_),
                                    ms(write_timeout_sec_, write_timeout_usec_));
        bool bServed = false;
        // Once the server stops, a connection ends after its current request.
        auto serving = [this] { return svr_sock_ != INVALID_SOCKET; };
        for (size_t nLeft = keep_alive_max_count_; nLeft > 0 && serving(); --nLeft) {
            if (!stream.WaitForRequest(ms(keep_alive_timeout_sec_, 0), serving))
                break;
            stream.StartRequest(MaxRequestBytes);
            bool bClosed = false;
            bServed = process_request(stream, nLeft == 1, bClosed, nullptr);
            if (!bServed || bClosed)
                break;
        }
        ::shutdown(nSocket, SHUT_RDWR);
        ::close(nSocket);
        return bServed;
    }
};

void Refuse(httplib::Response& response, int nStatus, const std::string& strReason) {
    response.status = nStatus;
    response.set_content(strReason + "\n", "text/plain");
}

} // namespace

CScoreServer::CScoreServer(CScoreService& service, const ServerSettings& settings, LogSink fnLog)
    : m_service(service), m_limiter(settings.m_nUploadLimit), m_fnLog(std::move(fnLog)),
      m_pHttp(std::make_unique<CHttpServer>()) {
    const size_t nThreads = static_cast<size_t>(std::max(1, settings.m_nThreads));
    m_pHttp->new_task_queue = [nThreads] { return new httplib::ThreadPool(nThreads); };
    m_pHttp->set_keep_alive_max_count(100);
    // Headers and body leave in separate writes; without this the second
    // write waits for the peer's delayed acknowledgement (about 40 ms).
    m_pHttp->set_tcp_nodelay(true);

    m_pHttp->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        t_nRequestStartUs = SteadyMicroseconds();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m_pHttp->Get(R"(/cgi-bin/pelltor\.cgi)",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     HandleCgi(request, response);
                 });
    m_pHttp->Get("/", [this](const httplib::Request& request, httplib::Response& response) {
        HandlePage(request, response);
    });
    m_pHttp->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // The HTTP layer refuses a request line over its limit as 414; for
        // the game's endpoint that is just another malformed query.
        if (response.status == 414)
            Refuse(response, 400, "query too long");
        else if (response.body.empty())
            Refuse(response, response.status,
                   response.status == 404 ? "not found" : "request refused");
    });
    m_pHttp->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr pError) {
            std::string strWhat = "unknown error";
            try {
                std::rethrow_exception(pError);
            } catch (const std::exception& error) {
                strWhat = error.what();
            } catch (...) {
            }
            std::fprintf(stderr, "pelltor-scored: request failed: %s\n", strWhat.c_str());
            Refuse(response, 500, "internal error");
        });
    m_pHttp->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        Log(request, response);
    });
}

CScoreServer::~CScoreServer() = default;

int CScoreServer::Bind(const std::string& strHost, int nPort) {
    const int nBound = nPort == 0 ? m_pHttp->bind_to_any_port(strHost)
                                  : (m_pHttp->bind_to_port(strHost, nPort) ? nPort : -1);
    if (nBound > 0)
        static_cast<CHttpServer&>(*m_pHttp).WidenBacklog();
    return nBound;
}

bool CScoreServer::Run() {
    {
        const std::lock_guard lock(m_runMutex);
        if (m_bStopRequested)
            return true;
        m_bInRun = true;
    }
    const bool bServed = m_pHttp->listen_after_bind();
    const std::lock_guard lock(m_runMutex);
    m_bInRun = false;
    return bServed;
}

void CScoreServer::Stop() {
    {
        const std::lock_guard lock(m_runMutex);
        m_bStopRequested = true;
        if (!m_bInRun)
            return;
    }
    // The HTTP layer ignores a stop that comes before its accept loop has
    // started, so wait for that loop (or for Run to give up) first.
    for (;;) {
        if (m_pHttp->is_running()) {
            m_pHttp->stop();
            return;
        }
        {
            const std::lock_guard lock(m_runMutex);
            if (!m_bInRun)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void CScoreServer::HandleCgi(const httplib::Request& request, httplib::Response& response) {
    const size_t nQuery = request.target.find('?');
    const std::string_view strRaw = nQuery == std::string::npos
                                        ? std::string_view()
                                        : std::string_view(request.target).substr(nQuery + 1);
    const QueryParseResult parsed = ParseQueryText(strRaw);
    if (!parsed.m_bOk)
        return Refuse(response, 400, parsed.m_strError);
    if (std::string strWhy = CheckGameIdentity(parsed.m_params); !strWhy.empty())
        return Refuse(response, 400, strWhy);

    if (!IsUploadQuery(parsed.m_params)) {
        response.set_content(m_service.Lists()->Plain(), "text/plain");
        return;
    }
    // Every upload attempt counts, refused ones too, so that proof values
    // cannot be guessed at speed.
    if (!m_limiter.Allow(request.remote_addr, SteadyMicroseconds() / 1000))
        return Refuse(response, 429, "too many uploads from this address; try again in a minute");
    const UploadVerdict verdict = CheckUpload(parsed.m_params, m_service.Now());
    if (!verdict.m_entry)
        return Refuse(response, 400, verdict.m_strReason);
    const CScoreService::UploadOutcome outcome = m_service.Submit(*verdict.m_entry);
    if (!outcome.m_bStored)
        return Refuse(response, 503, "the score could not be stored; try again later");
    if (!outcome.m_pLists)
        return Refuse(response, 500, "the score was stored but the lists cannot be read");
    response.set_content(outcome.m_pLists->Plain(), "text/plain");
}

void CScoreServer::HandlePage(const httplib::Request&, httplib::Response& response) {
    response.set_content(m_service.Lists()->Page(), "text/html; charset=utf-8");
}

void CScoreServer::Log(const httplib::Request& request, const httplib::Response& response) {
    const int64_t nElapsed = t_nRequestStartUs ? SteadyMicroseconds() - t_nRequestStartUs : 0;
    t_nRequestStartUs = 0;
    m_fnLog(FormatLogLine(request.method, request.target, response.status, nElapsed));
}
