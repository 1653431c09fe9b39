#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// Raised by every failing SQLite call; the text names the call and SQLite's
// own message.
class CSqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One open database connection, closed with the object.
class CSqliteDb {
public:
    explicit CSqliteDb(const std::string& strPath);
    virtual ~CSqliteDb();
    CSqliteDb(const CSqliteDb&) = delete;
    CSqliteDb& operator=(const CSqliteDb&) = delete;

    // Runs statements that take no parameters and return no rows needed here.
    void Execute(const char* pSql);
    bool InTransaction() const;
    sqlite3* Get() const { return m_pDb; }

private:
    sqlite3* m_pDb = nullptr;
};

// One prepared statement, finalised with the object. Parameters bind from 1,
// columns read from 0; values are bound, never spliced into SQL text.
class CSqliteStatement {
public:
    CSqliteStatement(const CSqliteDb& db, const char* pSql);
    virtual ~CSqliteStatement();
    CSqliteStatement(const CSqliteStatement&) = delete;
    CSqliteStatement& operator=(const CSqliteStatement&) = delete;
    CSqliteStatement(CSqliteStatement&& other) noexcept;
    CSqliteStatement& operator=(CSqliteStatement&&) = delete;

    void BindInt(int nIndex, int64_t nValue);
    void BindText(int nIndex, std::string_view strValue);
    // Advances to the next row; false once the statement is done, which also
    // makes it ready to run again.
    bool Step();
    // Makes a statement that was left before its end ready to run again.
    void Reset();

    int64_t ColumnInt(int nColumn) const;
    std::string ColumnText(int nColumn) const;

private:
    sqlite3* m_pDb = nullptr;
    sqlite3_stmt* m_pStatement = nullptr;
};
