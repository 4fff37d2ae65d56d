// Letterbox.cpp: the scaling and centring of the logical screen in the window.
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Fits the logical screen into a window with one scale for both axes, then carries points and
// drawings across. Fit computes the box that the other methods read: WindowToScreen undoes its
// offset and scale and flips y, while Place applies them to a draw list. A window or logical side
// of zero or less leaves the box at its defaults, with scale 1.
Letterbox Letterbox::Fit(Vec2 window, Vec2 logical) {
    Letterbox box;
    if (window.x <= 0 || window.y <= 0 || logical.x <= 0 || logical.y <= 0) return box;
    box.scale = std::min(window.x / logical.x, window.y / logical.y);
    const float w = logical.x * box.scale, h = logical.y * box.scale;
    // Flooring the offset starts the viewport on a whole pixel, so pixels() loses nothing when it
    // casts x and y.
    box.viewport = {std::floor((window.x - w) / 2), std::floor((window.y - h) / 2), w, h};
    return box;
}

Vec2 Letterbox::WindowToScreen(Vec2 window, Vec2 logical) const {
    if (scale <= 0) return {0, 0};
    const float x = std::clamp((window.x - viewport.x) / scale, 0.0f, logical.x);
    const float yDown = std::clamp((window.y - viewport.y) / scale, 0.0f, logical.y);
    return {x, logical.y - yDown};
}

PixelRect Letterbox::pixels() const {
    const int x = static_cast<int>(viewport.x), y = static_cast<int>(viewport.y);
    return {x, y, static_cast<int>(std::lround(viewport.w)),
            static_cast<int>(std::lround(viewport.h))};
}

DrawList Letterbox::Place(DrawList list) const {
    if (scale == 1 && viewport.x == 0 && viewport.y == 0) return list;
    for (DrawOp& op : list.ops) {
        op.centre = Vec2{viewport.x, viewport.y} + op.centre * scale;
        op.size = op.size * scale;
        if (op.kind == DrawOp::Kind::Text) {
            op.fontPixels = static_cast<int>(std::lround(op.fontPixels * scale));
            op.textMask = nullptr;  // laid out again at the new size
        }
    }
    return list;
}

Vec2 InitialWindowSize(Vec2 logical, Vec2 display, float heightShare) {
    float scale = 1;
    // A display side of zero or less sets no limit. Logical 400 x 800 on a 1000 x 500 display with
    // share 0.8 gives scale 0.5.
    if (display.y > 0) scale = std::min(scale, display.y * heightShare / logical.y);
    if (display.x > 0) scale = std::min(scale, display.x / logical.x);
    return {std::round(logical.x * scale), std::round(logical.y * scale)};
}

}  // namespace engine
