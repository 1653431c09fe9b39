/*
 * Talks to the score server and turns its replies into the two server lists. Request wraps each
 * HTTP GET in the wait hooks. A successful fetch or upload parses the reply and marks the lists
 * loaded. ParseResponse empties both lists, decodes the reply's escapes and splits it at "&".
 * ParsePair splits each piece into key, "_N" index and value, and StoreValue writes the value into
 * row N-1.
 */
#include "highscore/HighScoreTable.h"

#include "framework/MessageBox.h"
#include "highscore/EscapeDecoder.h"
#include "highscore/ServerQuery.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr std::string_view DoneKey = "qv_done";
constexpr std::string_view InfoKey = "PelltorInfo";
// Keys ending in this letter write the past-month list.
constexpr char PastMonthSuffix = 'M';
constexpr int32_t EmptyMouseAcc = 2;

// Optional sign and the leading digits, as a wide value kept far from
// overflow; no digits at the start give 0.
int64_t LeadingNumber(std::string_view text) {
    // Each digit step is capped at 2^40, so nValue * 10 stays far inside 64 bits and the callers'
    // clamps see a large value, not an overflow.
    constexpr int64_t Ceiling = int64_t{1} << 40;
    bool bNegative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        bNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    int64_t nValue = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        nValue = std::min(nValue * 10 + (c - '0'), Ceiling);
    }
    return bNegative ? -nValue : nValue;
}

int32_t ToInt32(std::string_view text) {
    // Out-of-range values saturate: "99999999999" gives INT32_MAX, "-5x" gives -5 and "abc" gives
    // 0.
    return static_cast<int32_t>(std::clamp<int64_t>(LeadingNumber(text), INT32_MIN, INT32_MAX));
}

// Times are sent unsigned; a negative value wraps as it would in 32 bits.
uint32_t ToTime(std::string_view text) {
    // Values above UINT32_MAX saturate; a negative one converts modulo 2^32, so "-1" gives
    // 4294967295.
    const int64_t nValue = std::clamp<int64_t>(LeadingNumber(text), INT32_MIN, UINT32_MAX);
    return static_cast<uint32_t>(nValue);
}

// Runs the wait hooks around a connection, also when it is left early.
class CWaitScope {
public:
    CWaitScope(const std::function<void()>& fnBegin, const std::function<void()>& fnEnd)
        : m_fnEnd(fnEnd) {
        if (fnBegin)
            fnBegin();
    }
    ~CWaitScope() {
        if (m_fnEnd)
            m_fnEnd();
    }
    CWaitScope(const CWaitScope&) = delete;
    CWaitScope& operator=(const CWaitScope&) = delete;

private:
    // Holds a reference to the caller's hook, so the scope must not outlive the object that owns
    // it.
    const std::function<void()>& m_fnEnd;
};

} // namespace

bool CHighScoreTable::Request(const std::string& strUrl, std::string& strBody) const {
    // The end hook runs when wait leaves scope, after HttpGetText returns, whatever the result.
    const CWaitScope wait(m_fnWaitBegin, m_fnWaitEnd);
    return HttpGetText(strUrl, m_timeouts, strBody);
}

void CHighScoreTable::FetchServerLists() {
    std::string strBody;
    if (!Request(BuildRequestUrl(m_strCgiBaseUrl, BuildFetchQuery()), strBody)) {
        ShowMessageBox(ConnectionErrorText, ConnectionErrorCaption, MessageIcon::Warning);
        return;
    }
    ParseResponse(strBody);
    m_bServerLoaded = true;
}

bool CHighScoreTable::UploadScore(HighScoreEntry entry, const std::string& strStats) {
    entry.m_nChecksum = ComputeChecksum(entry);
    std::string strBody;
    if (!Request(BuildRequestUrl(m_strCgiBaseUrl, BuildUploadQuery(entry, strStats)), strBody))
        return false;
    ParseResponse(strBody);
    m_bServerLoaded = true;
    return true;
}

void CHighScoreTable::ParseResponse(std::string_view reply) {
    // Rows the reply does not name show "Empty N" rather than the data of an earlier reply.
    SetServerEmpty();
    const std::string strText = DecodeResponseEscapes(reply);
    const std::string_view text = strText;
    size_t nStart = 0;
    while (true) {
        // With no '&' left, npos minus nStart reaches past the end, so substr takes the rest as
        // the last piece.
        const size_t nAmpersand = text.find('&', nStart);
        const ResponsePair pair = ParsePair(text.substr(nStart, nAmpersand - nStart));
        // Pieces without '=', the done key and keys without an index of 1 or more are dropped
        // here.
        if (pair.m_nIndex >= 1)
            StoreValue(pair);
        if (nAmpersand == std::string_view::npos)
            break;
        nStart = nAmpersand + 1;
    }
}

ResponsePair CHighScoreTable::ParsePair(std::string_view piece) {
    ResponsePair pair;
    const size_t nEquals = piece.find('=');
    if (nEquals == std::string_view::npos)
        return pair;
    std::string_view key = piece.substr(0, nEquals);
    pair.m_strValue = piece.substr(nEquals + 1);
    const size_t nUnderscore = key.find('_');
    // The done key keeps index 0 although it contains '_'. Any other key is split at its first
    // '_': "name_12" gives key "name" and index 12.
    if (key != DoneKey && nUnderscore != std::string_view::npos) {
        pair.m_nIndex = static_cast<int>(
            std::clamp<int64_t>(LeadingNumber(key.substr(nUnderscore + 1)), INT_MIN, INT_MAX));
        key = key.substr(0, nUnderscore);
    }
    pair.m_strKey = key;
    return pair;
}

void CHighScoreTable::StoreValue(const ResponsePair& pair) {
    if (pair.m_strKey == InfoKey) {
        m_strServerInfo = pair.m_strValue;
        return;
    }
    // Positions beyond the lists are skipped.
    if (pair.m_nIndex > ServerListSize)
        return;
    std::string_view key = pair.m_strKey;
    auto* pList = &m_allTime;
    // The suffix is stripped before matching, so "scoreM" sets the score of a past-month row.
    if (!key.empty() && key.back() == PastMonthSuffix) {
        key.remove_suffix(1);
        pList = &m_pastMonth;
    }
    HighScoreEntry& entry = (*pList)[static_cast<size_t>(pair.m_nIndex - 1)];
    const std::string& strValue = pair.m_strValue;
    if (key == "name")
        entry.m_strName = strValue;
    else if (key == "score")
        entry.m_nScore = ToInt32(strValue);
    else if (key == "date")
        entry.m_strDate = strValue;
    else if (key == "comment")
        entry.m_strComment = strValue;
    else if (key == "time")
        entry.m_nTime = ToTime(strValue);
    else if (key == "mouseacc")
        entry.m_nMouseAcc = strValue.empty() ? EmptyMouseAcc : ToInt32(strValue);
}

uint32_t CHighScoreTable::ComputeChecksum(const HighScoreEntry& entry) {
    return ComputeProofValue(entry.m_strName, entry.m_nScore, entry.m_strDate, entry.m_nTime,
                             entry.m_strComment);
}

std::string CHighScoreTable::BuildStats(const std::array<int, TargetKindCount>& nAppeared,
                                        const std::array<int, TargetKindCount>& nKilled,
                                        int nBirdsAppeared, int nBirdsShot, int nShotsFired) {
    // The leading :: calls the free function of the same name rather than this static member.
    return ::BuildStats(nAppeared, nKilled, nBirdsAppeared, nBirdsShot, nShotsFired);
}

void CHighScoreTable::CleanQueryText(std::string& strText) {
    ::CleanQueryText(strText);
}
