#pragma once

#include <array>
#include <cstdint>
#include <string>

// A second, independent reading of the PLAIN reply, written from the game's
// rules for it: lines joined, escapes decoded in ascending byte order with
// lowercase digits only, "&" splits pieces, "key_index=value" fills row
// index - 1 of a list, unknown keys and indexes outside 1..100 are skipped.
struct DecodedRow {
    std::string m_strName;
    int m_nScore = 0;
    std::string m_strDate;
    std::string m_strComment;
    uint32_t m_nTime = 1;
    int m_nMouseAcc = 2;
    bool m_bSeen = false; // some piece named this row
};

struct DecodedReply {
    std::array<DecodedRow, 100> m_allTime;
    std::array<DecodedRow, 100> m_pastMonth;
    std::string m_strInfo;
    bool m_bHasInfo = false;
};

// The game's escape decoding of a whole reply.
std::string DecodeGameEscapes(std::string strText);

DecodedReply DecodeGameReply(const std::string& strBody);
