// SqlitePreferenceStore.cpp: preferences in one SQLite table; the run's values held in memory
// while the file cannot take them, and a damaged file replaced whenever it is found.
#include "engine/store/SqlitePreferenceStore.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PrivateFiles.h"
#include "engine/store/DamagedFile.h"
#include "engine/store/SqliteHeldValues.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/SqliteStoreFile.h"
#include "engine/store/SqliteStoredValues.h"

namespace engine {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Another game may hold the write lock briefly: a set waits this long for it.
constexpr std::chrono::milliseconds kLockWait = 1000ms;
// While the values are held in memory each set tries the file again, without waiting: a lock
// that another program keeps must not cost the player a pause at every touch.
constexpr std::chrono::milliseconds kNoWait = 0ms;

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// One set (or, with no key, the deletion of every key), kept until its transaction ends so that
// it can be held in memory or written again when the file fails the transaction.
struct Change {
    std::optional<std::string> key;
    PreferenceValue value;
    MergeRule merge = nullptr;
};

void ApplyTo(MemoryPreferenceStore& values, const Change& change) {
    if (change.key)
        values.Set(*change.key, change.value);
    else
        values.DeleteAll();
}

bool IsDamage(int code) { return ProblemKind(code) == StoreFileProblem::Kind::Damaged; }

std::string Failed(const char* operation, const std::string& key, const SqliteFailure& failure) {
    std::string what = operation;
    if (!key.empty()) what += "(\"" + key + "\")";
    return what + " failed: " + failure.what();
}

// SQLite follows links: one in the store's place, or in a companion's, would have it write
// outside the data folder, to a file that other accounts may read.
std::optional<fs::path> LinkInPlace(const fs::path& file) {
    if (IsSymbolicLink(file)) return file;
    for (const char* suffix : kStoreCompanions) {
        fs::path companion = file;
        companion += suffix;
        if (IsSymbolicLink(companion)) return companion;
    }
    return std::nullopt;
}

std::unique_ptr<PreferenceStore> InMemory(const fs::path& file, const std::string& why) {
    Log::Error("cannot keep preferences in " + Quoted(file) + " (" + why +
               "); using a memory store, so nothing set in this run will be kept");
    return std::make_unique<MemoryPreferenceStore>();
}

std::string Count(size_t n) { return std::to_string(n) + (n == 1 ? " value" : " values"); }

// What was read from a damaged file, for the line that reports it.
std::string WhatWasRead(const StoredValues& stored) {
    const size_t n = stored.values.Values().size();
    if (!stored.problem) return n ? " with its " + Count(n) : "";
    if (!n) return "; nothing could be read from it (" + stored.problem->what + ")";
    return " with the " + Count(n) + " that could be read from it (then: " + stored.problem->what +
           ")";
}
}  // namespace

// Exactly one of `file` and `held` is set: the run's values are the file's, or memory's.
class SqlitePreferenceStore::State {
public:
    explicit State(fs::path path) : path(std::move(path)) {}

    fs::path path;
    std::unique_ptr<SqliteStoreFile> file;
    std::optional<HeldValues> held;
    std::vector<Change> transaction;  // the sets of the transaction open on `file`
    int depth = 0;                    // of nested Atomically calls

    std::optional<PreferenceValue> Find(const char* operation, const std::string& key) {
        for (bool recovered = false;; recovered = true) {
            if (held) {
                const PreferenceValue* value = held->Values().Find(key);
                return value ? std::optional<PreferenceValue>(*value) : std::nullopt;
            }
            try {
                return file->Get(key);
            } catch (const SqliteFailure& failure) {
                if (!IsDamage(failure.Code()) || recovered)
                    throw InvalidOperationError("preference store " + Quoted(path) + ": " +
                                                Failed(operation, key, failure));
                Recover(Failed(operation, key, failure));
            }
        }
    }

    void Apply(const char* operation, const Change& change) {
        if (held && depth == 0) TryFile(kNoWait);
        for (bool recovered = false; !held; recovered = true) {
            try {
                if (change.key)
                    file->Put(*change.key, change.value);
                else
                    file->Clear();
                if (depth > 0) transaction.push_back(change);
                return;
            } catch (const SqliteFailure& failure) {
                const std::string why = Failed(operation, change.key.value_or(""), failure);
                if (IsDamage(failure.Code()) && !recovered)
                    Recover(why);
                else
                    Hold(why);
            }
        }
        Keep(change);
    }

    void Atomically(const std::function<void()>& body) {
        if (depth > 0) return body();
        if (held) TryFile(kNoWait);
        if (!held) Begin();
        ++depth;
        try {
            body();
        } catch (...) {
            --depth;
            if (file) file->Rollback();
            transaction.clear();
            throw;
        }
        --depth;
        // The file failed during the body: what it set is held with the rest.
        if (!file || !file->InTransaction()) return transaction.clear();
        try {
            file->Commit();
            transaction.clear();
        } catch (const SqliteFailure& failure) {
            if (IsDamage(failure.Code()))
                Recover(Failed("saving", "", failure));
            else
                Hold(Failed("saving", "", failure));
        }
    }

