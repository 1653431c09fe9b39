/*
 * Decodes a server reply the way the game does. It drops line breaks, expands %xx escapes, splits
 * the text on '&' into key=value pairs, and files each pair into a row chosen by the number after
 * the key's underscore. Keys ending in 'M' fill the past-month rows, and PelltorInfo carries the
 * info line.
 */
#include "server/GameReplyDecoder.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Replaces every occurrence, scanning left to right and continuing after
// each replacement, as the game's string class does.
void ReplaceAll(std::string& strText, const std::string& strFrom, const std::string& strTo) {
    size_t nAt = 0;
    while ((nAt = strText.find(strFrom, nAt)) != std::string::npos) {
        strText.replace(nAt, strFrom.size(), strTo);
        // Continuing after the inserted text means the inserted text is never searched again in
        // the same pass.
        nAt += strTo.size();
    }
}

// Decimal as the game reads it: optional sign, then leading digits.
long ReadDecimal(const std::string& strText) {
    // Text without leading digits gives 0.
    return std::strtol(strText.c_str(), nullptr, 10);
}

void Store(DecodedRow& row, const std::string& strKey, const std::string& strValue) {
    row.m_bSeen = true;
    if (strKey == "name")
        row.m_strName = strValue;
    else if (strKey == "score")
        row.m_nScore = static_cast<int>(ReadDecimal(strValue));
    else if (strKey == "date")
        row.m_strDate = strValue;
    else if (strKey == "comment")
        row.m_strComment = strValue;
    else if (strKey == "time")
        row.m_nTime = static_cast<uint32_t>(ReadDecimal(strValue));
    else if (strKey == "mouseacc")
        row.m_nMouseAcc = strValue.empty() ? 2 : static_cast<int>(ReadDecimal(strValue));
    else
        row.m_bSeen = false;
}

} // namespace

std::string DecodeGameEscapes(std::string strText) {
    // The codes are expanded one after another, so the order matters: "%2541" becomes "%41" at
    // code 0x25 and then "A" at code 0x41; only lowercase hex matches, and %00 is removed.
    for (int nCode = 0; nCode < 256; ++nCode) {
        char szEscape[4];
        std::snprintf(szEscape, sizeof szEscape, "%%%02x", nCode);
        ReplaceAll(strText, szEscape, nCode == 0 ? std::string() : std::string(1, char(nCode)));
    }
    return strText;
}

DecodedReply DecodeGameReply(const std::string& strBody) {
    std::string strJoined;
    for (const char c : strBody) {
        if (c != '\n' && c != '\r')
            strJoined += c;
    }
    const std::string strText = DecodeGameEscapes(strJoined);

    DecodedReply reply;
    size_t nStart = 0;
    // Using <= still yields the empty piece after a trailing '&'; it has no '=' and is skipped.
    while (nStart <= strText.size()) {
        size_t nEnd = strText.find('&', nStart);
        if (nEnd == std::string::npos)
            nEnd = strText.size();
        const std::string strPiece = strText.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;

        const size_t nEquals = strPiece.find('=');
        if (nEquals == std::string::npos)
            continue;
        std::string strKey = strPiece.substr(0, nEquals);
        const std::string strValue = strPiece.substr(nEquals + 1);
        if (strKey == "qv_done")
            continue;
        const size_t nUnderscore = strKey.find('_');
        if (nUnderscore == std::string::npos)
            continue;
        // E.g. "nameM_3" gives index 3 and key "nameM"; only the leading digits of the suffix
        // count.
        const long nIndex = ReadDecimal(strKey.substr(nUnderscore + 1));
        strKey.resize(nUnderscore);
        if (nIndex < 1)
            continue;
        // The info line is taken for any index of at least 1, before the limit of 100 applies.
        if (strKey == "PelltorInfo") {
            reply.m_strInfo = strValue;
            reply.m_bHasInfo = true;
            continue;
        }
        if (nIndex > 100)
            continue;
        const bool bMonth = !strKey.empty() && strKey.back() == 'M';
        // Indexes 1..100 map to slots 0..99.
        DecodedRow& row = (bMonth ? reply.m_pastMonth : reply.m_allTime)[nIndex - 1];
        // The trailing 'M' is dropped, so "scoreM_2" stores a score in month row 2.
        Store(row, bMonth ? strKey.substr(0, strKey.size() - 1) : strKey, strValue);
    }
    return reply;
}
