/*
 * Assembles score server requests. BuildFetchQuery gives the fixed identifying pairs, and
 * BuildUploadQuery appends an entry's fields after them in a fixed order. BuildRequestUrl joins
 * any such list onto the base URL, percent-encoding only the values.
 */
#include "highscore/ServerQuery.h"

RequestParams BuildFetchQuery() {
    return {{"game_title", "pelltor"}, {"game_author", "qv"}, {"return_type", "PLAIN"}};
}

RequestParams BuildUploadQuery(const HighScoreEntry& entry, const std::string& strStats) {
    RequestParams params = BuildFetchQuery();
    // Values stay raw here; encoding happens once, in BuildRequestUrl.
    params.push_back({"my_name", entry.m_strName});
    params.push_back({"my_score", std::to_string(entry.m_nScore)});
    params.push_back({"date", entry.m_strDate});
    params.push_back({"time", std::to_string(entry.m_nTime)});
    params.push_back({"checksum", std::to_string(entry.m_nChecksum)});
    params.push_back({"comment", entry.m_strComment});
    params.push_back({"stats", strStats});
    params.push_back({"mouseacc", std::to_string(entry.m_nMouseAcc)});
    return params;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string strOut;
    strOut.reserve(text.size());
    for (const char c : text) {
        const auto nByte = static_cast<unsigned char>(c);
        const bool bUnreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                 (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                 c == '~';
        if (bUnreserved) {
            strOut += c;
        } else {
            strOut += '%';
            // High nibble first, then low, in uppercase: a space (0x20) becomes "%20", and byte
            // 0xC3 becomes "%C3".
            strOut += HexDigits[nByte >> 4];
            strOut += HexDigits[nByte & 0x0F];
        }
    }
    return strOut;
}

std::string BuildRequestUrl(const std::string& strBaseUrl, const RequestParams& params) {
    // No separator is added, so strBaseUrl must already end with "/".
    std::string strUrl = strBaseUrl + ScoreScriptName;
    char cSeparator = '?';
    for (const RequestParam& param : params) {
        strUrl += cSeparator;
        // Names are appended without encoding; every name built here is a plain identifier.
        strUrl += param.m_strName;
        strUrl += '=';
        strUrl += PercentEncode(param.m_strValue);
        cSeparator = '&';
    }
    return strUrl;
}
