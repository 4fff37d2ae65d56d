// SmoothSlider.cpp: one smooth step per frame from the slider's value toward the target.
#include "game/util/SmoothSlider.h"

#include "engine/core/Engine.h"

namespace slipway {

void SmoothSlider::OnFrame() { _slider->SetValue(Step(_slider->value(), engine().deltaTime())); }

}  // namespace slipway
