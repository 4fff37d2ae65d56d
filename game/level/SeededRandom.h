// SeededRandom.h: a small random generator of the game's own, so that a seed gives the same
// numbers on every machine and in every build (the standard distributions may differ by library).
#pragma once

#include <cstdint>

namespace slipway {

/// SplitMix64: a 64-bit counter passed through a fixed mixing function. Integer arithmetic only.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}

    /// The next 64 random bits.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// A number in [0, bound) for bound > 0 (the bias of the modulo is below 2^-40 for the small
    /// bounds used here).
    uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(Next() % bound); }

private:
    uint64_t state_;
};

}  // namespace slipway
