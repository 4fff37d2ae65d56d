// SqliteSchema.cpp: integrity and schema checks, table creation and journal settings.
#include "engine/store/SqliteSchema.h"

#include <sqlite3.h>

#include <fstream>
#include <vector>

#include "engine/store/SqliteStatement.h"

namespace engine {
namespace {

const std::vector<std::string> kColumns = {"key", "kind", "int_value", "text_value"};

// The table as the game makes it. SQLite keeps this text, after "CREATE TABLE ", as the table's
// definition, so a table that differs in any way (no primary key, no check of the kinds) shows.
constexpr const char* kTable =
    "prefs (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'string')), int_value INTEGER, text_value TEXT) "
    "WITHOUT ROWID";

// quick_check reads every page, so it runs only while the file is small enough to stay
// within the start-up budget; damage in a larger file is found, and recovered from, in use.
constexpr int64_t kQuickCheckMaxBytes = 256 << 10;

std::vector<std::string> Column0(sqlite3* db, const char* sql) {
    SqliteStatement statement(db, sql);
    auto use = statement.Begin();
    std::vector<std::string> out;
    while (statement.Step()) out.push_back(statement.ColumnText(0));
    return out;
}

int64_t FileBytes(sqlite3* db) {
    SqliteStatement statement(
        db, "SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()");
    auto use = statement.Begin();
    return statement.Step() ? statement.ColumnInt(0) : 0;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) out += (out.empty() ? "" : ", ") + part;
    return out;
}

// A definition quoted in a message: long ones are cut.
std::string Clipped(std::string text) {
    constexpr size_t kMostShown = 160;
    if (text.size() > kMostShown) text = text.substr(0, kMostShown) + "...";
    return text;
}

StoreFileProblem WrongSchema(const std::string& what) {
    return {StoreFileProblem::Kind::Damaged, "wrong schema: " + what};
}

// Sets `needsTable` when the file has no tables at all.
std::optional<StoreFileProblem> CheckContents(sqlite3* db, bool& needsTable) {
    if (FileBytes(db) <= kQuickCheckMaxBytes) {
        std::vector<std::string> found = Column0(db, "PRAGMA quick_check");
        if (found != std::vector<std::string>{"ok"})
            return StoreFileProblem{StoreFileProblem::Kind::Damaged,
                                    "failed its integrity check: " + Joined(found)};
    }
    std::vector<std::string> columns = Column0(db, "SELECT name FROM pragma_table_info('prefs')");
    if (columns.empty()) {
        std::vector<std::string> tables = Column0(db, "SELECT name FROM sqlite_master");
        if (!tables.empty()) return WrongSchema("no \"prefs\" table, only " + Joined(tables));
        needsTable = true;
        return std::nullopt;
    }
    if (columns != kColumns)
        return WrongSchema("\"prefs\" has columns (" + Joined(columns) + "), expected (" +
                           Joined(kColumns) + ")");
    std::vector<std::string> made = Column0(
        db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs' COLLATE NOCASE");
    if (made != std::vector<std::string>{std::string("CREATE TABLE ") + kTable})
        return WrongSchema("\"prefs\" is made as \"" + Clipped(Joined(made)) +
                           "\", not with the key as its primary key and the kinds checked");
    return std::nullopt;
}
}  // namespace

StoreFileProblem::Kind ProblemKind(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return StoreFileProblem::Kind::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreFileProblem::Kind::Busy;
        // A full disk shows as an I/O error where SQLite grows its shared memory file.
        case SQLITE_IOERR:
        case SQLITE_FULL: return StoreFileProblem::Kind::Full;
        case SQLITE_READONLY: return StoreFileProblem::Kind::ReadOnly;
        default: return StoreFileProblem::Kind::Unusable;
    }
}

std::optional<StoreFileProblem> CheckFileHeader(const std::filesystem::path& file) {
    constexpr std::string_view kHeader("SQLite format 3\0", 16);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) == 0)
        return std::nullopt;
    std::string start(kHeader.size(), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;  // unreadable: SQLite's own open reports it
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (start == kHeader) return std::nullopt;
    return StoreFileProblem{StoreFileProblem::Kind::Damaged,
                            "file is not a database: it has no SQLite header"};
}

std::optional<StoreFileProblem> PrepareStoreFile(sqlite3* db) {
    try {
        // One read transaction for all the checks rather than one per statement.
        ExecSqlite(db, "BEGIN");
        bool needsTable = false;
        auto problem = CheckContents(db, needsTable);
        ExecSqlite(db, problem ? "ROLLBACK" : "COMMIT");
        if (problem) return problem;
        // Outside the read transaction: a write there finds another game's write lock and fails
        // at once, where on its own it waits for the lock like every set.
        if (needsTable)
            ExecSqlite(db, (std::string("CREATE TABLE IF NOT EXISTS ") + kTable).c_str());
        // WAL with FULL sync makes each autocommitted set durable with a single fsync.
        ExecSqlite(db, "PRAGMA journal_mode=WAL");
        ExecSqlite(db, "PRAGMA synchronous=FULL");
        // A read-only file or folder would otherwise fail only at the first set.
        ExecSqlite(db, "BEGIN IMMEDIATE; COMMIT");
        if (sqlite3_db_readonly(db, "main") == 1)
            return StoreFileProblem{StoreFileProblem::Kind::ReadOnly, "the file is read-only"};
        return std::nullopt;
    } catch (const SqliteFailure& failure) {
        return StoreFileProblem{ProblemKind(failure.Code()), failure.what()};
    }
}

}  // namespace engine
