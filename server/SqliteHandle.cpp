/*
 * Wraps the sqlite3 C API in owning objects and turns every failing call into a CSqliteError.
 * CSqliteDb owns a connection. CSqliteStatement keeps that connection's raw handle and owns one
 * prepared statement, so a statement must not outlive its CSqliteDb.
 */
#include "server/SqliteHandle.h"

#include <sqlite3.h>

namespace {

// A null handle means there is no connection to ask, and this is reported as running out of
// memory.
[[noreturn]] void Fail(sqlite3* pDb, const char* pWhat) {
    throw CSqliteError(std::string(pWhat) + ": " + (pDb ? sqlite3_errmsg(pDb) : "out of memory"));
}

} // namespace

CSqliteDb::CSqliteDb(const std::string& strPath) {
    // The caller serialises all use of a connection, so SQLite's own
    // per-connection mutex is not needed.
    const int nFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // sqlite3_open_v2 may set a handle even when it fails. That handle is closed here because the
    // destructor does not run after a throwing constructor.
    if (sqlite3_open_v2(strPath.c_str(), &m_pDb, nFlags, nullptr) != SQLITE_OK) {
        const std::string strMessage =
            "cannot open " + strPath + ": " + (m_pDb ? sqlite3_errmsg(m_pDb) : "out of memory");
        sqlite3_close(m_pDb);
        throw CSqliteError(strMessage);
    }
    // Extended codes leave SQLITE_OK, SQLITE_ROW and SQLITE_DONE unchanged, so the comparisons in
    // this file still hold.
    sqlite3_extended_result_codes(m_pDb, 1);
}

CSqliteDb::~CSqliteDb() {
    sqlite3_close(m_pDb);
}

void CSqliteDb::Execute(const char* pSql) {
    if (sqlite3_exec(m_pDb, pSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(m_pDb, pSql);
}

bool CSqliteDb::InTransaction() const {
    // Autocommit is off exactly while an explicit transaction is open.
    return sqlite3_get_autocommit(m_pDb) == 0;
}

CSqliteStatement::CSqliteStatement(const CSqliteDb& db, const char* pSql) : m_pDb(db.Get()) {
    // The PERSISTENT flag tells SQLite the statement will be reused for a long time.
    if (sqlite3_prepare_v3(m_pDb, pSql, -1, SQLITE_PREPARE_PERSISTENT, &m_pStatement, nullptr) !=
        SQLITE_OK)
        Fail(m_pDb, pSql);
}

CSqliteStatement::~CSqliteStatement() {
    sqlite3_finalize(m_pStatement);
}

CSqliteStatement::CSqliteStatement(CSqliteStatement&& other) noexcept
    : m_pDb(other.m_pDb), m_pStatement(other.m_pStatement) {
    // With the source's pointer set to null, its destructor calls sqlite3_finalize on null, which
    // does nothing.
    other.m_pStatement = nullptr;
}

void CSqliteStatement::BindInt(int nIndex, int64_t nValue) {
    if (sqlite3_bind_int64(m_pStatement, nIndex, nValue) != SQLITE_OK)
        Fail(m_pDb, "bind");
}

void CSqliteStatement::BindText(int nIndex, std::string_view strValue) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so strValue need not outlive the call.
    if (sqlite3_bind_text64(m_pStatement, nIndex, strValue.data(), strValue.size(),
                            SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        Fail(m_pDb, "bind");
}

bool CSqliteStatement::Step() {
    const int nResult = sqlite3_step(m_pStatement);
    if (nResult == SQLITE_ROW)
        return true;
    // A finished or failed statement is reset at once, so it never holds a
    // read transaction open.
    sqlite3_reset(m_pStatement);
    if (nResult == SQLITE_DONE)
        return false;
    // Fail never returns, so no return value is needed after it.
    Fail(m_pDb, "step");
}

void CSqliteStatement::Reset() {
    sqlite3_reset(m_pStatement);
}

int64_t CSqliteStatement::ColumnInt(int nColumn) const {
    return sqlite3_column_int64(m_pStatement, nColumn);
}

std::string CSqliteStatement::ColumnText(int nColumn) const {
    // Reading the column as a blob returns the stored bytes unconverted. A NULL column gives a
    // null pointer and thus an empty string.
    const auto* pText = static_cast<const char*>(sqlite3_column_blob(m_pStatement, nColumn));
    const int nBytes = sqlite3_column_bytes(m_pStatement, nColumn);
    return pText ? std::string(pText, static_cast<size_t>(nBytes)) : std::string();
}
