#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

// The decoding rule of a score server reply taken literally: 256 passes,
// code 0 to 255 in ascending order, each replacing every "%" plus the two
// lowercase hex digits of the code, left to right, without rescanning what
// it has written. Slow, and the yardstick for the real decoder.
inline std::string DecodeEscapesByPasses(std::string_view text) {
    static const std::array<std::string, 256> escapes = [] {
        std::array<std::string, 256> texts;
        for (int nCode = 0; nCode < 256; ++nCode) {
            char szEscape[8];
            std::snprintf(szEscape, sizeof szEscape, "%%%02x", nCode);
            texts[nCode] = szEscape;
        }
        return texts;
    }();
    std::string strText(text);
    for (int nCode = 0; nCode < 256; ++nCode) {
        const std::string& strEscape = escapes[nCode];
        size_t nFound = strText.find(strEscape);
        if (nFound == std::string::npos)
            continue;
        const std::string strReplacement =
            nCode == 0 ? "" : std::string(1, static_cast<char>(nCode));
        std::string strOut;
        size_t nFrom = 0;
        for (; nFound != std::string::npos; nFound = strText.find(strEscape, nFrom)) {
            strOut.append(strText, nFrom, nFound - nFrom);
            strOut += strReplacement;
            nFrom = nFound + 3;
        }
        strOut.append(strText, nFrom, std::string::npos);
        strText = std::move(strOut);
    }
    return strText;
}
