// CanvasExtension.h: the scene's main canvas.
#pragma once

#include "engine/core/Engine.h"

namespace slipway {

class CanvasExtension {
public:
    CanvasExtension() = delete;  // deleted on purpose: static operations only

    /// The first active object named "Canvas", or none.
    static engine::Ref<engine::SceneObject> GetMainCanvas(const engine::Engine& engine) {
        return engine.FindByName("Canvas");
    }
};

}  // namespace slipway
