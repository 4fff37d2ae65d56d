// Easing.cpp: the smooth step that eased values move by.
#include "game/util/Easing.h"

#include <algorithm>

namespace slipway {

float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 3 * t * t - 2 * t * t * t;
    return to * u + from * (1 - u);
}

}  // namespace slipway
