// CameraFollow.cpp: following the target at depth -10 and zooming the main camera in.
#include "game/gameplay/CameraFollow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace slipway {

engine::EngineInstance<CameraFollow> CameraFollow::Instance;

void CameraFollow::OnCreate() {
    Instance = self<CameraFollow>();
    SetEnabled(false);
}

void CameraFollow::AddCameraSpeed() {
    SetEnabled(true);
    zoomCameraOn = true;
}

void CameraFollow::OnStart() { transform().SetPosition(target->transform().position()); }

void CameraFollow::OnFrame() {
    const engine::Vec3 goal = target->transform().position();
    const engine::Vec3 here = transform().position();
    if (!(here == goal))
        transform().SetPosition(engine::Vec3::Lerp(here, {goal.x, goal.y, -10}, cameraSpeed));
    auto camera = engine::Camera::Main(engine());
    if (zoomCameraOn && camera->orthographicSize > minCameraSize)
        camera->orthographicSize -= engine().deltaTime() * cameraZoomSpeed;
}

void CameraShaker::OnFrame() {
    // Smooth steps toward 1.5 below and above, computed and left unused: the shaker moves nothing.
    const float y = transform().position().y;
    [[maybe_unused]] const float down = y + ((y - 1.5f) - y) * 0.1f;
    [[maybe_unused]] const float up = y + ((y + 1.5f) - y) * 0.1f;
}

}  // namespace slipway
