// BetweenScenes.h: the one-based number of the level being played, kept for the whole run.
#pragma once

#include <cstdint>

namespace slipway {

class BetweenScenes {
public:
    BetweenScenes() = delete;  // deleted on purpose: a static holder
    static int32_t indexer() { return index; }
    static void indexer(int32_t value) { index = value; }
    static inline int32_t index = 0;
};

}  // namespace slipway
