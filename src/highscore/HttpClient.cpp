#include "highscore/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// libcurl's global state, set up on first use and torn down at exit.
class CCurlGlobal {
public:
    CCurlGlobal() : m_bReady(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
    ~CCurlGlobal() {
        if (m_bReady)
            curl_global_cleanup();
    }
    CCurlGlobal(const CCurlGlobal&) = delete;
    CCurlGlobal& operator=(const CCurlGlobal&) = delete;

    bool IsReady() const { return m_bReady; }

private:
    bool m_bReady;
};

bool CurlReady() {
    static const CCurlGlobal s_curl;
    return s_curl.IsReady();
}

struct CurlEasyDeleter {
    void operator()(CURL* pCurl) const { curl_easy_cleanup(pCurl); }
};

struct BodySink {
    std::string* m_pBody = nullptr;
    size_t m_nReceived = 0;
    bool m_bCut = false;
};

// Keeps the first MaxReplyBytes of the body without line ends. Once the
// limit is reached, returning a short count makes libcurl stop the
// transfer instead of reading the rest.
size_t ReceiveBody(char* pData, size_t nSize, size_t nCount, void* pUser) {
    auto* pSink = static_cast<BodySink*>(pUser);
    const size_t nBytes = nSize * nCount;
    const size_t nTaken = std::min(nBytes, MaxReplyBytes - pSink->m_nReceived);
    std::copy_if(pData, pData + nTaken, std::back_inserter(*pSink->m_pBody),
                 [](char c) { return c != '\r' && c != '\n'; });
    pSink->m_nReceived += nTaken;
    if (nTaken < nBytes) {
        pSink->m_bCut = true;
        return 0;
    }
    return nBytes;
}

} // namespace

bool HttpGetText(const std::string& strUrl, const HttpTimeouts& timeouts, std::string& strBody) {
    strBody.clear();
    if (!CurlReady())
        return false;
    const std::unique_ptr<CURL, CurlEasyDeleter> pCurl(curl_easy_init());
    if (!pCurl)
        return false;
    BodySink sink;
    sink.m_pBody = &strBody;
    CURL* pHandle = pCurl.get();
    curl_easy_setopt(pHandle, CURLOPT_URL, strUrl.c_str());
    curl_easy_setopt(pHandle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(pHandle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(pHandle, CURLOPT_USERAGENT, "Pelltor");
    // The program has one thread and its own signal handling; libcurl must
    // not use alarm signals for its time-outs.
    curl_easy_setopt(pHandle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(pHandle, CURLOPT_CONNECTTIMEOUT_MS, timeouts.m_nConnectMs);
    curl_easy_setopt(pHandle, CURLOPT_TIMEOUT_MS, timeouts.m_nTotalMs);
    curl_easy_setopt(pHandle, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(pHandle, CURLOPT_WRITEDATA, &sink);

    const CURLcode result = curl_easy_perform(pHandle);
    const bool bTransferred = result == CURLE_OK || (result == CURLE_WRITE_ERROR && sink.m_bCut);
    long nStatus = 0;
    curl_easy_getinfo(pHandle, CURLINFO_RESPONSE_CODE, &nStatus);
    if (!bTransferred || nStatus < 200 || nStatus > 299) {
        strBody.clear();
        return false;
    }
    return true;
}
