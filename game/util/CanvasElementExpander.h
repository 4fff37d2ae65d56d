// CanvasElementExpander.h: keeps one interface rectangle covering or filling the canvas at a
// fixed aspect ratio, optionally a little smaller on narrow screens.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace slipway {

enum class CanvasElementExpanderMode : int32_t { Cover = 0, Expand = 1 };

class CanvasElementExpander : public engine::Component {
public:
    /// The canvas's rectangle: the object named "Canvas", found in the start handler unless set.
    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Ref<engine::RectTransform> rectTransform;  ///< found in the start handler
    float widthHeightRatio = 0;                        ///< own width / height at start
    engine::Resolution previousResolution;
    CanvasElementExpanderMode mode = CanvasElementExpanderMode::Cover;
    bool MultiplierExpanderEnabled = false;  ///< multiplier 0.8 on narrow screens, else 1
    float multiplier = 1;
    float ratioLine = 1.64f;

    void Recalculate();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace slipway
