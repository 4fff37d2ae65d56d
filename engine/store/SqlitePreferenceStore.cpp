// SqlitePreferenceStore.cpp: preferences in one SQLite table, with recovery from a bad file.
#include "engine/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PrivateFiles.h"
#include "engine/store/DamagedFile.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqliteSchema.h"
#include "engine/store/SqliteStatement.h"

namespace engine {
namespace fs = std::filesystem;

struct SqlitePreferenceStore::Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

struct SqlitePreferenceStore::Statements {
    explicit Statements(sqlite3* db)
        : put(db,
              "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, "
              "?4)"),
          get(db, "SELECT kind, int_value, text_value FROM prefs WHERE key = ?1"),
          clear(db, "DELETE FROM prefs") {}
    SqliteStatement put, get, clear;
};

namespace {

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// A failure in use names the file and the operation, then travels on as InvalidOperationError.
template <class Body>
auto InUse(const fs::path& file, const char* operation, const std::string& key, Body body) {
    try {
        return body();
    } catch (const SqliteFailure& failure) {
        throw InvalidOperationError("preference store " + Quoted(file) + ": " + operation + "(\"" +
                                    key + "\") failed: " + failure.what());
    }
}

// Opens the file and readies it, or says why it cannot be used.
std::optional<StoreFileProblem> Connect(const fs::path& file, sqlite3*& db) {
    if (auto problem = CheckFileHeader(file)) return problem;
    int code =
        sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) return StoreFileProblem{false, sqlite3_errstr(code)};
    sqlite3_busy_timeout(db, 1000);  // another instance of the game may hold the write lock briefly
    return PrepareStoreFile(db);
}

std::unique_ptr<PreferenceStore> InMemory(const fs::path& file, const std::string& why) {
    Log::Error("cannot keep preferences in " + Quoted(file) + " (" + why +
               "); using a memory store, so nothing set in this run will be kept");
    return std::make_unique<MemoryPreferenceStore>();
}
// A stored integer as the game reads it: it only ever stores 32-bit ones, so a larger one is
// damage, read as 0 rather than wrapped into some other value.
int32_t StoredInt(const fs::path& file, const std::string& key, int64_t stored) {
    if (stored >= INT32_MIN && stored <= INT32_MAX) return static_cast<int32_t>(stored);
    Log::Warning("preference store " + Quoted(file) + ": \"" + key + "\" holds " +
                 std::to_string(stored) + ", beyond a 32-bit integer; it is read as 0");
    return 0;
}

// Every stored value, in a memory store. Throws SqliteFailure.
std::unique_ptr<PreferenceStore> CopyRows(const fs::path& file, sqlite3* db) {
    auto copy = std::make_unique<MemoryPreferenceStore>();
    SqliteStatement rows(db, "SELECT key, kind, int_value, text_value FROM prefs");
    auto use = rows.Begin();
    while (rows.Step()) {
        if (rows.ColumnText(1) == "int")
            copy->SetInt(rows.ColumnText(0),
                         StoredInt(file, rows.ColumnText(0), rows.ColumnInt(2)));
        else
            copy->SetString(rows.ColumnText(0), rows.ColumnText(3));
    }
    return copy;
}

// A read-only file (its mode, or a newer format that SQLite only reads) opens and passes every
// check, then fails at the first set: its values are copied into memory instead, so the run
// goes on with them and knows that nothing will be kept.
std::unique_ptr<PreferenceStore> ReadOnlyCopy(const fs::path& file, sqlite3* db) {
    auto copy = CopyRows(file, db);
    Log::Error("preference file " + Quoted(file) +
               " is read-only: what this run sets is kept in memory and will not be saved");
    return copy;
}
}  // namespace

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::CopyIntoMemory(const fs::path& file) {
    std::error_code error;
    // No file, or one made but never written: nothing was stored.
    if (!fs::exists(file, error) || fs::file_size(file, error) == 0 || error)
        return std::make_unique<MemoryPreferenceStore>();
    std::string why;
    if (auto problem = CheckFileHeader(file)) {
        why = problem->what;
    } else {
        Connection connection;
        const int code = sqlite3_open_v2(file.c_str(), &connection.db,
                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        try {
            if (code == SQLITE_OK) return CopyRows(file, connection.db);
            why = sqlite3_errstr(code);
        } catch (const SqliteFailure& failure) {
            why = failure.what();
        }
    }
    Log::Error("cannot read the preferences stored in " + Quoted(file) + " (" + why +
               "); this run starts without them");
    return std::make_unique<MemoryPreferenceStore>();
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, std::unique_ptr<Connection> connection)
    : file_(std::move(file)),
      connection_(std::move(connection)),
      statements_(std::make_unique<Statements>(connection_->db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    std::error_code error;
    if (!file.parent_path().empty()) CreatePrivateFolder(file.parent_path(), error);
    if (error) return InMemory(file, "cannot create its folder: " + error.message());
    // SQLite gives its journal files the mode of the database file.
    CreatePrivateFile(file, error);
    if (error) return InMemory(file, "cannot create it: " + error.message());

    // One try, or two when the first finds a damaged file and moves it aside.
    for (int attempt = 0;; ++attempt) {
        auto connection = std::make_unique<Connection>();
        std::optional<StoreFileProblem> problem = Connect(file, connection->db);
        if (!problem) {
            try {
                if (sqlite3_db_readonly(connection->db, "main") == 1)
                    return ReadOnlyCopy(file, connection->db);
                return std::unique_ptr<PreferenceStore>(
                    new SqlitePreferenceStore(file, std::move(connection)));
            } catch (const SqliteFailure& failure) {
                problem = StoreFileProblem{false, failure.what()};
            }
        }
        if (!problem->damaged || attempt > 0) return InMemory(file, problem->what);

        connection.reset();  // closed before the rename, so nothing more is written to it
        fs::path aside;
        try {
            aside = MoveDamagedAside(file);
        } catch (const fs::filesystem_error& failure) {
            return InMemory(file, problem->what + "; moving it aside failed: " + failure.what());
        }
        Log::Error("preference file " + Quoted(file) + " is damaged (" + problem->what +
                   "); moved it to " + Quoted(aside) + " and started a fresh store");
    }
}

void SqlitePreferenceStore::Write(const char* operation, const std::string& key,
                                  const std::function<void()>& body) {
    try {
        InUse(file_, operation, key, body);
    } catch (const InvalidOperationError&) {
        writeFailed_ = true;
        throw;
    }
}

void SqlitePreferenceStore::Atomically(const std::function<void()>& body) {
    if (!sqlite3_get_autocommit(connection_->db)) return body();  // already inside one
    Write("Atomically", "", [&] { ExecSqlite(connection_->db, "BEGIN IMMEDIATE"); });
    try {
        body();
        Write("Atomically", "", [&] { ExecSqlite(connection_->db, "COMMIT"); });
    } catch (...) {
        sqlite3_exec(connection_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqlitePreferenceStore::SetInt(const std::string& key, int32_t value) {
    Write("SetInt", key, [&] {
        auto use = statements_->put.Begin();
        statements_->put.Bind(1, key);
        statements_->put.Bind(2, "int");
        statements_->put.Bind(3, int64_t{value});
        statements_->put.Step();
    });
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Write("SetString", key, [&] {
        auto use = statements_->put.Begin();
        statements_->put.Bind(1, key);
        statements_->put.Bind(2, "string");
        statements_->put.Bind(4, value);
        statements_->put.Step();
    });
}

int32_t SqlitePreferenceStore::GetInt(const std::string& key) const {
    return InUse(file_, "GetInt", key, [&] {
        auto use = statements_->get.Begin();
        statements_->get.Bind(1, key);
        bool found = statements_->get.Step() && statements_->get.ColumnText(0) == "int";
        return found ? StoredInt(file_, key, statements_->get.ColumnInt(1)) : 0;
    });
}

std::string SqlitePreferenceStore::GetString(const std::string& key) const {
    return InUse(file_, "GetString", key, [&] {
        auto use = statements_->get.Begin();
        statements_->get.Bind(1, key);
        bool found = statements_->get.Step() && statements_->get.ColumnText(0) == "string";
        return found ? statements_->get.ColumnText(2) : std::string();
    });
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    return InUse(file_, "HasKey", key, [&] {
        auto use = statements_->get.Begin();
        statements_->get.Bind(1, key);
        return statements_->get.Step();
    });
}

void SqlitePreferenceStore::DeleteAll() {
    Write("DeleteAll", "", [&] {
        auto use = statements_->clear.Begin();
        statements_->clear.Step();
    });
}

}  // namespace engine
