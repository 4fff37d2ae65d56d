// FramePainter.cpp: the frame's draw list placed in the target, then drawn by damage.
#include "engine/ui/FramePainter.h"

#include "engine/render/Letterbox.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Screen.h"
#include "engine/ui/FrameDrawList.h"

namespace engine {

namespace {
Letterbox BoxFor(PixelView target) {
    const Vec2 logical{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return Letterbox::Fit({static_cast<float>(target.width), static_cast<float>(target.height)},
                          logical);
}
}  // namespace

// The box is worked out anew for each paint, so a change in the target's size or the logical
// screen takes effect at once.
std::vector<PixelRect> FramePainter::Paint(const Engine& engine, PixelView target) {
    const Letterbox box = BoxFor(target);
    return renderer_.Draw(box.Place(BuildFrameDrawList(engine)), target, box.pixels(), texts_);
}

// Uses the same box and text cache as Paint, so the texts are prepared at the scale Paint will ask
// for. That holds only while the target size and the logical screen stay the same between the two
// calls.
void FramePainter::LayOutTexts(const Engine& engine, PixelView target) {
    const Letterbox box = BoxFor(target);
    DrawList list = box.Place(BuildFrameDrawList(engine));
    Rasterizer(target, texts_, box.pixels()).PrepareTexts(list.ops);
}

}  // namespace engine
