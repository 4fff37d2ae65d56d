// RandomManager.cpp: every draw goes through the engine's shared generator.
#include "game/util/RandomManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace slipway {

bool RandomManager::GetRandomBool() { return engine::Random::Range(0, 2) == 0; }

bool RandomManager::GetRandomByChance(float chance) {
    return engine::Random::Range(0.0f, 1.0f) < chance;
}

int32_t RandomManager::Range(int32_t min, int32_t max) {
    // Drawn in [min, max + 1) without adding one: the largest `max` has no number above it.
    return engine::Random::Between(min, max);
}

float RandomManager::Range(float min, float max) { return engine::Random::Range(min, max + 1); }

char RandomManager::RandomChar() {
    return ASSIGNED_RANDOM_CHARS[engine::Random::Range(
        0, static_cast<int32_t>(ASSIGNED_RANDOM_CHARS.size()))];
}

std::string RandomManager::RandomString(int32_t length) {
    if (length < 0)
        throw engine::ArgumentError("RandomString: the length must not be negative, not " +
                                    std::to_string(length));
    std::string text;
    while (static_cast<int32_t>(text.size()) < length) text += RandomChar();
    return text;
}

}  // namespace slipway
