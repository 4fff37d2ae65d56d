// AdaptiveViewHandler.cpp: choosing the camera size and the canvas match from the aspect ratio.
#include "game/util/AdaptiveViewHandler.h"

#include "engine/core/Engine.h"
#include "game/util/ScreenShape.h"

namespace slipway {

void AdaptiveViewHandler::Initialize() {
    if (Initialized) return;
    if (!camera) camera = engine::Camera::Main(engine());
    if (!canvasScaler)
        if (auto canvas = engine().FindByName("Canvas"))
            canvasScaler = canvas->GetComponent<engine::CanvasScaler>();
    Initialized = true;
}

void AdaptiveViewHandler::Recalculate() {
    Initialize();
    // Narrow below the line; a ratio that is not a number falls to the wide branch.
    float preferred;
    if (AspectRatio(previousResolution) < ratioLine) {
        camera->orthographicSize = 5;
        if (canvasScaler) canvasScaler->matchWidthOrHeight = 0;
        preferred = preferredCameraSizeMax;
    } else {
        camera->orthographicSize = 4;
        if (canvasScaler) canvasScaler->matchWidthOrHeight = 1;
        preferred = preferredCameraSizeMin;
    }
    if (preferred > 0) camera->orthographicSize = preferred;
}

void AdaptiveViewHandler::OnCreate() {
    engine().SubscribeSceneLoaded(*this, [this](const engine::Scene&) { Recalculate(); });
    Recalculate();
}

void AdaptiveViewHandler::OnStart() {
    previousResolution = engine::Screen::currentResolution();
    Recalculate();
}

void AdaptiveViewHandler::OnFrame() {
    if (TakeNewPixelSize(*camera, previousResolution)) Recalculate();
}

}  // namespace slipway
