#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One accepted upload as the server keeps it: the fields the game's lists
// show, plus the statistics text and proof value that came with it.
struct ScoreEntry {
    std::string m_strName;
    int m_nScore = 0;
    std::string m_strDate;
    std::string m_strComment;
    uint32_t m_nTime = 0;
    int m_nMouseAcc = 0;
    std::string m_strStats;
    uint32_t m_nChecksum = 0;
};

// An entry with the moment the server accepted it, in seconds since 1970
// (UTC). The past-month list is chosen by this moment, not by the client's
// own time field.
struct StoredScore {
    ScoreEntry m_entry;
    int64_t m_nReceived = 0;
};

// The two lists the game and the web page show, best score first, ties in
// the order the server accepted them; at most ListLength rows each.
struct ScoreLists {
    std::vector<ScoreEntry> m_allTime;
    std::vector<ScoreEntry> m_pastMonth;
};

constexpr int ListLength = 100;

// The past-month list covers this many UTC days, today included.
constexpr int PastMonthDays = 30;
