#pragma once

#include <httplib.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>

// One accepted connection as the HTTP layer's stream, with a cap on the
// bytes each request may read. The HTTP layer itself reads a request line
// of any length into memory before it judges it too long; through this
// stream a request that goes past the cap ends the connection instead, so a
// client can never make the server hold more than the cap per connection.
class CBoundedSocketStream : public httplib::Stream {
public:
    CBoundedSocketStream(int nSocket, int nReadTimeoutMs, int nWriteTimeoutMs);

    // Waits up to nTimeoutMs for the next request to begin, giving up early
    // once fnKeepWaiting says so; true when there is something to read.
    bool WaitForRequest(int nTimeoutMs, const std::function<bool()>& fnKeepWaiting);
    // Starts the byte count of a new request.
    void StartRequest(size_t nMaxBytes) { m_nBudget = nMaxBytes; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* pData, size_t nSize) override;
    ssize_t write(const char* pData, size_t nSize) override;
    void get_remote_ip_and_port(std::string& strIp, int& nPort) const override;
    void get_local_ip_and_port(std::string& strIp, int& nPort) const override;
    int socket() const override { return m_nSocket; }

private:
    bool Poll(short nEvents, int nTimeoutMs) const;

    const int m_nSocket;
    const int m_nReadTimeoutMs;
    const int m_nWriteTimeoutMs;
    size_t m_nBudget = 0;
    std::array<char, 4096> m_buffer{};
    size_t m_nBufferStart = 0;
    size_t m_nBufferEnd = 0;
};
