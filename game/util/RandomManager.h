// RandomManager.h: random flags, whole numbers, floats, characters and texts from the shared
// source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slipway {

class RandomManager {
public:
    RandomManager() = delete;  // deleted on purpose: static operations only

    /// The 26 capitals, then "0123456789" and "0" again: 37 places, "0" in two of them.
    static constexpr std::string_view ASSIGNED_RANDOM_CHARS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890";

    /// True and false each half of the time.
    static bool GetRandomBool();
    /// True when a uniform float in [0, 1] is below `chance`.
    static bool GetRandomByChance(float chance);
    /// A whole number from `min` to `max`, both included.
    static int32_t Range(int32_t min, int32_t max);
    /// A float from `min` to `max` + 1: one is added to `max` as in the whole-number form.
    static float Range(float min, float max);
    /// A character at a uniform place of ASSIGNED_RANDOM_CHARS.
    static char RandomChar();
    /// `length` characters from RandomChar; a negative length is an engine::ArgumentError.
    static std::string RandomString(int32_t length);
};

}  // namespace slipway
