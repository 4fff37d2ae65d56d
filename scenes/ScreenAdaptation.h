// ScreenAdaptation.h: a canvas and its camera that follow the window's shape.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "game/util/AdaptiveViewHandler.h"

namespace slipway {

/// Narrow windows scale the canvas by width, wide ones by height. For the menus and the splash,
/// not the board, whose camera the play loop sizes itself. The handler sits on the camera's
/// object, so it goes with the scene even when the canvas outlives it.
inline void AdaptTo(engine::SceneObject& canvas, const engine::Ref<engine::Camera>& camera) {
    auto view = camera->sceneObject().AddComponent<AdaptiveViewHandler>();
    view->camera = camera;
    view->canvasScaler = canvas.GetComponent<engine::CanvasScaler>();
}

}  // namespace slipway
