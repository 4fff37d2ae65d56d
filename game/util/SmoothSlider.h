// SmoothSlider.h: a slider eases toward its target a little every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace slipway {

/// Eases the value of the slider on its object.
class SmoothSlider : public engine::Component {
public:
    float animationSpeed = 0;
    engine::Ref<engine::Slider> _slider;  ///< the slider, found in the start handler
    float targetValue = 0;

    void SetValue(float value) { targetValue = value; }

    void OnStart() override { _slider = GetComponent<engine::Slider>(); }
    void OnFrame() override;
};

}  // namespace slipway
