#pragma once

#include <cstddef>
#include <string>

// Limits of one request. The defaults suit a person waiting in front of the
// "Please wait..." window; tests use shorter ones.
struct HttpTimeouts {
    long m_nConnectMs = 5000;
    long m_nTotalMs = 15000;
};

// A reply body longer than this is cut here; the lists it can carry need
// far less.
constexpr size_t MaxReplyBytes = 1024 * 1024;

// GETs strUrl (http or https). True when the server answered with a 2xx
// status; strBody then holds the body, at most MaxReplyBytes of it, with
// every "\r" and "\n" removed, so that its lines are joined without
// separator. False when there was no connection, the time-out passed or
// the server answered with any other status.
bool HttpGetText(const std::string& strUrl, const HttpTimeouts& timeouts, std::string& strBody);
