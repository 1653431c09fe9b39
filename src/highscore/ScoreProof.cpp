/*
 * Holds the protocol pieces shared by the game and the server: the proof value summed over the
 * concatenated upload fields, the cleaning of query texts, and the statistics string.
 */
#include "highscore/ScoreProof.h"

uint32_t ComputeProofValue(const std::string& strName, int nScore, const std::string& strDate,
                           uint32_t nTime, const std::string& strComment) {
    // The key is never empty, since to_string gives at least one digit, so the modulo below cannot
    // divide by zero.
    const std::string strKey = std::to_string(nTime);
    const std::string strProof = strName + std::to_string(nScore) + strDate + strKey + strComment;
    uint32_t nSum = 0;
    for (size_t i = 0; i < strProof.size(); ++i) {
        const uint32_t nByte = static_cast<unsigned char>(strProof[i]);
        const uint32_t nKey = static_cast<unsigned char>(strKey[i % strKey.size()]);
        // Sums wrap modulo 2^32 through unsigned overflow. For example, 'A' (65) at i 0 against
        // key byte '4' (52) adds (65 ^ 52) * 1 = 117.
        nSum += (nByte ^ nKey) * static_cast<uint32_t>(i + 1);
    }
    return nSum;
}

void CleanQueryText(std::string& strText) {
    for (char& c : strText) {
        const auto nByte = static_cast<unsigned char>(c);
        if (c == '&' || c == '?' || c == '%' || c == '|' || nByte < 32)
            c = ' ';
    }
}

std::string BuildStats(const std::array<int, TargetKindCount>& nAppeared,
                       const std::array<int, TargetKindCount>& nKilled, int nBirdsAppeared,
                       int nBirdsShot, int nShotsFired) {
    // Pairs run together without a separator: 3 appeared and 2 killed give "3(2)".
    auto pair = [](int nFirst, int nSecond) {
        return std::to_string(nFirst) + "(" + std::to_string(nSecond) + ")";
    };
    std::string strStats;
    for (int nKind = 0; nKind < TargetKindCount; ++nKind)
        strStats += pair(nAppeared[nKind], nKilled[nKind]);
    strStats += pair(nBirdsAppeared, nBirdsShot);
    strStats += std::to_string(nShotsFired);
    return strStats;
}
