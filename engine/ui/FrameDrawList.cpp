// FrameDrawList.cpp: putting the world and the canvases together, and drawing them.
#include "engine/ui/FrameDrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/WorldDraws.h"
#include "engine/ui/CanvasDraws.h"

namespace engine {

// The order of `ops` is the drawing order. Canvases are appended after the world so that they
// cover it, and outside the camera test so that they show without a camera too.
DrawList BuildFrameDrawList(const Engine& engine) {
    DrawList list;
    if (auto camera = Camera::Main(engine)) {
        list.background = camera->backgroundColor;
        list.background.a = 1;
        AppendWorldDraws(engine, *camera, list.ops);
    }
    AppendCanvasDraws(engine, list.ops);
    return list;
}

void RenderFrame(const Engine& engine, Texture& target, TextCache& texts) {
    Rasterizer(target, texts).Draw(BuildFrameDrawList(engine));
}

}  // namespace engine