    // Hands the held changes to the file when it can take them; true when it did.
    bool TryFile(std::chrono::milliseconds wait) {
        if (!held) return true;
        std::error_code error;
        if (LinkInPlace(path)) return false;  // said when the store was opened
        CreatePrivateFile(path, error);       // made 0600 when it was removed meanwhile
        if (error) return false;
        SqliteStoreFile::Opening opening = SqliteStoreFile::Open(path, wait);
        if (!opening.file) {
            if (opening.problem->kind == StoreFileProblem::Kind::Damaged)
                Recover(opening.problem->what);
            return !held;
        }
        try {
            opening.file->Begin();
            held->WriteInto(*opening.file);
            opening.file->Commit();
        } catch (const SqliteFailure& failure) {
            opening.file->Rollback();
            if (!IsDamage(failure.Code())) return false;
            opening.file.reset();
            Recover(Failed("saving", "", failure));
            return !held;
        }
        opening.file->SetWait(kLockWait);
        Log::Warning("preference store " + Quoted(path) +
                     " can be written again: the run's values held in memory are saved");
        file = std::move(opening.file);
        held.reset();
        return true;
    }

    // The file cannot take a set now (a lock kept, a full disk), at the start or in use: the run
    // goes on with a copy of its values, and the sets of the open transaction, in memory.
    void Hold(const std::string& why) {
        if (file) file->Rollback();
        file.reset();
        // SQLite cannot read it in place when it cannot make its shared memory (a full disk). A
        // file that turns out damaged is held as far as it reads: the next try at the file
        // finds the damage and recovers from it.
        StoredValues stored = ReadStoredValues(path);
        if (stored.problem) stored = ReadStoredValuesAside(path);
        held.emplace(std::move(stored.values), false);
        for (const Change& change : transaction) Keep(change);
        transaction.clear();
        Log::Error("preference store " + Quoted(path) + ": " + why +
                   "; the run goes on with its values in memory and saves them to the file once "
                   "it can take them" +
                   (stored.problem
                        ? " (not all of them could be read: " + stored.problem->what + ")"
                        : ""));
    }

    // A file found damaged, at the start or in use: moved aside, and a fresh one made with the
    // run's values (read from the damaged file as far as it can be, when none are held).
    void Recover(const std::string& why) {
        if (file) file->Rollback();
        file.reset();
        MemoryPreferenceStore values;
        std::string read;
        if (held) {
            values = held->Values();
        } else {
            StoredValues stored = ReadStoredValues(path);
            read = WhatWasRead(stored);
            values = std::move(stored.values);
        }
        for (const Change& change : transaction) ApplyTo(values, change);
        transaction.clear();
        held.reset();
        fs::path aside;
        try {
            aside = MoveDamagedAside(path);
        } catch (const fs::filesystem_error& failure) {
            held.emplace(std::move(values), true);
            Log::Error("preference file " + Quoted(path) + " is damaged (" + why +
                       "); moving it aside failed: " + failure.what() +
                       "; the run goes on with its values in memory");
            return;
        }
        Log::Error("preference file " + Quoted(path) + " is damaged (" + why + "); moved it to " +
                   Quoted(aside) + " and started a fresh store" + read);
        StartFresh(std::move(values));
    }

private:
    void Keep(const Change& change) {
        if (change.key)
            held->Set(*change.key, change.value, change.merge);
        else
            held->Clear();
    }

    // Opens a write transaction on the file, or holds the values when it cannot.
    void Begin() {
        for (bool recovered = false; !held; recovered = true) {
            try {
                return file->Begin();
            } catch (const SqliteFailure& failure) {
                if (IsDamage(failure.Code()) && !recovered)
                    Recover(Failed("saving", "", failure));
                else
                    Hold(Failed("saving", "", failure));
            }
        }
    }

    void StartFresh(MemoryPreferenceStore values) {
        std::error_code error;
        CreatePrivateFile(path, error);  // 0600 before SQLite makes it
        std::string why = PrivateFileProblem(error);
        if (!error) {
            SqliteStoreFile::Opening opening = SqliteStoreFile::Open(path, kLockWait);
            if (!opening.file)
                why = opening.problem->what;
            else if (Fill(*opening.file, values, why))
                return void(file = std::move(opening.file));
        }
        held.emplace(std::move(values), true);
        Log::Error("preference store " + Quoted(path) + ": no fresh store can be made (" + why +
                   "); the run goes on with its values in memory and saves them to the file once "
                   "it can take them");
    }

