// Random.h: the engine's random sources: one shared uniform generator and clock-seeded ones.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

/// The shared generator serves `Range`; `NewClockSeeded` makes a fresh generator seeded from the
/// clock. Tests make both repeatable: `InitState` seeds the shared one, `SeedClockSources` makes
/// every later clock-seeded generator start from a fixed seed (and `std::nullopt` undoes that).
/// Both are kept per engine (the engine context): the current engine's generator and seed.
class Random {
public:
    Random() = delete;  // deleted on purpose: static operations only

    using Generator = std::mt19937;

    /// A uniform integer in [min, max); `max` at or below `min` gives `min`.
    static int32_t Range(int32_t min, int32_t max);
    /// A uniform integer in [min, max], both included, for any two (INT32_MAX too); `max`
    /// below `min` gives `min`.
    static int32_t Between(int32_t min, int32_t max);
    /// A uniform float in [min, max], both bounds included.
    static float Range(float min, float max);
    /// Seeds the shared generator.
    static void InitState(uint32_t seed);

    /// A new generator seeded from the clock (or from the test seed).
    static Generator NewClockSeeded();
    static void SeedClockSources(std::optional<uint32_t> seed);

    /// A uniform integer in [0, count) from `generator`; `count` must be positive.
    static int32_t Below(Generator& generator, int32_t count);
};

}  // namespace engine
