/*
 * Parses and logs the raw query of a request. SplitPieces cuts it at "&" and drops empty pieces.
 * DecodeComponent undoes "+" and percent escapes. ParseQueryText builds the parameter map from the
 * decoded names and values. QueryForLog rebuilds the raw query without the pieces whose decoded
 * name is private, and PrintableForLog escapes and caps the result.
 */
#include "server/QueryText.h"

#include <optional>
#include <vector>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A decoded escape may give any byte, zero included. "%2B" yields "+", not a space, because only a
// literal "+" becomes a space.
std::optional<std::string> DecodeComponent(std::string_view strText) {
    std::string strOut;
    strOut.reserve(strText.size());
    for (size_t i = 0; i < strText.size(); ++i) {
        const char c = strText[i];
        if (c == '+') {
            strOut += ' ';
        } else if (c == '%') {
            // Needs both digits inside the text: "%4" at the end, or "%zz", refuses the component.
            if (i + 2 >= strText.size())
                return std::nullopt;
            const int nHigh = HexValue(strText[i + 1]);
            const int nLow = HexValue(strText[i + 2]);
            if (nHigh < 0 || nLow < 0)
                return std::nullopt;
            strOut += static_cast<char>(nHigh * 16 + nLow);
            i += 2;
        } else {
            strOut += c;
        }
    }
    return strOut;
}

// A piece's name as the handler sees it, so that an escaped spelling of
// "my_name" is left out of the log as well.
bool IsPrivatePiece(std::string_view strPiece) {
    // A piece with no "=" is all name. A name whose escape is broken is not treated as private,
    // but ParseQueryText refuses such a query anyway.
    const std::optional<std::string> strName =
        DecodeComponent(strPiece.substr(0, strPiece.find('=')));
    return strName && (*strName == "my_name" || *strName == "comment");
}

// The non-empty pieces between the "&" separators of a raw query.
std::vector<std::string_view> SplitPieces(std::string_view strRaw) {
    std::vector<std::string_view> pieces;
    size_t nStart = 0;
    // Running while nStart equals the size lets the last piece end at the text's end. "a&&b&"
    // gives "a" and "b", and an empty query gives no pieces.
    while (nStart <= strRaw.size()) {
        size_t nEnd = strRaw.find('&', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strRaw.size();
        if (nEnd > nStart)
            pieces.push_back(strRaw.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return pieces;
}

} // namespace

QueryParseResult ParseQueryText(std::string_view strRaw) {
    QueryParseResult result;
    for (const std::string_view strPiece : SplitPieces(strRaw)) {
        const size_t nEquals = strPiece.find('=');
        const std::string_view strRawName = strPiece.substr(0, nEquals);
        const std::string_view strRawValue =
            nEquals == std::string_view::npos ? std::string_view() : strPiece.substr(nEquals + 1);
        std::optional<std::string> strName = DecodeComponent(strRawName);
        std::optional<std::string> strValue = DecodeComponent(strRawValue);
        if (!strName || !strValue) {
            result.m_strError = "broken percent escape in the query";
            return result;
        }
        // Duplicates are found after decoding, so "a=1&%61=2" is refused. On an early return m_bOk
        // stays false, and m_params may hold the pieces added before it.
        if (!result.m_params.emplace(std::move(*strName), std::move(*strValue)).second) {
            result.m_strError = "a query parameter is given twice";
            return result;
        }
    }
    result.m_bOk = true;
    return result;
}

std::string QueryForLog(std::string_view strRaw) {
    std::string strKept;
    for (const std::string_view strPiece : SplitPieces(strRaw)) {
        if (IsPrivatePiece(strPiece))
            continue;
        if (!strKept.empty())
            strKept += '&';
        // Kept pieces stay in their raw, still-encoded form.
        strKept += strPiece;
    }

    return PrintableForLog(strKept);
}

std::string PrintableForLog(std::string_view strText) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string strOut;
    for (const char c : strText) {
        // The cap counts output bytes, and an escaped byte takes three. Output can reach 302 bytes
        // before "..." is added, and a text of exactly 300 printable bytes gets no "...".
        if (strOut.size() >= MaxLoggedText) {
            strOut += "...";
            break;
        }
        const auto nByte = static_cast<unsigned char>(c);
        // A space is escaped too, as %20, so a logged field never contains one.
        if (nByte < 0x21 || nByte > 0x7e) {
            strOut += '%';
            strOut += Hex[nByte >> 4];
            strOut += Hex[nByte & 15];
        } else {
            strOut += c;
        }
    }
    return strOut;
}
