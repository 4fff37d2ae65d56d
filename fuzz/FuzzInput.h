// FuzzInput.h: what every fuzz target shares: the input as text, and the rule that only the
// game's own errors may leave a reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"

namespace slipway::fuzz {

inline std::string AsText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Runs `read` on damaged input. A game error (EngineError) is the expected answer to damage;
/// anything else escapes and libFuzzer reports it, because the engine would not catch it as the
/// reader's error with the file named.
template <typename Read>
void ExpectOnlyGameErrors(Read&& read) {
    try {
        read();
    } catch (const engine::EngineError&) {
    }
}

/// The player's preferences for one input: a fresh store in memory holding `text` under `key`,
/// used by PlayerPrefs until the end of the input, with the readers' log lines kept quiet.
class StoredText {
public:
    StoredText(const std::string& key, const std::string& text) {
        engine::PlayerPrefs::Use(&store);
        store.SetString(key, text);
    }
    ~StoredText() { engine::PlayerPrefs::Use(nullptr); }
    StoredText(const StoredText&) = delete;  // deleted on purpose: it owns the store in use
    StoredText& operator=(const StoredText&) = delete;  // deleted on purpose

    engine::LogCapture quiet;
    engine::MemoryPreferenceStore store;
};

}  // namespace slipway::fuzz
