/*
 * Writes the lists in the game's PLAIN form: the numbered name=value pieces of each list, joined
 * by "&", with text values percent-encoded by AppendEncoded.
 */
#include "server/ReplyEncoding.h"

namespace {

bool IsPlainByte(unsigned char nByte) {
    return (nByte >= 'a' && nByte <= 'z') || (nByte >= 'A' && nByte <= 'Z') ||
           (nByte >= '0' && nByte <= '9') || nByte == '-' || nByte == '.' || nByte == '_' ||
           nByte == '~';
}

void AppendEncoded(std::string& strOut, std::string_view strValue) {
    static constexpr char Hex[] = "0123456789abcdef";
    for (const char c : strValue) {
        auto nByte = static_cast<unsigned char>(c);
        // These three bytes become a space, which is not a plain byte and so is written as %20.
        // For example, "a&b" becomes "a%20b", and the byte 0xE9 becomes "%e9".
        if (nByte == 0 || nByte == '%' || nByte == '&')
            nByte = ' ';
        if (IsPlainByte(nByte)) {
            strOut += static_cast<char>(nByte);
        } else {
            strOut += '%';
            strOut += Hex[nByte >> 4];
            strOut += Hex[nByte & 15];
        }
    }
}

void AppendList(std::string& strOut, const std::vector<ScoreEntry>& list,
                std::string_view strSuffix) {
    int nIndex = 0;
    for (const ScoreEntry& entry : list) {
        const std::string strIndex = std::to_string(++nIndex);
        auto key = [&](std::string_view strKey) {
            // No "&" goes before the first piece of the whole reply. The suffix goes before the
            // underscore, as in "scoreM_3=".
            if (!strOut.empty())
                strOut += '&';
            strOut += strKey;
            strOut += strSuffix;
            strOut += '_';
            strOut += strIndex;
            strOut += '=';
        };
        key("name");
        AppendEncoded(strOut, entry.m_strName);
        key("score");
        // The numeric fields are written as decimals and need no encoding.
        strOut += std::to_string(entry.m_nScore);
        key("date");
        AppendEncoded(strOut, entry.m_strDate);
        key("comment");
        AppendEncoded(strOut, entry.m_strComment);
        key("time");
        strOut += std::to_string(entry.m_nTime);
        key("mouseacc");
        strOut += std::to_string(entry.m_nMouseAcc);
    }
}

} // namespace

std::string EncodeReplyValue(std::string_view strValue) {
    std::string strOut;
    AppendEncoded(strOut, strValue);
    return strOut;
}

std::string BuildPlainReply(const ScoreLists& lists, std::string_view strInfo) {
    std::string strOut;
    // The size reserved is only an estimate of 160 bytes per row; a longer reply still grows as
    // needed.
    strOut.reserve((lists.m_allTime.size() + lists.m_pastMonth.size()) * 160 + 64);
    AppendList(strOut, lists.m_allTime, "");
    AppendList(strOut, lists.m_pastMonth, "M");
    // With both lists empty, the reply starts directly with "PelltorInfo_1=".
    if (!strOut.empty())
        strOut += '&';
    strOut += "PelltorInfo_1=";
    AppendEncoded(strOut, strInfo);
    strOut += "&qv_done=1";
    return strOut;
}
