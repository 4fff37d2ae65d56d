// SqliteStatement.h: a prepared SQLite statement kept open for reuse, and its failure type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// A failed SQLite call; keeps the result code so the opener can tell damage from a locked
/// or read-only file.
class SqliteFailure : public InvalidOperationError {
public:
    SqliteFailure(int code, const std::string& message)
        : InvalidOperationError(message), code_(code) {}
    /// The primary result code (SQLITE_NOTADB, SQLITE_CORRUPT, ...).
    int Code() const noexcept { return code_; }

private:
    int code_;
};

/// Throws SqliteFailure with the connection's message when `code` is not SQLITE_OK.
void CheckSqlite(sqlite3* db, int code, std::string_view what);
/// Runs SQL that returns no rows (pragmas, schema changes).
void ExecSqlite(sqlite3* db, const char* sql);

/// Owns one prepared statement. Each use starts with Begin(), whose guard resets the statement
/// when it ends so no read transaction is left open between calls.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;  // deleted on purpose: owns the handle
    SqliteStatement& operator=(const SqliteStatement&) = delete;  // deleted on purpose

    class Use {
    public:
        explicit Use(SqliteStatement& statement) : statement_(statement) {}
        ~Use();
        Use(const Use&) = delete;             // deleted on purpose: one reset per use
        Use& operator=(const Use&) = delete;  // deleted on purpose

    private:
        SqliteStatement& statement_;
    };
    [[nodiscard]] Use Begin() { return Use(*this); }

    void Bind(int index, std::string_view text);
    void Bind(int index, int64_t value);
    /// Advances one row: true while a row is ready, false when done.
    bool Step();
    int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
