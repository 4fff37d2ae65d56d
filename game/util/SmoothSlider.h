// SmoothSlider.h: a slider eases toward its target a little every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "game/util/Easing.h"

namespace slipway {

/// Eases the value of the slider on its object (`animationSpeed`, `targetValue` and `SetValue`
/// come from `Easing`).
class SmoothSlider : public engine::Component, public Easing {
public:
    engine::Ref<engine::Slider> _slider;  ///< the slider, found in the start handler

    void OnStart() override { _slider = GetComponent<engine::Slider>(); }
    void OnFrame() override;
};

}  // namespace slipway
