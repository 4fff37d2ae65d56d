// SmoothFill.cpp: one smooth step per frame from the current value toward the target.
#include "game/util/SmoothFill.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace slipway {

float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 3 * t * t - 2 * t * t * t;
    return to * u + from * (1 - u);
}

float SmoothFill::GetValue() {
    if (!_slider) OnStart();
    return _slider->fillAmount;
}

void SmoothFill::OnFrame() {
    _slider->fillAmount =
        SmoothStep(_slider->fillAmount, targetValue, animationSpeed * engine().deltaTime());
}

}  // namespace slipway
