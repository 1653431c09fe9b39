#pragma once

#include "highscore/HighScoreEntry.h"

#include <string>
#include <string_view>
#include <vector>

// One name=value pair of a score server request, the value as the server
// is to receive it.
struct RequestParam {
    std::string m_strName;
    std::string m_strValue;
};
using RequestParams = std::vector<RequestParam>;

// The script under the CGI base URL that takes both requests.
constexpr const char* ScoreScriptName = "pelltor.cgi";

// game_title, game_author and return_type: the query of a fetch and the
// start of an upload's.
RequestParams BuildFetchQuery();

// The fetch query followed by my_name, my_score, date, time, checksum,
// comment, stats and mouseacc, taken from entry (whose m_nChecksum already
// holds the proof value).
RequestParams BuildUploadQuery(const HighScoreEntry& entry, const std::string& strStats);

// Every byte except letters, digits and "-._~" as "%" and two hex digits,
// so that spaces, "+", "&" and bytes above 127 reach the server unchanged.
std::string PercentEncode(std::string_view text);

// strBaseUrl (ending with "/"), the script name, "?" and the pairs joined by
// "&", each value percent-encoded.
std::string BuildRequestUrl(const std::string& strBaseUrl, const RequestParams& params);
