// PreferenceStore.h: the persistent key-value store of 32-bit integers and strings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// How a text that another game may have changed meanwhile is combined with this run's:
/// gives the text to store from the `stored` one and `mine`. A plain function: a store may
/// keep it until its file can be written again.
using MergeRule = std::string (*)(const std::string& stored, const std::string& mine);

/// One flat namespace of exactly-compared keys; each key holds one value of one type, and
/// writing a key replaces its value whatever type it held.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    /// 0 when the key is missing or holds a string.
    virtual int32_t GetInt(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// "" when the key is missing or holds an integer.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;
    /// False when what is set lasts only as long as the process (nothing reaches a file).
    virtual bool Durable() const = 0;
    /// Runs `body`, whose gets and sets no other game on the same store can come between: a
    /// read, a merge and a write of it lose nothing that another game wrote meanwhile. A store
    /// that no other process shares just runs it.
    virtual void Atomically(const std::function<void()>& body) { body(); }
    /// SetString of a text that the caller has merged, inside Atomically, with the stored one.
    /// A store that can only write it later (its file was locked or full) merges it then with
    /// what is stored by then, by `merge`, so that another game's changes of meanwhile are kept.
    virtual void SetMerged(const std::string& key, const std::string& value, MergeRule merge) {
        (void)merge;
        SetString(key, value);
    }
    /// Writes what only memory holds to the file, when the file can take it again (waiting for
    /// a lock as a set does): for the end of a run. A store that writes each set at once has
    /// nothing to do.
    virtual void Flush() {}
};

}  // namespace engine
