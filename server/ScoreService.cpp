/*
 * Serves the score lists from a cached snapshot and stores uploads in groups. Lists returns the
 * snapshot cached for the current day and otherwise rebuilds it under m_storeMutex. Submit queues
 * each upload, and one thread at a time drains the queue through CommitBatch, which inserts the
 * batch, updates the month count and rebuilds the snapshot. m_queueMutex guards the queue and the
 * committing flag, and m_storeMutex guards the store and the month count. Submit releases the
 * queue lock before CommitBatch takes the store lock, so no thread ever holds both.
 */
#include "server/ScoreService.h"

#include <chrono>
#include <cstdio>

#include "server/ScoreStore.h"

namespace {

// Uses the chrono calendar types. Any day of the month that holds day 0 maps to 0, and day 45 maps
// to 31.
int64_t FirstDayOfMonth(int64_t nDay) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{nDay}}};
    return sys_days{date.year() / date.month() / 1}.time_since_epoch().count();
}

} // namespace

CScoreService::CScoreService(CScoreStore& store, std::optional<std::string> strFixedInfo,
                             Clock fnClock)
    : m_store(store), m_strFixedInfo(std::move(strFixedInfo)), m_fnClock(std::move(fnClock)) {}

CScoreService::~CScoreService() = default;

std::shared_ptr<const CReplySnapshot> CScoreService::Lists() {
    // A snapshot already cached for today is returned without waiting on m_storeMutex, which a
    // commit may hold.
    if (auto pSnapshot = m_cache.Find(Now() / SecondsPerDay))
        return pSnapshot;
    // Another thread may have rebuilt the lists while this one waited.
    const std::lock_guard lock(m_storeMutex);
    if (auto pSnapshot = m_cache.Find(Now() / SecondsPerDay))
        return pSnapshot;
    // A CSqliteError from reading the lists propagates to the caller.
    return Rebuild();
}

CScoreService::UploadOutcome CScoreService::Submit(const ScoreEntry& entry) {
    // The upload lives on this thread's stack while m_pending holds its address. That address
    // stays valid because this function returns only after a committer has set m_bDone under
    // m_queueMutex.
    PendingUpload upload;
    // The received time is taken on arrival, before any waiting, so each score in a batch keeps
    // its own time.
    upload.m_score = StoredScore{entry, Now()};
    std::unique_lock lock(m_queueMutex);
    m_pending.push_back(&upload);
    // The loop wakes on every finished commit. If this upload was queued after that batch was
    // swapped out, it is still not done, and this thread may become the next committer.
    while (!upload.m_bDone) {
        if (m_bCommitting) {
            m_committed.wait(lock);
            continue;
        }
        // No commit is running: this thread commits everything queued so
        // far, its own upload included, while later arrivals queue up.
        m_bCommitting = true;
        std::vector<PendingUpload*> batch;
        // Swapping leaves m_pending empty, so uploads that arrive during the commit form the next
        // batch.
        batch.swap(m_pending);
        lock.unlock();
        const UploadOutcome outcome = CommitBatch(batch);
        lock.lock();
        // Every upload in the batch gets the same outcome and shares one snapshot.
        for (PendingUpload* pUpload : batch) {
            pUpload->m_outcome = outcome;
            pUpload->m_bDone = true;
        }
        m_bCommitting = false;
        // notify_all wakes both the waiters whose uploads are now done and those that must start
        // the next commit.
        m_committed.notify_all();
    }
    return upload.m_outcome;
}

CScoreService::UploadOutcome
CScoreService::CommitBatch(const std::vector<PendingUpload*>& batch) noexcept {
    // This default (not stored, no lists) is what every upload in the batch receives when the
    // insert fails.
    UploadOutcome outcome;
    const std::lock_guard lock(m_storeMutex);
    std::vector<StoredScore> scores;
    try {
        // reserve and the copies can throw bad_alloc, so they stay inside the try.
        scores.reserve(batch.size());
        for (const PendingUpload* pUpload : batch)
            scores.push_back(pUpload->m_score);
        m_store.Insert(scores);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pelltor-scored: storing %zu scores failed: %s\n", batch.size(),
                     error.what());
        return outcome;
    }
    outcome.m_bStored = true;
    for (const StoredScore& stored : scores) {
        // The cached count is only adjusted once InfoText has loaded it; -1 means not loaded. Only
        // scores received on or after the counted month's first day are added.
        if (m_nCountFirstDay >= 0 && stored.m_nReceived / SecondsPerDay >= m_nCountFirstDay)
            ++m_nMonthCount;
    }
    try {
        // If reading fails after a successful insert, the outcome still reports the scores as
        // stored, with a null m_pLists.
        outcome.m_pLists = Rebuild();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pelltor-scored: reading the lists failed: %s\n", error.what());
    }
    return outcome;
}

std::shared_ptr<const CReplySnapshot> CScoreService::Rebuild() {
    const int64_t nToday = Now() / SecondsPerDay;
    auto pSnapshot =
        std::make_shared<const CReplySnapshot>(nToday, m_store.ReadLists(nToday), InfoText(nToday));
    m_cache.Store(pSnapshot);
    return pSnapshot;
}

std::string CScoreService::InfoText(int64_t nToday) {
    if (m_strFixedInfo)
        return *m_strFixedInfo;
    const int64_t nFirstDay = FirstDayOfMonth(nToday);
    // The count is reloaded from the store on the first call or when the month changes. Between
    // reloads, CommitBatch keeps it current.
    if (nFirstDay != m_nCountFirstDay) {
        m_nMonthCount = m_store.CountSinceDay(nFirstDay);
        m_nCountFirstDay = nFirstDay;
    }
    // A count of 1 gives "1 score this month", and 0 gives "0 scores this month".
    return std::to_string(m_nMonthCount) + (m_nMonthCount == 1 ? " score" : " scores") +
           " this month";
}
