// ComponentExtension.h: destroying the object that carries a component.
#pragma once

#include "engine/core/Engine.h"

namespace slipway {

class ComponentExtension {
public:
    ComponentExtension() = delete;  // deleted on purpose: static operations only

    /// Destroys the object that carries `component` (at the end of the frame).
    static void DestroyMySelf(engine::Component& component) {
        component.engine().Destroy(component.sceneObjectRef());
    }
};

}  // namespace slipway
