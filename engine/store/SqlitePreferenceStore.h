// SqlitePreferenceStore.h: the preference store kept in an SQLite file, durable at every set.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/store/PreferenceStore.h"

struct sqlite3;

namespace engine {

class SqliteStatement;

/// Every set is committed on its own and synced before it returns. A failure after opening
/// (a disk error, a file damaged while in use) throws InvalidOperationError.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    /// Opens or creates the store at `file`, creating its folder. A damaged file is moved to
    /// "<name>.damaged-<UTC time>" and replaced by a fresh store; when no file can be used at
    /// all the result is a memory store, and when the file is read-only a memory store that
    /// starts with its values. Each case is logged as an error; none throws.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    /// A memory store that starts with the values stored in `file`, which is only read: for a
    /// data folder that cannot be written. Empty when there is no file yet, and when the file
    /// cannot be read (logged as an error).
    static std::unique_ptr<PreferenceStore> CopyIntoMemory(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;             // deleted on purpose
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;  // deleted on purpose

    void SetInt(const std::string& key, int32_t value) override;
    int32_t GetInt(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    /// False once a write has failed: what is set from then on may not reach the file.
    bool Durable() const override { return !writeFailed_; }
    /// One write transaction: another game's sets wait until it ends (up to the busy timeout).
    /// Rolled back when `body` throws.
    void Atomically(const std::function<void()>& body) override;

    const std::filesystem::path& File() const { return file_; }

private:
    struct Connection;
    struct Statements;
    SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<Connection> connection);
    // Runs a write; a failure marks the store as no longer durable, then travels on.
    void Write(const char* operation, const std::string& key, const std::function<void()>& body);

    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Statements> statements_;  // after connection_: finalized before it closes
    bool writeFailed_ = false;
};

}  // namespace engine
