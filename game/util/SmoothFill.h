// SmoothFill.h: a fill bar eases toward its target a little every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace slipway {

/// t clamped to [0, 1], u = 3t^2 - 2t^3; to * u + from * (1 - u).
float SmoothStep(float from, float to, float t);

/// Eases the fill amount of the image on its object.
class SmoothFill : public engine::Component {
public:
    float animationSpeed = 0;
    engine::Ref<engine::Image> _slider;  ///< the image, found in the start handler
    float targetValue = 0;

    void SetValue(float value) { targetValue = value; }
    /// The current fill amount.
    float GetValue();

    void OnStart() override { _slider = GetComponent<engine::Image>(); }
    void OnFrame() override;
};

}  // namespace slipway
