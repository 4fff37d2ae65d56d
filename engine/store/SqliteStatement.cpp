// SqliteStatement.cpp: prepared statements and error checks over the SQLite C API.
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

// Turns failed SQLite calls into SqliteFailure exceptions: prepare, bind and step here pass their
// result codes through CheckSqlite. A statement is compiled once and run many times, in the order
// Begin, Bind, Step, then column reads while a row is ready. The guard from Begin must outlive
// those reads, since its end resets the statement.
void CheckSqlite(sqlite3* db, int code, std::string_view what) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    std::string message(what);
    message += ": ";
    message += db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT (517) becomes SQLITE_BUSY (5).
    throw SqliteFailure(code & 0xff, message);
}

void ExecSqlite(sqlite3* db, const char* sql) {
    CheckSqlite(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
    CheckSqlite(db_,
                sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr),
                sql);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::Use::~Use() {
    sqlite3_reset(statement_.statement_);
    // A reset alone keeps bound values; clearing them makes a parameter that the next use leaves
    // unbound NULL.
    sqlite3_clear_bindings(statement_.statement_);
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT: the caller's buffer may not outlive the step.
    CheckSqlite(db_,
                sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                    SQLITE_UTF8),
                sqlite3_sql(statement_));
}

void SqliteStatement::Bind(int index, int64_t value) {
    CheckSqlite(db_, sqlite3_bind_int64(statement_, index, value), sqlite3_sql(statement_));
}

bool SqliteStatement::Step() {
    int code = sqlite3_step(statement_);
    CheckSqlite(db_, code, sqlite3_sql(statement_));
    return code == SQLITE_ROW;
}

int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its byte count, because the fetch may convert the value and
    // change its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

}  // namespace engine
