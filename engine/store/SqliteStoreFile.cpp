// SqliteStoreFile.cpp: opening a preference file (waiting out other games' locks) and its
// statements.
#include "engine/store/SqliteStoreFile.h"

#include <sqlite3.h>

#include <thread>

#include "engine/store/SqliteStatement.h"
#include "engine/store/SqliteStoredValues.h"

namespace engine {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Opens a preference file, trying again while it is locked, and serves its prefs table through
// three statements prepared once per connection. Open makes each attempt through Connect, and the
// constructor takes over the connection only after the file has passed its checks. Get, Put and
// Clear hold a guard while they run, so their statement is reset even when a step throws.
struct SqliteStoreFile::Statements {
    explicit Statements(sqlite3* db)
        : put(db,
              "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, "
              "?4)"),
          get(db, "SELECT kind, int_value, text_value FROM prefs WHERE key = ?1"),
          clear(db, "DELETE FROM prefs") {}
    SqliteStatement put, get, clear;
};

namespace {
// One try at opening and readying the file: the connection, or why there is none.
std::optional<StoreFileProblem> Connect(const fs::path& path, std::chrono::milliseconds wait,
                                        sqlite3*& db) {
    if (auto problem = CheckFileHeader(path)) return problem;
    const int code =
        sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands back a connection even when the open fails, so `db` is left for Open to
    // close.
    if (code != SQLITE_OK) return StoreFileProblem{ProblemKind(code), sqlite3_errstr(code)};
    sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
    return PrepareStoreFile(db);
}
}  // namespace

SqliteStoreFile::Opening SqliteStoreFile::Open(const fs::path& path,
                                               std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    for (;;) {
        sqlite3* db = nullptr;
        std::optional<StoreFileProblem> problem = Connect(path, wait, db);
        if (!problem) {
            try {
                // If preparing a statement throws, the object was never completed and its
                // destructor does not run, so `db` still belongs to this function and is closed
                // below.
                return {std::unique_ptr<SqliteStoreFile>(new SqliteStoreFile(path, db)), {}};
            } catch (const SqliteFailure& failure) {
                problem = StoreFileProblem{ProblemKind(failure.Code()), failure.what()};
            }
        }
        sqlite3_close(db);
        // The deadline is tested after an attempt, so a wait of zero still gives one try. SQLite
        // may itself block during an attempt, so the total can run past `wait`.
        if (problem->kind != StoreFileProblem::Kind::Busy || Clock::now() >= deadline)
            return {nullptr, std::move(problem)};
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

SqliteStoreFile::SqliteStoreFile(fs::path path, sqlite3* db)
    : path_(std::move(path)), db_(db), statements_(std::make_unique<Statements>(db)) {}

SqliteStoreFile::~SqliteStoreFile() {
    // The statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    statements_.reset();
    sqlite3_close(db_);
}

std::optional<PreferenceValue> SqliteStoreFile::Get(const std::string& key) {
    SqliteStatement& get = statements_->get;
    auto use = get.Begin();
    get.Bind(1, key);
    if (!get.Step()) return std::nullopt;
    return RowValue(path_, key, get, 0);
}

void SqliteStoreFile::Put(const std::string& key, const PreferenceValue& value) {
    SqliteStatement& put = statements_->put;
    auto use = put.Begin();
    put.Bind(1, key);
    // The value column of the other kind stays unbound and is stored as NULL: the integer 7 gives
    // kind "int", int_value 7 and text_value NULL.
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        put.Bind(2, "int");
        put.Bind(3, int64_t{*number});
    } else {
        put.Bind(2, "string");
        put.Bind(4, std::get<std::string>(value));
    }
    put.Step();
}

void SqliteStoreFile::Clear() {
    auto use = statements_->clear.Begin();
    statements_->clear.Step();
}

// IMMEDIATE takes the write lock now, so a busy file fails here and not at a later write inside
// the transaction.
void SqliteStoreFile::Begin() { ExecSqlite(db_, "BEGIN IMMEDIATE"); }
void SqliteStoreFile::Commit() { ExecSqlite(db_, "COMMIT"); }
void SqliteStoreFile::Rollback() noexcept {
    // Some errors, such as a full disk, can make SQLite roll back by itself, and there is then
    // nothing left to undo.
    if (InTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}
bool SqliteStoreFile::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

void SqliteStoreFile::SetWait(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
}

}  // namespace engine
