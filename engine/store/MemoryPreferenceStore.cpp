// MemoryPreferenceStore.cpp: preferences held in a hash map.
#include "engine/store/MemoryPreferenceStore.h"

namespace engine {

void MemoryPreferenceStore::SetInt(const std::string& key, int32_t value) {
    values_.insert_or_assign(key, value);
}

int32_t MemoryPreferenceStore::GetInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int32_t* value = std::get_if<int32_t>(&it->second);
    return value ? *value : 0;
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_.insert_or_assign(key, value);
}

std::string MemoryPreferenceStore::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

}  // namespace engine
