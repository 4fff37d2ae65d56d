// CanvasElementExpander.cpp: sizing the rectangle every frame, then watching the screen's size.
#include "game/util/CanvasElementExpander.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/util/ScreenShape.h"

namespace slipway {

// With the flag off, multiplier keeps whatever value was set on it. With it on, 1024 x 768 has a
// ratio of about 1.33, below 1.64, and gives 0.8; 1920 x 1080 has about 1.78 and gives 1.
void CanvasElementExpander::Recalculate() {
    if (MultiplierExpanderEnabled)
        multiplier = AspectRatio(previousResolution) < ratioLine ? 0.8f : 1.0f;
}

void CanvasElementExpander::OnCreate() {
    engine().SubscribeSceneLoaded(*this, [this](const engine::Scene&) { Recalculate(); });
    Recalculate();
}

void CanvasElementExpander::OnStart() {
    if (!canvasRectTransform) {
        auto canvas = engine().FindByName("Canvas");
        if (!canvas)
            throw engine::NullReferenceError("CanvasElementExpander: no object named \"Canvas\"");
        canvasRectTransform = canvas->GetComponent<engine::RectTransform>();
    }
    rectTransform = GetComponent<engine::RectTransform>();
    const engine::Vec2 own = rectTransform->size();
    // Taken once, before OnFrame first resizes the rectangle, so later sizes keep the shape it
    // started with. OnFrame divides by it, so neither side may be zero here.
    widthHeightRatio = own.x / own.y;
    previousResolution = engine::Screen::currentResolution();
    Recalculate();
}

void CanvasElementExpander::OnFrame() {
    const engine::Vec2 canvas = canvasRectTransform->size();
    const float ownWidth = rectTransform->size().x;
    const float q = widthHeightRatio;
    const bool byWidth =
        mode == CanvasElementExpanderMode::Cover ? canvas.x >= ownWidth : ownWidth >= canvas.x;
    // With q = 2 and a canvas of 1000 x 600, by width gives 1000 x 500 and by height 1200 x 600.
    const engine::Vec2 size =
        byWidth ? engine::Vec2{canvas.x, canvas.x / q} : engine::Vec2{canvas.y * q, canvas.y};
    rectTransform->SetSize(size * multiplier);

    // The size is already set by now, so a changed multiplier shows from the next frame.
    if (TakeNewPixelSize(*engine::Camera::Main(engine()), previousResolution)) {
        engine::Log::Info(std::to_string(previousResolution.width) + " x " +
                          std::to_string(previousResolution.height) + " @ 0Hz");
        Recalculate();
    }
}

}  // namespace slipway
