// FramePainter.cpp: the frame's draw list placed in the target, then drawn by damage.
#include "engine/ui/FramePainter.h"

#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "engine/ui/FrameDrawList.h"

namespace engine {

std::vector<PixelRect> FramePainter::Paint(const Engine& engine, PixelView target) {
    const Vec2 logical{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Letterbox box = Letterbox::Fit(
        {static_cast<float>(target.width), static_cast<float>(target.height)}, logical);
    return renderer_.Draw(box.Place(BuildFrameDrawList(engine)), target, box.pixels(), texts_);
}

}  // namespace engine
