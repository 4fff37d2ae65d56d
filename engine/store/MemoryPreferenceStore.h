// MemoryPreferenceStore.h: a preference store that lives only as long as the process.
#pragma once

#include <string>
#include <unordered_map>
#include <variant>

#include "engine/store/PreferenceStore.h"

namespace engine {

/// One stored value: a key holds an integer or a text.
using PreferenceValue = std::variant<int32_t, std::string>;

/// Used by tests, and by the game when no folder can hold a stored file or the file is
/// read-only; the stored file keeps a run's values in one while the file cannot take them.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    void SetInt(const std::string& key, int32_t value) override;
    int32_t GetInt(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    bool Durable() const override { return false; }

    void Set(const std::string& key, PreferenceValue value);
    /// The value of `key`; nullptr when it is missing.
    const PreferenceValue* Find(const std::string& key) const;
    const std::unordered_map<std::string, PreferenceValue>& Values() const { return values_; }

private:
    std::unordered_map<std::string, PreferenceValue> values_;
};

}  // namespace engine
