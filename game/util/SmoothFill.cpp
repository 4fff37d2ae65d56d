// SmoothFill.cpp: one smooth step per frame from the current fill toward the target.
#include "game/util/SmoothFill.h"

#include "engine/core/Engine.h"

namespace slipway {

float SmoothFill::GetValue() {
    if (!_slider) OnStart();
    return _slider->fillAmount;
}

void SmoothFill::OnFrame() {
    _slider->fillAmount = Step(_slider->fillAmount, engine().deltaTime());
}

}  // namespace slipway
