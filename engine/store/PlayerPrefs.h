// PlayerPrefs.h: the static preference facade the game calls.
#pragma once

#include <cstdint>
#include <string>

#include "engine/store/PreferenceStore.h"

namespace engine {

/// Forwards to the store chosen with Use() for the current engine (see EngineContext.h), or
/// before it existed; the app sets the stored file, tests a memory store.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;  // deleted on purpose: static operations only

    /// Makes `store` the one the current engine's calls go to; the caller keeps it alive. nullptr
    /// clears it.
    static void Use(PreferenceStore* store);
    /// The store in use; NullReferenceError when none was set.
    static PreferenceStore& Store();

    static void SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
    static int32_t GetInt(const std::string& key) { return Store().GetInt(key); }
    static void SetString(const std::string& key, const std::string& value) {
        Store().SetString(key, value);
    }
    static std::string GetString(const std::string& key) { return Store().GetString(key); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Atomically(const std::function<void()>& body) { Store().Atomically(body); }
    static void SetMerged(const std::string& key, const std::string& value, MergeRule merge) {
        Store().SetMerged(key, value, merge);
    }
};

}  // namespace engine
