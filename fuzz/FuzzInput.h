// FuzzInput.h: what every fuzz target shares: the input as text, and the rule that only the
// game's own errors may leave a reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Errors.h"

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

}  // namespace slipway::fuzz
