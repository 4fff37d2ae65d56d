// AdaptiveViewHandler.h: the camera's size and the canvas's width-or-height match follow the
// screen's shape: narrow screens scale the interface by width, wide ones by height.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace slipway {

class AdaptiveViewHandler : public engine::Component {
public:
    engine::Resolution previousResolution;  ///< the resolution last adapted to
    float ratioLine = 1.64f;                ///< width / height below this is a narrow screen
    float preferredCameraSizeMin = -1;      ///< used instead of 4 on wide screens when above 0
    float preferredCameraSizeMax = -1;      ///< used instead of 5 on narrow screens when above 0
    engine::Ref<engine::Camera> camera;     ///< the main camera when not set
    engine::Ref<engine::CanvasScaler> canvasScaler;  ///< the one on "Canvas" when not set
    bool Initialized = false;

    void Initialize();
    /// Adapts to `previousResolution`; without a camera it is a null-reference error.
    void Recalculate();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace slipway
