// SmoothFill.h: a fill bar eases toward its target a little every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/util/Easing.h"

namespace slipway {

/// Eases the fill amount of the image on its object (`animationSpeed`, `targetValue` and
/// `SetValue` come from `Easing`).
class SmoothFill : public engine::Component, public Easing {
public:
    engine::Ref<engine::Image> _slider;  ///< the image, found in the start handler

    /// The current fill amount.
    float GetValue();

    void OnStart() override { _slider = GetComponent<engine::Image>(); }
    void OnFrame() override;
};

}  // namespace slipway
