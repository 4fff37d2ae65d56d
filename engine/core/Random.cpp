// Random.cpp: the shared generator and the clock-seeded ones.
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"

namespace engine {
namespace {

Random::Generator& Shared() {
    static Random::Generator generator(std::random_device{}());
    return generator;
}

std::optional<uint32_t>& ClockSeed() {
    static std::optional<uint32_t> seed;
    return seed;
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

void Random::InitState(uint32_t seed) { Shared().seed(seed); }

Random::Generator Random::NewClockSeeded() {
    if (auto& seed = ClockSeed()) return Generator(*seed);
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return Generator(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

void Random::SeedClockSources(std::optional<uint32_t> seed) { ClockSeed() = seed; }

int32_t Random::Below(Generator& generator, int32_t count) {
    if (count <= 0)
        throw ArgumentError("Random::Below needs a positive count, not " + std::to_string(count));
    return std::uniform_int_distribution<int32_t>(0, count - 1)(generator);
}

}  // namespace engine
