// SqlitePreferenceStore.h: the preference store kept in an SQLite file, durable at every set,
// and never giving up the run's values when the file fails.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/store/PreferenceStore.h"

namespace engine {

/// Every set is committed on its own and synced before it returns. When the file cannot take a
/// set (another program holds its lock, the disk is full), the run goes on with all its values
/// in memory, the one that failed included, and hands its changes to the file at a later set
/// once it can take them. A file found damaged at any moment is moved aside and replaced by a
/// fresh one holding what could be read from it. No set throws; a read throws
/// InvalidOperationError only when the file fails it for another reason than damage.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    /// Opens or creates the store at `file`, creating its folder. A damaged file is moved to
    /// "<name>.damaged-<UTC time>" and replaced by a fresh store holding what could be read from
    /// it; a file that cannot be written now (another program keeps it locked, the disk is
    /// full, it cannot be opened) is read into memory and tried again at every set. When no file
    /// may be used at all (a link, a path whose folder cannot be made) the result is a memory
    /// store, and when the file is read-only a memory store that starts with its values. Each
    /// case is logged as an error; none throws.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    /// A memory store that starts with the values stored in `file`, which is only read: for a
    /// data folder that cannot be written. Empty when there is no file yet, and when the file
    /// cannot be read (logged as an error).
    static std::unique_ptr<PreferenceStore> CopyIntoMemory(const std::filesystem::path& file);

    /// Tries the file a last time (see Flush); a change it still cannot take is logged as lost.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;             // deleted on purpose
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;  // deleted on purpose

    void SetInt(const std::string& key, int32_t value) override;
    int32_t GetInt(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    /// False while the run's values are held in memory because the file could not take them.
    bool Durable() const override;
    /// One write transaction: another game's sets wait until it ends (up to the busy timeout).
    /// Rolled back when `body` throws. When the file fails during it, what `body` set so far
    /// and sets from then on is held in memory with the rest.
    void Atomically(const std::function<void()>& body) override;
    void SetMerged(const std::string& key, const std::string& value, MergeRule merge) override;
    /// Hands the held changes to the file, waiting for a lock as a set does.
    void Flush() override;

    const std::filesystem::path& File() const;

private:
    class State;
    explicit SqlitePreferenceStore(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;  // a read may recover a damaged file: not const with the store
};

}  // namespace engine
