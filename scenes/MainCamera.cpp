// MainCamera.cpp: one place for the main camera's set-up.
#include "scenes/MainCamera.h"

#include "scenes/Look.h"

namespace slipway {

engine::Ref<engine::Camera> MakeMainCamera(engine::Engine& engine) {
    engine::Ref<engine::SceneObject> object = engine.CreateObject("Main Camera");
    object->tag = "MainCamera";
    object->transform().SetLocalPosition({0, 0, -10});
    auto camera = object->AddComponent<engine::Camera>();
    camera->backgroundColor = look::kBackground;
    return camera;
}

}  // namespace slipway
