// SingleInstance.h: the creation-handler rule of components that keep one static Instance.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/EngineInstance.h"

namespace slipway {

/// Call from the creation handler. While `instance` refers to another live component, the
/// newcomer destroys its own scene object and false comes back; otherwise it becomes `instance`.
/// A destroyed instance reads as absent, so the next scene's component takes over.
template <class T>
bool ClaimSingleInstance(engine::EngineInstance<T>& instance, T& component) {
    if (instance && instance.Get() != &component) {
        component.engine().Destroy(component.sceneObjectRef());
        return false;
    }
    instance = component.template self<T>();
    return true;
}

}  // namespace slipway
