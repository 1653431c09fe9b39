/*
 * Wraps one accepted socket as the HTTP layer's stream, with a byte budget per request and a
 * 4096-byte read buffer. The server calls WaitForRequest to wait for the next request, then
 * StartRequest to set the budget, then lets the HTTP layer call read and write. read refills the
 * buffer only when it is empty and charges every byte it hands out against the budget. Bytes left
 * in the buffer after one request serve the next, so WaitForRequest and is_readable check the
 * buffer before polling.
 */
#include "server/BoundedSocketStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace {

// Slice in which a wait for the next request checks whether to go on.
constexpr int WaitSliceMs = 100;

// Gives an empty strIp and leaves nPort unchanged for any family other than IPv4 and IPv6.
void AddressText(const sockaddr_storage& address, std::string& strIp, int& nPort) {
    char szText[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, szText, sizeof szText);
        nPort = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, szText, sizeof szText);
        nPort = ntohs(ipv6.sin6_port);
    }
    strIp = szText;
}

} // namespace

CBoundedSocketStream::CBoundedSocketStream(int nSocket, int nReadTimeoutMs, int nWriteTimeoutMs)
    : m_nSocket(nSocket), m_nReadTimeoutMs(nReadTimeoutMs), m_nWriteTimeoutMs(nWriteTimeoutMs) {}

// Retries a poll cut short by a signal. It is true when the socket reports any event, hang-up and
// error included, so a closed peer counts as readable and the next recv returns 0.
bool CBoundedSocketStream::Poll(short nEvents, int nTimeoutMs) const {
    pollfd poller{m_nSocket, nEvents, 0};
    int nReady;
    do {
        nReady = poll(&poller, 1, nTimeoutMs);
    } while (nReady < 0 && errno == EINTR);
    return nReady > 0;
}

// Buffered bytes from a pipelined request count as a request already begun.
bool CBoundedSocketStream::WaitForRequest(int nTimeoutMs,
                                          const std::function<bool()>& fnKeepWaiting) {
    if (m_nBufferStart < m_nBufferEnd)
        return true;
    // fnKeepWaiting is checked before each slice, so a stop is seen within 100 ms. For example, a
    // timeout of 250 ms polls for 100, 100 and then 50 ms.
    for (int nWaited = 0; nWaited < nTimeoutMs && fnKeepWaiting(); nWaited += WaitSliceMs) {
        if (Poll(POLLIN, std::min(WaitSliceMs, nTimeoutMs - nWaited)))
            return true;
    }
    return false;
}

bool CBoundedSocketStream::is_readable() const {
    return m_nBufferStart < m_nBufferEnd || Poll(POLLIN, m_nReadTimeoutMs);
}

bool CBoundedSocketStream::is_writable() const {
    return Poll(POLLOUT, m_nWriteTimeoutMs);
}

ssize_t CBoundedSocketStream::read(char* pData, size_t nSize) {
    // An exhausted budget fails the read, and the HTTP layer then ends the connection rather than
    // reading further.
    if (m_nBudget == 0)
        return -1;
    if (m_nBufferStart == m_nBufferEnd) {
        if (!is_readable())
            return -1;
        ssize_t nRead;
        do {
            nRead = recv(m_nSocket, m_buffer.data(), m_buffer.size(), 0);
        } while (nRead < 0 && errno == EINTR);
        // A peer that closed (0) or an error (-1) is passed through, and the buffer stays empty.
        if (nRead <= 0)
            return nRead;
        m_nBufferStart = 0;
        m_nBufferEnd = static_cast<size_t>(nRead);
    }
    // Takes the smallest of the request, the buffered bytes and the budget. With 100 bytes
    // buffered and a budget of 5, a read of 10 copies 5, and the next read returns -1.
    const size_t nCopied = std::min({nSize, m_nBufferEnd - m_nBufferStart, m_nBudget});
    std::memcpy(pData, m_buffer.data() + m_nBufferStart, nCopied);
    m_nBufferStart += nCopied;
    m_nBudget -= nCopied;
    return static_cast<ssize_t>(nCopied);
}

ssize_t CBoundedSocketStream::write(const char* pData, size_t nSize) {
    if (!is_writable())
        return -1;
    ssize_t nSent;
    do {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of SIGPIPE.
        nSent = send(m_nSocket, pData, nSize, MSG_NOSIGNAL);
    } while (nSent < 0 && errno == EINTR);
    return nSent;
}

void CBoundedSocketStream::get_remote_ip_and_port(std::string& strIp, int& nPort) const {
    sockaddr_storage address{};
    socklen_t nLength = sizeof address;
    if (getpeername(m_nSocket, reinterpret_cast<sockaddr*>(&address), &nLength) == 0)
        AddressText(address, strIp, nPort);
}

void CBoundedSocketStream::get_local_ip_and_port(std::string& strIp, int& nPort) const {
    sockaddr_storage address{};
    socklen_t nLength = sizeof address;
    if (getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&address), &nLength) == 0)
        AddressText(address, strIp, nPort);
}
