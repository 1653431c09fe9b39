/*
 * Builds the reply snapshot and guards the single cached one. Each snapshot makes its plain reply
 * in the constructor and its HTML page once, on the first Page call. The cache hands out shared
 * pointers, so a snapshot replaced by Store stays alive for callers that already hold it.
 */
#include "server/ReplyCache.h"

#include "server/LeaderboardPage.h"
#include "server/ReplyEncoding.h"

// m_strPlain is declared after m_lists and m_strInfo, so it is built from the members after the
// move. Declaring it earlier would build it from moved-from values.
CReplySnapshot::CReplySnapshot(int64_t nDay, ScoreLists lists, std::string strInfo)
    : m_nDay(nDay), m_lists(std::move(lists)), m_strInfo(std::move(strInfo)),
      m_strPlain(BuildPlainReply(m_lists, m_strInfo)) {}

CReplySnapshot::~CReplySnapshot() = default;

const std::string& CReplySnapshot::Page() const {
    // call_once lets concurrent first requests wait for a single build instead of racing on
    // m_strPage.
    std::call_once(m_pageBuilt, [this] { m_strPage = BuildLeaderboardPage(m_lists, m_strInfo); });
    return m_strPage;
}

CReplyCache::~CReplyCache() = default;

std::shared_ptr<const CReplySnapshot> CReplyCache::Find(int64_t nDay) const {
    const std::lock_guard lock(m_mutex);
    if (m_pSnapshot && m_pSnapshot->Day() == nDay)
        return m_pSnapshot;
    return nullptr;
}

void CReplyCache::Store(std::shared_ptr<const CReplySnapshot> pSnapshot) {
    const std::lock_guard lock(m_mutex);
    m_pSnapshot = std::move(pSnapshot);
}
