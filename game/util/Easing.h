// Easing.h: a value that eases toward its target a little every frame, by a smooth step.
#pragma once

namespace slipway {

/// t clamped to [0, 1], u = 3t^2 - 2t^3; to * u + from * (1 - u).
float SmoothStep(float from, float to, float t);

/// The designer's side of an eased value: how fast it moves and where to. Each frame covers the
/// smooth step's share of what is left, so the value never overshoots; at speed 0 it stays.
struct Easing {
    float animationSpeed = 0;
    float targetValue = 0;

    void SetValue(float value) { targetValue = value; }
    /// Where `current` is after a frame of `seconds`.
    float Step(float current, float seconds) const {
        return SmoothStep(current, targetValue, animationSpeed * seconds);
    }
};

}  // namespace slipway
