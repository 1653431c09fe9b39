/*
 * Builds what the server tests share: a temporary directory removed with its object, an upload
 * entry whose proof value matches, the fetch and upload parameter sets, and a percent-encoded
 * query string. UploadParams starts from FetchParams, so every upload also carries the game's
 * identity.
 */
#include "server/ServerTestSupport.h"

#include <stdlib.h>

#include <array>
#include <stdexcept>

#include "highscore/ScoreProof.h"

CTempDir::CTempDir() {
    std::string strTemplate = (std::filesystem::temp_directory_path() / "pelltor-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so the string then holds the
    // created directory's name.
    if (!mkdtemp(strTemplate.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = strTemplate;
}

CTempDir::~CTempDir() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, error);
}

ScoreEntry ValidEntry(int64_t nNow, const std::string& strName, int nScore) {
    std::array<int, TargetKindCount> nAppeared{};
    std::array<int, TargetKindCount> nKilled{};
    nAppeared[6] = 10;
    nKilled[6] = 10;
    ScoreEntry entry;
    entry.m_strName = strName;
    entry.m_nScore = nScore;
    entry.m_strDate = "December 15, 2026";
    entry.m_strComment = "good game";
    entry.m_nTime = static_cast<uint32_t>(nNow);
    entry.m_nMouseAcc = 2;
    entry.m_strStats = BuildStats(nAppeared, nKilled, 3, 1, 12);
    // The proof covers name, score, date, time and comment only, so stats and mouse acceleration
    // can change without recomputing it.
    entry.m_nChecksum = ComputeProofValue(entry.m_strName, entry.m_nScore, entry.m_strDate,
                                          entry.m_nTime, entry.m_strComment);
    return entry;
}

QueryParams UploadParams(const ScoreEntry& entry) {
    QueryParams params = FetchParams();
    params["my_name"] = entry.m_strName;
    params["my_score"] = std::to_string(entry.m_nScore);
    params["date"] = entry.m_strDate;
    params["time"] = std::to_string(entry.m_nTime);
    // Recomputed from the entry rather than copied from m_nChecksum, so an entry edited after
    // ValidEntry still gets a matching proof.
    params["checksum"] = std::to_string(ComputeProofValue(
        entry.m_strName, entry.m_nScore, entry.m_strDate, entry.m_nTime, entry.m_strComment));
    params["comment"] = entry.m_strComment;
    params["stats"] = entry.m_strStats;
    params["mouseacc"] = std::to_string(entry.m_nMouseAcc);
    return params;
}

QueryParams FetchParams() {
    return {{"game_title", "pelltor"}, {"game_author", "qv"}, {"return_type", "PLAIN"}};
}

std::string EncodeQuery(const QueryParams& params) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    auto encode = [](const std::string& strText) {
        std::string strOut;
        for (const char c : strText) {
            const auto nByte = static_cast<unsigned char>(c);
            // ASCII letters, digits and underscore pass through, and every other byte becomes %
            // plus two uppercase hex digits. For example, a space gives %20 and byte 0xE9 gives
            // %E9. The unsigned cast keeps high bytes from producing a negative index into Hex.
            if ((nByte >= 'a' && nByte <= 'z') || (nByte >= 'A' && nByte <= 'Z') ||
                (nByte >= '0' && nByte <= '9') || nByte == '_') {
                strOut += c;
            } else {
                strOut += '%';
                strOut += Hex[nByte >> 4];
                strOut += Hex[nByte & 15];
            }
        }
        return strOut;
    };
    std::string strQuery;
    for (const auto& [strName, strValue] : params) {
        if (!strQuery.empty())
            strQuery += '&';
        strQuery += encode(strName) + "=" + encode(strValue);
    }
    return strQuery;
}
