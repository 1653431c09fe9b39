#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "server/ScoreEntry.h"
#include "server/SqliteHandle.h"

// The scores table in one SQLite file. Opening creates the schema when it is
// missing and puts the file into write-ahead-log mode with a full sync on
// every commit, so a stored score survives a crash of the server (and of the
// machine). Not thread-safe: one owner serialises all calls.
class CScoreStore {
public:
    explicit CScoreStore(const std::string& strPath);
    virtual ~CScoreStore();

    // Stores the scores in one transaction: all of them or, on failure
    // (CSqliteError), none.
    void Insert(std::span<const StoredScore> scores);

    // The all-time list and the list of the PastMonthDays UTC days that end
    // with day nToday (days since 1970).
    ScoreLists ReadLists(int64_t nToday);

    // Scores received on day nFirstDay or later.
    int64_t CountSinceDay(int64_t nFirstDay);

private:
    CSqliteDb m_db;
    CSqliteStatement m_stmtInsert;
    CSqliteStatement m_stmtAllTime;
    CSqliteStatement m_stmtDayBest;
    CSqliteStatement m_stmtCountSince;
};

constexpr int64_t SecondsPerDay = 24 * 60 * 60;
