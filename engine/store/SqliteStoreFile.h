// SqliteStoreFile.h: one checked preference file, open for reading and writing.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqliteSchema.h"

struct sqlite3;

namespace engine {

/// The connection to a file that passed every check, with its statements. Every call but
/// Rollback throws SqliteFailure.
class SqliteStoreFile {
public:
    struct Opening {
        std::unique_ptr<SqliteStoreFile> file;    // ready for use, or null
        std::optional<StoreFileProblem> problem;  // why it is not
    };
    /// Opens `path` and readies it (PrepareStoreFile). While another connection keeps it busy,
    /// the whole set-up is tried again until `wait` has passed: SQLite's own waiting does not
    /// cover the change of journal. Later statements wait up to `wait` for a lock too.
    static Opening Open(const std::filesystem::path& path, std::chrono::milliseconds wait);
    ~SqliteStoreFile();
    SqliteStoreFile(const SqliteStoreFile&) = delete;             // deleted on purpose
    SqliteStoreFile& operator=(const SqliteStoreFile&) = delete;  // deleted on purpose

    std::optional<PreferenceValue> Get(const std::string& key);
    void Put(const std::string& key, const PreferenceValue& value);
    void Clear();

    /// A write transaction: another game's sets wait until it ends.
    void Begin();
    void Commit();
    void Rollback() noexcept;
    bool InTransaction() const;
    /// How long a statement waits for another connection's lock.
    void SetWait(std::chrono::milliseconds wait);

private:
    struct Statements;
    SqliteStoreFile(std::filesystem::path path, sqlite3* db);

    std::filesystem::path path_;
    sqlite3* db_;
    std::unique_ptr<Statements> statements_;  // finalized before the connection closes
};

}  // namespace engine
