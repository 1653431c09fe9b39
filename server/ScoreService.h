#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/ReplyCache.h"
#include "server/ScoreEntry.h"

class CScoreStore;

// The lists and uploads behind the HTTP handlers, safe to call from any
// number of threads. Uploads that arrive while a commit is running are
// stored together in the next transaction (one disk sync for the group), and
// none is answered before its transaction has been committed.
class CScoreService {
public:
    // Seconds since 1970 (UTC); tests drive it, the server passes the clock.
    using Clock = std::function<int64_t()>;

    // strFixedInfo replaces the default information text (a count of this
    // month's scores) when it is set.
    CScoreService(CScoreStore& store, std::optional<std::string> strFixedInfo, Clock fnClock);
    virtual ~CScoreService();

    int64_t Now() const { return m_fnClock(); }

    // The current lists; throws CSqliteError when they cannot be read.
    std::shared_ptr<const CReplySnapshot> Lists();

    struct UploadOutcome {
        bool m_bStored = false;
        std::shared_ptr<const CReplySnapshot> m_pLists; // refreshed lists, when readable
    };
    // Stores one checked entry, received now, and returns the lists that
    // include it.
    UploadOutcome Submit(const ScoreEntry& entry);

private:
    struct PendingUpload {
        StoredScore m_score;
        bool m_bDone = false;
        UploadOutcome m_outcome;
    };

    // Never throws: the committing thread must always hand an outcome to
    // the threads waiting for their uploads.
    UploadOutcome CommitBatch(const std::vector<PendingUpload*>& batch) noexcept;
    // Reads the lists afresh and puts them into the cache; m_storeMutex held.
    std::shared_ptr<const CReplySnapshot> Rebuild();
    std::string InfoText(int64_t nToday);

    CScoreStore& m_store;
    const std::optional<std::string> m_strFixedInfo;
    const Clock m_fnClock;
    CReplyCache m_cache;

    std::mutex m_storeMutex; // m_store and the month count
    int64_t m_nCountFirstDay = -1;
    int64_t m_nMonthCount = 0;

    std::mutex m_queueMutex; // the fields below
    std::condition_variable m_committed;
    std::vector<PendingUpload*> m_pending;
    bool m_bCommitting = false;
};
