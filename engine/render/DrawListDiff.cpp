// DrawListDiff.cpp: the reach of each kind of op, comparing ops, merging rectangles.
#include "engine/render/DrawListDiff.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Pixels [x0, x1) x [y0, y1) grown by `margin`, rounded outwards.
PixelRect Around(float x0, float y0, float x1, float y1, int margin) {
    const int left = static_cast<int>(std::floor(x0)) - margin,
              top = static_cast<int>(std::floor(y0)) - margin;
    return {left, top, static_cast<int>(std::ceil(x1)) + margin - left,
            static_cast<int>(std::ceil(y1)) + margin - top};
}

}  // namespace

PixelRect OpBounds(const DrawOp& op) {
    if (op.color.a <= 0) return {};
    const float hw = std::abs(op.size.x) / 2, hh = std::abs(op.size.y) / 2;
    const float cx = op.centre.x, cy = op.centre.y;
    switch (op.kind) {
        case DrawOp::Kind::Shape: {
            // A turned shape may reach its half diagonal in any direction.
            const bool upright = std::fmod(op.rotation, 360.0f) == 0;
            const float rx = upright ? hw : std::sqrt(hw * hw + hh * hh), ry = upright ? hh : rx;
            return Around(cx - rx, cy - ry, cx + rx, cy + ry, 2);
        }
        case DrawOp::Kind::Picture: return Around(cx - hw, cy - hh, cx + hw, cy + hh, 1);
        case DrawOp::Kind::Text: {
            const TextBitmap* mask = op.textMask.get();
            if (op.text.empty() || !mask || mask->height == 0) return {};
            // As the rasterizer places it: each line aligned alone, one pixel of margin on the
            // left.
            const float left = cx - op.size.x / 2, top = cy - op.size.y / 2;
            const float y0 = std::round(top + (op.size.y - mask->height) * op.alignY);
            float x0 = 1e30f, x1 = -1e30f;
            for (int width : mask->lineWidths) {
                const float x = std::round(left + (op.size.x - width) * op.alignX) - 1;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + mask->width);
            }
            return Around(x0, y0, x1, y0 + mask->height, 1);
        }
    }
    return {};
}

bool SameDrawing(const DrawOp& a, unsigned textureVersion, const DrawOp& b) {
    if (a.kind != b.kind || !(a.centre == b.centre) || !(a.size == b.size) || !(a.color == b.color))
        return false;
    switch (a.kind) {
        case DrawOp::Kind::Shape:
            return a.shape == b.shape && a.rotation == b.rotation && a.fill == b.fill &&
                   a.outline == b.outline;
        case DrawOp::Kind::Picture:
            return a.texture == b.texture && a.fill == b.fill &&
                   (!b.texture || b.texture->version() == textureVersion);
        case DrawOp::Kind::Text:
            return a.text == b.text && a.fontPixels == b.fontPixels && a.bold == b.bold &&
                   a.wrap == b.wrap && a.alignX == b.alignX && a.alignY == b.alignY;
    }
    return false;
}

DrawnFrame DrawnFrame::Of(DrawList list) {
    DrawnFrame frame;
    frame.textureVersions.reserve(list.ops.size());
    for (const DrawOp& op : list.ops)
        frame.textureVersions.push_back(op.texture ? op.texture->version() : 0);
    frame.list = std::move(list);
    return frame;
}

std::vector<PixelRect> MergeRects(std::vector<PixelRect> rects, size_t most) {
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    // Each merge makes one rectangle of two, so this ends; the sets are a few dozen at most.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (rects[i].Touches(rects[j])) {
                    rects[i] = rects[i].Union(rects[j]);
                    rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
                    merged = true;
                }
    }
    if (rects.size() > most) {
        PixelRect all;
        for (const PixelRect& r : rects) all = all.Union(r);
        rects = {all};
    }
    return rects;
}

}  // namespace engine
