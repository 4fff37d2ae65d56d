// MainCamera.h: the camera every scene draws through, on the game's background colour.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace slipway {

/// "Main Camera", tagged MainCamera, ten units in front of the scene.
engine::Ref<engine::Camera> MakeMainCamera(engine::Engine& engine);

}  // namespace slipway
