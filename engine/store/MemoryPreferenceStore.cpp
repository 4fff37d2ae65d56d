// MemoryPreferenceStore.cpp: preferences held in a hash map.
#include "engine/store/MemoryPreferenceStore.h"

namespace engine {

// Keeps preferences in a map from key to typed value. Both setters go through Set, which replaces
// whatever the key held, even of the other type; both getters read through Find.
void MemoryPreferenceStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }

int32_t MemoryPreferenceStore::GetInt(const std::string& key) const {
    const PreferenceValue* value = Find(key);
    // get_if gives null for a string value, so a wrong type reads as 0, just like a missing key.
    const int32_t* number = value ? std::get_if<int32_t>(value) : nullptr;
    return number ? *number : 0;
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

std::string MemoryPreferenceStore::GetString(const std::string& key) const {
    const PreferenceValue* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

void MemoryPreferenceStore::Set(const std::string& key, PreferenceValue value) {
    values_.insert_or_assign(key, std::move(value));
}

// The pointer leads into the map, so use it before the entry is changed or cleared.
const PreferenceValue* MemoryPreferenceStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
