// PreferenceStore.h: the persistent key-value store of 32-bit integers and strings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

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
};

}  // namespace engine
