#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

// Limits the uploads of each client address to a number per minute: a
// bucket per address holds up to that many tokens and refills at that many
// per minute, so a burst of the whole allowance is possible and after it one
// upload every 60 / N seconds. Safe to call from any thread.
class CRateLimiter {
public:
    // nPerMinute 0 switches the limit off.
    explicit CRateLimiter(int nPerMinute);
    virtual ~CRateLimiter();

    // Takes one token for the address at the moment nNowMs (milliseconds on
    // a steady clock); false when the address has none left.
    bool Allow(const std::string& strAddress, int64_t nNowMs);

    // Addresses currently remembered; a full bucket is forgotten.
    size_t TrackedAddresses() const;

private:
    struct Bucket {
        double m_dTokens = 0;
        int64_t m_nLastMs = 0;
    };

    double Refilled(const Bucket& bucket, int64_t nNowMs) const;

    const int m_nPerMinute;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
    int64_t m_nLastSweepMs = 0;
};
