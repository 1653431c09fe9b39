#pragma once

#include <map>
#include <string>
#include <string_view>

// Decoded query parameters by name.
using QueryParams = std::map<std::string, std::string, std::less<>>;

struct QueryParseResult {
    bool m_bOk = false;
    std::string m_strError;
    QueryParams m_params;
};

// Splits a raw query (the text after "?", still percent-encoded) at "&" into
// name=value pieces and decodes both halves: "%" with two hexadecimal digits
// of either case is one byte, "+" is a space. A broken escape or a name given
// twice refuses the whole query; empty pieces are skipped.
QueryParseResult ParseQueryText(std::string_view strRaw);

// The raw query as the request log shows it: without the player's name and
// comment, and as PrintableForLog writes it.
std::string QueryForLog(std::string_view strRaw);

// Text for a log line: every byte outside printable ASCII written as %XX (so
// a line can never be split or carry terminal controls), cut after
// MaxLoggedText bytes with "..." appended.
std::string PrintableForLog(std::string_view strText);

constexpr size_t MaxLoggedText = 300;
