// SmoothSlider.cpp: one smooth step per frame from the slider's value toward the target.
#include "game/util/SmoothSlider.h"

#include "engine/core/Engine.h"
#include "game/util/SmoothFill.h"

namespace slipway {

void SmoothSlider::OnFrame() {
    _slider->SetValue(
        SmoothStep(_slider->value(), targetValue, animationSpeed * engine().deltaTime()));
}

}  // namespace slipway
