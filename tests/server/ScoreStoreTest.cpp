#include <gtest/gtest.h>

#include <sqlite3.h>

#include "server/ScoreStore.h"
#include "server/ServerTestSupport.h"

namespace {

constexpr int64_t Today = 20'800; // days since 1970
// Noon lies in the middle of day Today, so whole-day offsets from it stay inside their day.
constexpr int64_t Noon = Today * SecondsPerDay + SecondsPerDay / 2;

// Every field is derived from the name or score. The checksum is above the largest signed 32-bit
// value, to show unsigned values come back intact.
StoredScore Score(const std::string& strName, int nScore, int64_t nReceived = Noon) {
    ScoreEntry entry;
    entry.m_strName = strName;
    entry.m_nScore = nScore;
    entry.m_strDate = "date of " + strName;
    entry.m_strComment = "comment of " + strName;
    entry.m_nTime = static_cast<uint32_t>(nReceived - 5);
    entry.m_nMouseAcc = nScore % 7;
    entry.m_strStats = "stats of " + strName;
    entry.m_nChecksum = 4'000'000'000u;
    return {entry, nReceived};
}

std::vector<std::string> Names(const std::vector<ScoreEntry>& list) {
    std::vector<std::string> names;
    for (const ScoreEntry& entry : list)
        names.push_back(entry.m_strName);
    return names;
}

// Runs pSql and appends each column of each row followed by "|", with a NULL read as empty. A
// single row "wal" therefore gives "wal|".
std::string QueryText(const std::string& strPath, const char* pSql) {
    sqlite3* pDb = nullptr;
    sqlite3_open(strPath.c_str(), &pDb);
    std::string strOut;
    sqlite3_exec(
        pDb, pSql,
        [](void* pOut, int nColumns, char** pValues, char**) {
            for (int i = 0; i < nColumns; ++i)
                *static_cast<std::string*>(pOut) += std::string(pValues[i] ? pValues[i] : "") + "|";
            return 0;
        },
        &strOut, nullptr);
    sqlite3_close(pDb);
    return strOut;
}

// tieA and tieB come in one batch and tieC in a later one, all at 50. They come out in insert
// order, after the higher score and before the lower one.
TEST(ScoreStore, ListsAreBestFirstWithTiesInArrivalOrder) {
    CTempDir dir;
    CScoreStore store(dir.File("s.sqlite"));
    const std::vector<StoredScore> scores = {Score("low", 5), Score("tieA", 50), Score("high", 90),
                                             Score("tieB", 50)};
    store.Insert(scores);
    store.Insert(std::vector<StoredScore>{Score("tieC", 50)});
    const ScoreLists lists = store.ReadLists(Today);
    const std::vector<std::string> expected = {"high", "tieA", "tieB", "tieC", "low"};
    EXPECT_EQ(Names(lists.m_allTime), expected);
    EXPECT_EQ(Names(lists.m_pastMonth), expected);
}

TEST(ScoreStore, KeepsEveryFieldExactly) {
    CTempDir dir;
    CScoreStore store(dir.File("s.sqlite"));
    StoredScore stored = Score("x", 77);
    // Bytes that are not valid text, quotes and SQL-like words must be stored and read back
    // unchanged, and an empty date must stay empty.
    stored.m_entry.m_strName = "\xff\xfe \xc3\xa9'\"; DROP TABLE scores; --";
    stored.m_entry.m_strComment = std::string("\x80\x81", 2);
    stored.m_entry.m_strDate.clear();
    store.Insert(std::vector<StoredScore>{stored});
    const ScoreLists lists = store.ReadLists(Today);
    ASSERT_EQ(lists.m_allTime.size(), 1u);
    const ScoreEntry& back = lists.m_allTime[0];
    EXPECT_EQ(back.m_strName, stored.m_entry.m_strName);
    EXPECT_EQ(back.m_nScore, 77);
    EXPECT_EQ(back.m_strDate, "");
    EXPECT_EQ(back.m_strComment, stored.m_entry.m_strComment);
    EXPECT_EQ(back.m_nTime, stored.m_entry.m_nTime);
    EXPECT_EQ(back.m_nMouseAcc, 77 % 7);
    EXPECT_EQ(back.m_strStats, stored.m_entry.m_strStats);
    EXPECT_EQ(back.m_nChecksum, 4'000'000'000u);
}

TEST(ScoreStore, ListsStopAtAHundredRows) {
    CTempDir dir;
    CScoreStore store(dir.File("s.sqlite"));
    std::vector<StoredScore> scores;
    // 150 scores: values 1 to 120 with 1 to 30 repeated, received 0 to 39 days before noon in a
    // cycle of 40.
    for (int i = 0; i < 150; ++i)
        scores.push_back(
            Score("p" + std::to_string(i), 1 + i % 120, Noon - (i % 40) * SecondsPerDay));
    store.Insert(scores);
    const ScoreLists lists = store.ReadLists(Today);
    ASSERT_EQ(lists.m_allTime.size(), 100u);
    ASSERT_EQ(lists.m_pastMonth.size(), 100u);
    for (size_t i = 1; i < 100; ++i) {
        EXPECT_GE(lists.m_allTime[i - 1].m_nScore, lists.m_allTime[i].m_nScore);
        EXPECT_GE(lists.m_pastMonth[i - 1].m_nScore, lists.m_pastMonth[i].m_nScore);
    }
    // The top score 120 comes from i = 119.
    EXPECT_EQ(lists.m_allTime[0].m_nScore, 120);
    // Rows 30..39 of each group of 40 were received 30 or more days ago.
    for (const ScoreEntry& entry : lists.m_pastMonth)
        EXPECT_LT(std::stoi(entry.m_strName.substr(1)) % 40, 30) << entry.m_strName;
}

TEST(ScoreStore, PastMonthIsTheLastThirtyDaysOfArrival) {
    CTempDir dir;
    CScoreStore store(dir.File("s.sqlite"));
    const int64_t nStartOfToday = Today * SecondsPerDay;
    // ReadLists(Today) keeps only arrivals from the start of day Today - 29 through day Today. One
    // second earlier is out, and so is tomorrow, though both stay in the all-time list.
    // CountSinceDay counts every day from its argument on, tomorrow included. That gives 2 for
    // Today and 3 for Today - 29.
    const std::vector<StoredScore> scores = {
        Score("today", 10, nStartOfToday),
        Score("oldest kept", 20, nStartOfToday - 29 * SecondsPerDay),
        Score("too old", 30, nStartOfToday - 29 * SecondsPerDay - 1),
        Score("tomorrow", 40, nStartOfToday + SecondsPerDay),
    };
    store.Insert(scores);
    const ScoreLists lists = store.ReadLists(Today);
    EXPECT_EQ(Names(lists.m_allTime),
              (std::vector<std::string>{"tomorrow", "too old", "oldest kept", "today"}));
    EXPECT_EQ(Names(lists.m_pastMonth), (std::vector<std::string>{"oldest kept", "today"}));
    EXPECT_EQ(store.CountSinceDay(Today), 2);
    EXPECT_EQ(store.CountSinceDay(Today - 29), 3);
}

TEST(ScoreStore, ScoresSurviveReopeningAndTheFileIsInWalMode) {
    CTempDir dir;
    const std::string strPath = dir.File("s.sqlite");
    {
        CScoreStore store(strPath);
        store.Insert(std::vector<StoredScore>{Score("kept", 12)});
    }
    CScoreStore store(strPath);
    EXPECT_EQ(Names(store.ReadLists(Today).m_allTime), std::vector<std::string>{"kept"});
    EXPECT_EQ(QueryText(strPath, "PRAGMA journal_mode"), "wal|");
    EXPECT_EQ(QueryText(strPath, "PRAGMA integrity_check"), "ok|");
}

TEST(ScoreStore, ListQueriesReadIndexesInOrderWithoutSorting) {
    CTempDir dir;
    const std::string strPath = dir.File("s.sqlite");
    { CScoreStore store(strPath); }
    const std::string strAllTime = QueryText(
        strPath, "EXPLAIN QUERY PLAN SELECT id FROM scores ORDER BY score DESC, id LIMIT 100");
    const std::string strDay =
        QueryText(strPath, "EXPLAIN QUERY PLAN SELECT id FROM scores WHERE "
                           "received_day = 5 ORDER BY score DESC, id LIMIT 100");
    EXPECT_NE(strAllTime.find("scores_best"), std::string::npos) << strAllTime;
    EXPECT_NE(strDay.find("scores_day_best"), std::string::npos) << strDay;
    // Each plan names its index and shows no TEMP B-TREE, so rows are read in index order without
    // a separate sort. The two queries mirror the ordering with and without a received_day filter.
    EXPECT_EQ((strAllTime + strDay).find("TEMP B-TREE"), std::string::npos);
}

TEST(ScoreStore, AFailedBatchStoresNothing) {
    CTempDir dir;
    const std::string strPath = dir.File("s.sqlite");
    CScoreStore store(strPath);
    store.Insert(std::vector<StoredScore>{Score("first", 1)});
    // The second row of the batch fails inside the transaction.
    QueryText(strPath, "CREATE TRIGGER refuse_b BEFORE INSERT ON scores WHEN NEW.name = 'b' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::vector<StoredScore> batch = {Score("a", 2), Score("b", 3)};
    // "a" was inserted before "b" failed, yet the throw must leave only "first", so the whole
    // batch is rolled back.
    EXPECT_THROW(store.Insert(batch), CSqliteError);
    EXPECT_EQ(Names(store.ReadLists(Today).m_allTime), std::vector<std::string>{"first"});
    QueryText(strPath, "DROP TRIGGER refuse_b");
    // With the trigger dropped the same batch goes in, giving three rows.
    store.Insert(batch);
    EXPECT_EQ(store.ReadLists(Today).m_allTime.size(), 3u);
}

TEST(ScoreStore, OpeningAnUnusableFileFails) {
    CTempDir dir;
    // The path lies inside a directory that does not exist.
    EXPECT_THROW(CScoreStore(dir.File("missing/dir/s.sqlite")), CSqliteError);
    const std::string strPath = dir.File("not-a-db");
    // A file of 4096 "x" bytes is not an SQLite database, so opening it must throw.
    FILE* pFile = fopen(strPath.c_str(), "wb");
    fputs(std::string(4096, 'x').c_str(), pFile);
    fclose(pFile);
    EXPECT_THROW(CScoreStore{strPath}, CSqliteError);
}

} // namespace
