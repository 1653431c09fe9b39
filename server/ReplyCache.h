#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "server/ScoreEntry.h"

// The lists as they stood at one moment of one UTC day, with the two forms
// they are served in. The PLAIN reply is built at once (every upload needs
// it); the web page on its first request.
class CReplySnapshot {
public:
    CReplySnapshot(int64_t nDay, ScoreLists lists, std::string strInfo);
    virtual ~CReplySnapshot();

    int64_t Day() const { return m_nDay; }
    const ScoreLists& Lists() const { return m_lists; }
    const std::string& Plain() const { return m_strPlain; }
    const std::string& Page() const;

private:
    int64_t m_nDay;
    ScoreLists m_lists;
    std::string m_strInfo;
    std::string m_strPlain;
    mutable std::once_flag m_pageBuilt;
    mutable std::string m_strPage;
};

// Holds the latest snapshot. A fetch is answered from it until an accepted
// upload replaces it or the UTC day changes.
class CReplyCache {
public:
    virtual ~CReplyCache();

    // The snapshot when it belongs to day nDay, else null.
    std::shared_ptr<const CReplySnapshot> Find(int64_t nDay) const;
    void Store(std::shared_ptr<const CReplySnapshot> pSnapshot);

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const CReplySnapshot> m_pSnapshot;
};
