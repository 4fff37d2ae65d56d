// CameraFollow.h: a follow-and-zoom camera, switched off until AddCameraSpeed is called.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace slipway {

class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;  // what the camera follows
    float cameraSpeed = 0.1f;                 // fraction of the distance covered per frame
    float minCameraSize = 3;
    bool zoomCameraOn = false;
    float cameraZoomSpeed = 1;  // size units per second while zooming
    /// The last CameraFollow created.
    static engine::EngineInstance<CameraFollow> Instance;

    void OnCreate() override;
    /// Switches the follow on and starts zooming in.
    void AddCameraSpeed();
    void OnStart() override;
    void OnFrame() override;
};

/// A camera component that changes nothing: the bumps of the game are animation clips.
class CameraShaker : public engine::Component {
public:
    void OnFrame() override;
};

}  // namespace slipway
