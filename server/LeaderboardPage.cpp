/*
 * Renders the leaderboard as one HTML page: a fixed head with styles, a header with the escaped
 * information text, then the all-time and past-month lists, each as a table or a "No scores yet"
 * note. All stored text goes through HtmlText. HtmlText keeps valid UTF-8 sequences as they are,
 * turns other high bytes into numeric references and escapes the HTML-special ASCII characters.
 * Utf8SequenceLength decides which high bytes form a valid sequence.
 */
#include "server/LeaderboardPage.h"

#include <cstdint>
#include <vector>

namespace {

// Length of the valid UTF-8 sequence at the start of strText, or 0.
size_t Utf8SequenceLength(std::string_view strText) {
    // Only called with non-empty text, so byte(0) always exists.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(strText[i]); };
    const unsigned char nLead = byte(0);
    size_t nLength = 0;
    uint32_t nCode = 0;
    // Lead bytes 0xc0, 0xc1 and 0xf5 and above are never valid, so they are left out of these
    // ranges.
    if (nLead >= 0xc2 && nLead <= 0xdf) {
        nLength = 2;
        nCode = nLead & 0x1f;
    } else if (nLead >= 0xe0 && nLead <= 0xef) {
        nLength = 3;
        nCode = nLead & 0x0f;
    } else if (nLead >= 0xf0 && nLead <= 0xf4) {
        nLength = 4;
        nCode = nLead & 0x07;
    } else {
        return 0;
    }
    if (strText.size() < nLength)
        return 0;
    // Each continuation byte must match 10xxxxxx, and its six low bits are shifted into the code
    // point. For C3 A9 this gives (0x03 << 6) | 0x29 = 0xE9.
    for (size_t i = 1; i < nLength; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        nCode = (nCode << 6) | (byte(i) & 0x3f);
    }
    static constexpr uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF and UTF-16
    // surrogates.
    if (nCode < Smallest[nLength] || nCode > 0x10ffff || (nCode >= 0xd800 && nCode <= 0xdfff))
        return 0;
    return nLength;
}

constexpr const char* PageHead = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Pelltor high scores</title>
<style>
body { margin: 0; font-family: "DejaVu Sans", Verdana, sans-serif; background: #1d2b22;
       color: #e9efe6; }
header { padding: 28px 24px 8px; text-align: center; }
h1 { margin: 0; font-size: 34px; letter-spacing: 2px; color: #f4d35e; }
header p { margin: 6px 0 0; color: #b9c9b4; }
main { display: grid; grid-template-columns: repeat(auto-fit, minmax(420px, 1fr)); gap: 24px;
       padding: 20px 24px 32px; max-width: 1280px; margin: 0 auto; }
section { background: #26382c; border-radius: 10px; padding: 16px 18px;
          box-shadow: 0 4px 14px rgba(0, 0, 0, 0.35); }
h2 { margin: 0 0 12px; font-size: 20px; color: #f4d35e; }
table { width: 100%; border-collapse: collapse; font-size: 14px; }
th { text-align: left; color: #b9c9b4; font-weight: normal; border-bottom: 1px solid #3d5444;
     padding: 4px 6px; }
td { padding: 5px 6px; border-bottom: 1px solid #2f4536; vertical-align: top;
     overflow-wrap: anywhere; }
td.rank, td.score { text-align: right; font-variant-numeric: tabular-nums; }
td.score { font-weight: bold; color: #ffffff; }
td.comment { color: #c7d3c2; font-style: italic; }
tr.first td.rank { color: #f4d35e; } tr.second td.rank { color: #d9dde0; }
tr.third td.rank { color: #d9a066; }
p.empty { color: #b9c9b4; font-style: italic; }
footer { text-align: center; color: #8da287; font-size: 12px; padding-bottom: 20px; }
</style>
</head>
<body>
)html";

void AppendList(std::string& strOut, const char* pTitle, const std::vector<ScoreEntry>& list) {
    strOut += "<section>\n<h2>";
    strOut += pTitle;
    strOut += "</h2>\n";
    if (list.empty()) {
        strOut += "<p class=\"empty\">No scores yet.</p>\n</section>\n";
        return;
    }
    strOut += "<table>\n<tr><th>#</th><th>Name</th><th>Score</th><th>Date</th><th>Comment</th>"
              "</tr>\n";
    // The first three rows get the rank classes that the page's styles colour.
    static constexpr const char* RankClass[] = {" class=\"first\"", " class=\"second\"",
                                                " class=\"third\""};
    for (size_t i = 0; i < list.size(); ++i) {
        const ScoreEntry& entry = list[i];
        strOut += "<tr";
        if (i < 3)
            strOut += RankClass[i];
        strOut += "><td class=\"rank\">" + std::to_string(i + 1) + "</td><td>";
        strOut += HtmlText(entry.m_strName);
        // The score is a number and goes in unescaped; name, date and comment are stored text and
        // go through HtmlText.
        strOut += "</td><td class=\"score\">" + std::to_string(entry.m_nScore) + "</td><td>";
        strOut += HtmlText(entry.m_strDate);
        strOut += "</td><td class=\"comment\">";
        strOut += HtmlText(entry.m_strComment);
        strOut += "</td></tr>\n";
    }
    strOut += "</table>\n</section>\n";
}

} // namespace

std::string HtmlText(std::string_view strText) {
    std::string strOut;
    strOut.reserve(strText.size());
    size_t i = 0;
    while (i < strText.size()) {
        const auto nByte = static_cast<unsigned char>(strText[i]);
        if (nByte >= 0x80) {
            // A lone 0xE9 is read as a three-byte lead with too few bytes, gives 0 and becomes
            // "&#233;". Latin-1 bytes have the same number as their Unicode code point, so the
            // reference shows the intended character.
            if (const size_t nLength = Utf8SequenceLength(strText.substr(i))) {
                strOut.append(strText.substr(i, nLength));
                i += nLength;
            } else {
                strOut += "&#" + std::to_string(nByte) + ";";
                ++i;
            }
            continue;
        }
        switch (nByte) {
        case '&':
            strOut += "&amp;";
            break;
        case '<':
            strOut += "&lt;";
            break;
        case '>':
            strOut += "&gt;";
            break;
        case '"':
            strOut += "&quot;";
            break;
        case '\'':
            strOut += "&#39;";
            break;
        default:
            // Control bytes have no place in the page; stored text holds none.
            strOut += nByte < 0x20 || nByte == 0x7f ? ' ' : static_cast<char>(nByte);
        }
        ++i;
    }
    return strOut;
}

// The header text goes through HtmlText like every list field.
std::string BuildLeaderboardPage(const ScoreLists& lists, std::string_view strInfo) {
    std::string strOut = PageHead;
    strOut += "<header>\n<h1>PELLTOR</h1>\n<p>";
    strOut += HtmlText(strInfo);
    strOut += "</p>\n</header>\n<main>\n";
    AppendList(strOut, "All time", lists.m_allTime);
    AppendList(strOut, "Past 30 days", lists.m_pastMonth);
    strOut += "</main>\n<footer>Scores are checked against the rules of one 60-second game "
              "before they are listed.</footer>\n</body>\n</html>\n";
    return strOut;
}
