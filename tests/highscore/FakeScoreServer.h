#pragma once

#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

// A stand-in score server on a loopback port of its own: answers every
// request of the script with a set status and body and remembers what it
// was sent.
class CFakeScoreServer {
public:
    CFakeScoreServer() {
        m_server.Get("/cgi-bin/pelltor.cgi",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         std::lock_guard lock(m_mutex);
                         ++m_nRequests;
                         m_strTarget = request.target;
                         m_params = request.params;
                         if (m_fnDuringRequest)
                             m_fnDuringRequest();
                         response.status = m_nStatus;
                         response.set_content(m_strBody, "text/plain");
                     });
        // The socket listens from here on, so requests queue up even before
        // the thread below reaches its accept loop.
        m_nPort = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~CFakeScoreServer() {
        while (!m_server.is_running())
            std::this_thread::yield();
        m_server.stop();
        m_thread.join();
    }
    CFakeScoreServer(const CFakeScoreServer&) = delete;
    CFakeScoreServer& operator=(const CFakeScoreServer&) = delete;

    std::string BaseUrl() const {
        return "http://127.0.0.1:" + std::to_string(m_nPort) + "/cgi-bin/";
    }

    void SetReply(int nStatus, std::string strBody) {
        std::lock_guard lock(m_mutex);
        m_nStatus = nStatus;
        m_strBody = std::move(strBody);
    }
    // Runs inside the request, while the client waits for the answer.
    void SetDuringRequest(std::function<void()> fnDuringRequest) {
        std::lock_guard lock(m_mutex);
        m_fnDuringRequest = std::move(fnDuringRequest);
    }

    int RequestCount() {
        std::lock_guard lock(m_mutex);
        return m_nRequests;
    }
    // The request line's target as it arrived, still percent-encoded.
    std::string Target() {
        std::lock_guard lock(m_mutex);
        return m_strTarget;
    }
    // The decoded value of a query parameter and how often it came.
    std::pair<std::string, size_t> Param(const std::string& strName) {
        std::lock_guard lock(m_mutex);
        const auto found = m_params.find(strName);
        return {found == m_params.end() ? "" : found->second, m_params.count(strName)};
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_nPort = 0;
    std::mutex m_mutex;
    int m_nStatus = 200;
    std::string m_strBody;
    std::function<void()> m_fnDuringRequest;
    int m_nRequests = 0;
    std::string m_strTarget;
    httplib::Params m_params;
};
