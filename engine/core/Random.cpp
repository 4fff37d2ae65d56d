// Random.cpp: the shared generator and the clock-seeded ones, kept per engine.
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/EngineContext.h"
#include "engine/core/EngineValue.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

/// The shared generator of one engine (or of the process's root context).
struct SharedGenerator {
    std::optional<Random::Generator> generator;
};

/// The seed that clock-seeded generators start from, when a test fixed one.
struct ClockSeedTag {};
EngineValue<std::optional<uint32_t>, ClockSeedTag> clockSeed;

/// The current engine's generator. An engine that has not seeded its own starts from a copy of
/// the one of the context it was made in, so a seed chosen before the engine exists counts,
/// while the draws of one engine never move another's.
Random::Generator& Shared() {
    EngineContext& here = EngineContext::Current();
    SharedGenerator& own = here.Own<SharedGenerator>();
    if (!own.generator) {
        const SharedGenerator* parent =
            here.parent() ? here.parent()->Find<SharedGenerator>(
                                [](const SharedGenerator& s) { return s.generator.has_value(); })
                          : nullptr;
        own.generator = parent ? *parent->generator : Random::Generator(std::random_device{}());
    }
    return *own.generator;
}

}  // namespace

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    return static_cast<int32_t>(
        std::uniform_int_distribution<int64_t>(min, int64_t{max} - 1)(Shared()));
}

int32_t Random::Between(int32_t min, int32_t max) {
    if (max < min) return min;
    return static_cast<int32_t>(std::uniform_int_distribution<int64_t>(min, max)(Shared()));
}

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    // Both ends included: the distribution's open end is moved one step past `max`.
    const float top = std::nextafter(max, std::numeric_limits<float>::infinity());
    return std::min(std::uniform_real_distribution<float>(min, top)(Shared()), max);
}

void Random::InitState(uint32_t seed) {
    EngineContext::Current().Own<SharedGenerator>().generator = Generator(seed);
}

Random::Generator Random::NewClockSeeded() {
    if (const std::optional<uint32_t> seed = clockSeed) return Generator(*seed);
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return Generator(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

void Random::SeedClockSources(std::optional<uint32_t> seed) { clockSeed = seed; }

int32_t Random::Below(Generator& generator, int32_t count) {
    if (count <= 0)
        throw ArgumentError("Random::Below needs a positive count, not " + std::to_string(count));
    return std::uniform_int_distribution<int32_t>(0, count - 1)(generator);
}

}  // namespace engine
