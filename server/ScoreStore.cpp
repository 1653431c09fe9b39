/*
 * Keeps scores in one SQLite table. The constructor configures the connection, creates the schema
 * and prepares four statements that every call reuses. Insert writes a batch in one transaction.
 * ReadLists reads the all-time list in one query, then builds the past-month list by fetching each
 * day's best rows and merging them in memory. CountSinceDay counts rows by received_day. Each
 * statement is left reset after use, either by Step reaching its end or by an explicit Reset, so
 * the next call can run it again.
 */
#include "server/ScoreStore.h"

#include <algorithm>
#include <vector>

namespace {

// received_day is received / 86400, kept as a column so that each day's best
// scores are one index range: the past-month list merges at most
// PastMonthDays * ListLength rows however many scores the month holds.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    score INTEGER NOT NULL,
    date TEXT NOT NULL,
    comment TEXT NOT NULL,
    time INTEGER NOT NULL,
    mouseacc INTEGER NOT NULL,
    stats TEXT NOT NULL,
    checksum INTEGER NOT NULL,
    received INTEGER NOT NULL,
    received_day INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS scores_best ON scores (score DESC, id);
CREATE INDEX IF NOT EXISTS scores_day_best ON scores (received_day, score DESC, id);
)sql";

// The order of these columns must match the indexes ReadRow reads, 0 to 8.
constexpr const char* RowColumns =
    "id, name, score, date, comment, time, mouseacc, stats, checksum";

struct ListedRow {
    int64_t m_nId = 0;
    ScoreEntry m_entry;
};

// The statement must be positioned on a row of a Select query. Integers are narrowed to the
// entry's field types.
ListedRow ReadRow(const CSqliteStatement& stmt) {
    ListedRow row;
    row.m_nId = stmt.ColumnInt(0);
    row.m_entry.m_strName = stmt.ColumnText(1);
    row.m_entry.m_nScore = static_cast<int>(stmt.ColumnInt(2));
    row.m_entry.m_strDate = stmt.ColumnText(3);
    row.m_entry.m_strComment = stmt.ColumnText(4);
    row.m_entry.m_nTime = static_cast<uint32_t>(stmt.ColumnInt(5));
    row.m_entry.m_nMouseAcc = static_cast<int>(stmt.ColumnInt(6));
    row.m_entry.m_strStats = stmt.ColumnText(7);
    row.m_entry.m_nChecksum = static_cast<uint32_t>(stmt.ColumnInt(8));
    return row;
}

// Returns at most ListLength rows, best score first, with ties going to the lower id. An empty
// pWhere gives the all-time list. The ORDER BY matches the scores_best and scores_day_best
// indexes.
std::string Select(const char* pWhere) {
    return std::string("SELECT ") + RowColumns + " FROM scores " + pWhere +
           " ORDER BY score DESC, id LIMIT " + std::to_string(ListLength);
}

// This must run before any statement is prepared, because preparing fails on a missing table. The
// m_stmtInsert initialiser calls it, which is why it returns db. busy_timeout makes a locked
// database wait up to 5000 ms instead of failing at once.
CSqliteDb& PrepareSchema(CSqliteDb& db) {
    db.Execute("PRAGMA busy_timeout = 5000");
    db.Execute("PRAGMA journal_mode = WAL");
    db.Execute("PRAGMA synchronous = FULL");
    db.Execute(Schema);
    return db;
}

} // namespace

// Members are initialised in declaration order, so m_db is open before PrepareSchema and the
// statements use it.
CScoreStore::CScoreStore(const std::string& strPath)
    : m_db(strPath),
      m_stmtInsert(PrepareSchema(m_db),
                   "INSERT INTO scores (name, score, date, comment, time, mouseacc, stats, "
                   "checksum, received, received_day) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
                   "?10)"),
      m_stmtAllTime(m_db, Select("").c_str()),
      m_stmtDayBest(m_db, Select("WHERE received_day = ?1").c_str()),
      m_stmtCountSince(m_db, "SELECT COUNT(*) FROM scores WHERE received_day >= ?1") {}

CScoreStore::~CScoreStore() = default;

void CScoreStore::Insert(std::span<const StoredScore> scores) {
    // IMMEDIATE takes the write lock at the start, so the inserts cannot fail halfway on a lock
    // upgrade.
    m_db.Execute("BEGIN IMMEDIATE");
    try {
        for (const StoredScore& stored : scores) {
            const ScoreEntry& entry = stored.m_entry;
            m_stmtInsert.BindText(1, entry.m_strName);
            m_stmtInsert.BindInt(2, entry.m_nScore);
            m_stmtInsert.BindText(3, entry.m_strDate);
            m_stmtInsert.BindText(4, entry.m_strComment);
            m_stmtInsert.BindInt(5, entry.m_nTime);
            m_stmtInsert.BindInt(6, entry.m_nMouseAcc);
            m_stmtInsert.BindText(7, entry.m_strStats);
            m_stmtInsert.BindInt(8, entry.m_nChecksum);
            m_stmtInsert.BindInt(9, stored.m_nReceived);
            // Integer division gives the day. For example, a score received at second 172800 falls
            // on day 2.
            m_stmtInsert.BindInt(10, stored.m_nReceived / SecondsPerDay);
            // Step returns false at the end and resets the statement. All ten parameters are bound
            // again on each pass.
            m_stmtInsert.Step();
        }
        m_db.Execute("COMMIT");
    } catch (const CSqliteError&) {
        // A failed COMMIT may already have rolled back on its own.
        if (m_db.InTransaction())
            m_db.Execute("ROLLBACK");
        throw;
    }
}

ScoreLists CScoreStore::ReadLists(int64_t nToday) {
    ScoreLists lists;
    while (m_stmtAllTime.Step())
        lists.m_allTime.push_back(ReadRow(m_stmtAllTime).m_entry);

    std::vector<ListedRow> rows;
    // Covers the PastMonthDays days up to and including today. With PastMonthDays 30 and nToday
    // 100, these are days 71 to 100.
    for (int64_t nDay = nToday - PastMonthDays + 1; nDay <= nToday; ++nDay) {
        m_stmtDayBest.BindInt(1, nDay);
        // Each day contributes at most ListLength rows, so the merge stays small however many
        // scores a day holds.
        while (m_stmtDayBest.Step())
            rows.push_back(ReadRow(m_stmtDayBest));
    }
    // Same order as the SQL (score descending, then id), so the merged list matches one query over
    // the whole range.
    auto better = [](const ListedRow& a, const ListedRow& b) {
        return a.m_entry.m_nScore != b.m_entry.m_nScore ? a.m_entry.m_nScore > b.m_entry.m_nScore
                                                        : a.m_nId < b.m_nId;
    };
    // When there are fewer rows than ListLength, all of them are kept.
    const size_t nKeep = std::min(rows.size(), static_cast<size_t>(ListLength));
    std::partial_sort(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(nKeep), rows.end(),
                      better);
    for (size_t i = 0; i < nKeep; ++i)
        lists.m_pastMonth.push_back(std::move(rows[i].m_entry));
    return lists;
}

int64_t CScoreStore::CountSinceDay(int64_t nFirstDay) {
    m_stmtCountSince.BindInt(1, nFirstDay);
    int64_t nCount = 0;
    // COUNT(*) yields exactly one row, so Step never reaches the end and never resets the
    // statement itself. The explicit Reset below does that.
    if (m_stmtCountSince.Step())
        nCount = m_stmtCountSince.ColumnInt(0);
    m_stmtCountSince.Reset();
    return nCount;
}
