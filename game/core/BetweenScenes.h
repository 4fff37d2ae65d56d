// BetweenScenes.h: the one-based number of the level being played, kept for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EngineValue.h"

namespace slipway {

class BetweenScenes {
public:
    BetweenScenes() = delete;  // deleted on purpose: a static holder
    static int32_t indexer() { return index; }
    static void indexer(int32_t value) { index = value; }
    /// One per engine (0 until set), so engines in one process keep their own level number.
    static inline engine::EngineValue<int32_t, BetweenScenes> index;
    /// Shown in play in place of the number when not empty: a level from a code has none.
    struct LabelTag;
    static inline engine::EngineValue<std::string, LabelTag> label;
};

}  // namespace slipway