    // Writes `values` into a fresh file; false, with the reason, when it fails.
    bool Fill(SqliteStoreFile& fresh, const MemoryPreferenceStore& values, std::string& why) {
        try {
            fresh.Begin();
            for (const auto& [key, value] : values.Values()) fresh.Put(key, value);
            fresh.Commit();
            if (depth > 0) fresh.Begin();  // the rest of the body stays atomic
            return true;
        } catch (const SqliteFailure& failure) {
            fresh.Rollback();
            why = failure.what();
            return false;
        }
    }
};

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::CopyIntoMemory(const fs::path& file) {
    std::error_code error;
    const bool link = IsSymbolicLink(file);
    // No file, or one made but never written: nothing was stored.
    if (!link && (!fs::exists(file, error) || fs::file_size(file, error) == 0 || error))
        return std::make_unique<MemoryPreferenceStore>();
    std::string why;
    if (link) {
        why = "it is a symbolic link, and the game reads its store only as a plain file";
    } else if (auto problem = CheckFileHeader(file)) {
        why = problem->what;
    } else {
        StoredValues stored = ReadStoredValuesAside(file);
        if (!stored.problem)
            return std::make_unique<MemoryPreferenceStore>(std::move(stored.values));
        why = stored.problem->what;
    }
    Log::Error("cannot read the preferences stored in " + Quoted(file) + " (" + why +
               "); this run starts without them");
    return std::make_unique<MemoryPreferenceStore>();
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<State> state)
    : state_(std::move(state)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    try {
        Flush();
        if (state_->held && state_->held->Changed())
            Log::Error("preference store " + Quoted(state_->path) + ": what this run changed (" +
                       state_->held->Changes() + ") could not be saved and is lost");
    } catch (...) {  // NOLINT(bugprone-empty-catch): nothing may leave a destructor
    }
}

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    std::error_code error;
    if (!file.parent_path().empty()) CreatePrivateFolder(file.parent_path(), error);
    if (error) return InMemory(file, "cannot create its folder: " + error.message());
    if (auto link = LinkInPlace(file))
        return InMemory(file, Quoted(*link) +
                                  " is a symbolic link: the game keeps its store only as plain "
                                  "files of its data folder, and leaves the link alone");
    // SQLite gives its journal files the mode of the database file.
    CreatePrivateFile(file, error);
    if (error) return InMemory(file, "cannot create it: " + PrivateFileProblem(error));

    auto state = std::make_unique<State>(file);
    SqliteStoreFile::Opening opening = SqliteStoreFile::Open(file, kLockWait);
    if (opening.file) {
        state->file = std::move(opening.file);
    } else {
        const StoreFileProblem& problem = *opening.problem;
        switch (problem.kind) {
            case StoreFileProblem::Kind::Damaged: state->Recover(problem.what); break;
            // Locked, full, or not to be opened now (a folder in a companion's place): the run
            // starts with what it holds, and the file is tried again at every set.
            case StoreFileProblem::Kind::Busy:
            case StoreFileProblem::Kind::Full:
            case StoreFileProblem::Kind::Unusable:
                state->Hold("cannot be written now (" + problem.what + ")");
                break;
            case StoreFileProblem::Kind::ReadOnly: {
                // A read-only file (its mode, or a newer format that SQLite only reads): the run
                // goes on with its values and knows that nothing will be kept.
                StoredValues stored = ReadStoredValues(file);
                Log::Error("preference file " + Quoted(file) +
                           " is read-only: what this run sets is kept in memory and will not "
                           "be saved");
                return std::make_unique<MemoryPreferenceStore>(std::move(stored.values));
            }
        }
    }
    return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(std::move(state)));
}

void SqlitePreferenceStore::SetInt(const std::string& key, int32_t value) {
    state_->Apply("SetInt", {key, value});
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    state_->Apply("SetString", {key, value});
}

void SqlitePreferenceStore::SetMerged(const std::string& key, const std::string& value,
                                      MergeRule merge) {
    state_->Apply("SetString", {key, value, merge});
}

void SqlitePreferenceStore::DeleteAll() { state_->Apply("DeleteAll", {}); }

int32_t SqlitePreferenceStore::GetInt(const std::string& key) const {
    const std::optional<PreferenceValue> value = state_->Find("GetInt", key);
    const int32_t* number = value ? std::get_if<int32_t>(&*value) : nullptr;
    return number ? *number : 0;
}

std::string SqlitePreferenceStore::GetString(const std::string& key) const {
    std::optional<PreferenceValue> value = state_->Find("GetString", key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string();
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    return state_->Find("HasKey", key).has_value();
}

bool SqlitePreferenceStore::Durable() const { return !state_->held; }

void SqlitePreferenceStore::Atomically(const std::function<void()>& body) {
    state_->Atomically(body);
}

void SqlitePreferenceStore::Flush() {
    // A second wait for the same changes (the end of `slipway play`, then the store's) is spared.
    if (!state_->held || !state_->held->WorthWaiting() || state_->depth > 0) return;
    if (!state_->TryFile(kLockWait) && state_->held) state_->held->WaitedInVain();
}

const fs::path& SqlitePreferenceStore::File() const { return state_->path; }

}  // namespace engine
