// SqliteStoredValues.cpp: reading a store file's rows, from both ends when a page in between is
// bad.
#include "engine/store/SqliteStoredValues.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <set>

#include "engine/core/Log.h"
#include "engine/store/SqliteStatement.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

// The order the rows were written in where the table keeps it (a table made without the
// game's primary key); a table of the game's schema holds one row a key, in key order.
std::string RowOrder(sqlite3* db) {
    try {
        SqliteStatement probe(db, "SELECT rowid FROM prefs LIMIT 0");
        return "rowid";
    } catch (const SqliteFailure&) {
        return "key";
    }
}

// Reads rows in `order` into `into`, each key's row replacing an earlier one unless `firstWins`.
// Throws SqliteFailure where a row cannot be read; what was read before it is kept.
void ReadRows(const fs::path& file, sqlite3* db, const std::string& order,
              MemoryPreferenceStore& into, bool firstWins) {
    const std::string sql = "SELECT key, kind, int_value, text_value FROM prefs ORDER BY " + order;
    SqliteStatement rows(db, sql.c_str());
    auto use = rows.Begin();
    std::set<std::string> seen;
    while (rows.Step()) {
        const std::string key = rows.ColumnText(0);
        if (firstWins && !seen.insert(key).second) continue;
        if (auto value = RowValue(file, key, rows, 1)) into.Set(key, std::move(*value));
    }
}
}  // namespace

std::optional<PreferenceValue> RowValue(const fs::path& file, const std::string& key,
                                        const SqliteStatement& row, int first) {
    const std::string kind = row.ColumnText(first);
    if (kind == "string") return row.ColumnText(first + 2);
    if (kind != "int") return std::nullopt;
    const int64_t stored = row.ColumnInt(first + 1);
    if (stored >= INT32_MIN && stored <= INT32_MAX) return static_cast<int32_t>(stored);
    Log::Warning("preference store \"" + file.string() + "\": \"" + key + "\" holds " +
                 std::to_string(stored) + ", beyond a 32-bit integer; it is read as 0");
    return int32_t{0};
}

namespace {
// Reads `open`, naming it `file` in messages.
StoredValues Read(const fs::path& open, const fs::path& file) {
    StoredValues out;
    Connection connection;
    const int code = sqlite3_open_v2(open.c_str(), &connection.db,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        out.problem = StoreFileProblem{ProblemKind(code), sqlite3_errstr(code)};
        return out;
    }
    sqlite3_busy_timeout(connection.db, 1000);
    try {
        const std::string order = RowOrder(connection.db);
        try {
            ReadRows(file, connection.db, order, out.values, false);
        } catch (const SqliteFailure& failure) {
            out.problem = StoreFileProblem{ProblemKind(failure.Code()), failure.what()};
            // The newest row of each key lies nearest the far end.
            MemoryPreferenceStore fromTheEnd;
            try {
                ReadRows(file, connection.db, order + " DESC", fromTheEnd, true);
            } catch (const SqliteFailure&) {
            }
            for (const auto& [key, value] : fromTheEnd.Values()) out.values.Set(key, value);
        }
    } catch (const SqliteFailure& failure) {
        out.problem = StoreFileProblem{ProblemKind(failure.Code()), failure.what()};
    }
    return out;
}

// A folder of this account's alone, removed with what is in it.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder() {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "slipway-XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateTemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;  // deleted on purpose
    PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;  // on purpose
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};
}  // namespace

StoredValues ReadStoredValues(const fs::path& file) { return Read(file, file); }

StoredValues ReadStoredValuesAside(const fs::path& file) {
    PrivateTemporaryFolder folder;
    if (folder.Path().empty()) return ReadStoredValues(file);
    const fs::path copy = folder.Path() / "prefs";
    std::error_code error;
    fs::copy_file(file, copy, error);
    fs::path log = file;
    log += "-wal";
    fs::path logCopy = copy;
    logCopy += "-wal";
    // Saves not yet moved from the log into the file are in the log.
    if (!error && fs::is_regular_file(fs::symlink_status(log))) fs::copy_file(log, logCopy, error);
    if (error) {
        StoredValues out;
        out.problem = StoreFileProblem{StoreFileProblem::Kind::Unusable,
                                       "cannot copy it to read it: " + error.message()};
        return out;
    }
    return Read(copy, file);
}

}  // namespace engine
