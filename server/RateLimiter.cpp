#include "server/RateLimiter.h"

#include <algorithm>

namespace {

constexpr int64_t MsPerMinute = 60 * 1000;

} // namespace

CRateLimiter::CRateLimiter(int nPerMinute) : m_nPerMinute(nPerMinute) {}

CRateLimiter::~CRateLimiter() = default;

double CRateLimiter::Refilled(const Bucket& bucket, int64_t nNowMs) const {
    const int64_t nPassedMs = std::max<int64_t>(0, nNowMs - bucket.m_nLastMs);
    return std::min<double>(m_nPerMinute, bucket.m_dTokens + static_cast<double>(nPassedMs) *
                                                                 m_nPerMinute / MsPerMinute);
}

bool CRateLimiter::Allow(const std::string& strAddress, int64_t nNowMs) {
    if (m_nPerMinute <= 0)
        return true;
    const std::lock_guard lock(m_mutex);
    // Once a minute, forget addresses whose bucket has refilled: they are
    // in the same state as an address never seen, and the table stays as
    // small as the set of addresses active in the last minute.
    if (nNowMs - m_nLastSweepMs >= MsPerMinute) {
        std::erase_if(m_buckets, [&](const auto& item) {
            return Refilled(item.second, nNowMs) >= m_nPerMinute;
        });
        m_nLastSweepMs = nNowMs;
    }
    Bucket& bucket =
        m_buckets.try_emplace(strAddress, Bucket{double(m_nPerMinute), nNowMs}).first->second;
    bucket.m_dTokens = Refilled(bucket, nNowMs);
    bucket.m_nLastMs = std::max(bucket.m_nLastMs, nNowMs);
    if (bucket.m_dTokens < 1.0)
        return false;
    bucket.m_dTokens -= 1.0;
    return true;
}

size_t CRateLimiter::TrackedAddresses() const {
    const std::lock_guard lock(m_mutex);
    return m_buckets.size();
}
