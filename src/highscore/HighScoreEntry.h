#pragma once

#include <cstdint>
#include <string>

// One row of the local, all-time or past-month list. Rows are always copied
// whole.
struct HighScoreEntry {
    std::string m_strName;
    int32_t m_nScore = 0;
    // Display text of the day, "%B %d, %Y" in the end-of-game code.
    std::string m_strDate;
    // Shown with server rows only; the local list keeps none.
    std::string m_strComment;
    // Upload proof value, set only in the copy that is uploaded.
    uint32_t m_nChecksum = 0;
    // Seconds since 1970-01-01 00:00 UTC; identifies the row of the game
    // just played when a list is shown.
    uint32_t m_nTime = 0;
    // Mouse acceleration step 0..6 in force when the score was made.
    int32_t m_nMouseAcc = 0;

    bool operator==(const HighScoreEntry&) const = default;
};

// The list sizes are fixed: the local list lives in a file of 20 records,
// the server sends positions 1..100.
constexpr int LocalListSize = 20;
constexpr int ServerListSize = 100;
