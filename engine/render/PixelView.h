// PixelView.h: pixels drawn in place (a texture's, or a window's own surface), and rectangles of
// them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of whole pixels: columns [x, x + w), rows [y, y + h), y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
    /// The overlap; empty when there is none.
    PixelRect Intersect(const PixelRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
        return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
    }
    /// The smallest rectangle holding both (an empty one adds nothing).
    PixelRect Union(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(right(), o.right()) - x0, std::max(bottom(), o.bottom()) - y0};
    }
    bool Touches(const PixelRect& o) const {
        return !empty() && !o.empty() && x <= o.right() && o.x <= right() && y <= o.bottom() &&
               o.y <= bottom();
    }
};

/// 0xAARRGGBB pixels that belong to someone else; rows are `stride` pixels apart.
struct PixelView {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    static PixelView Of(Texture& texture) {
        return {texture.pixels.data(), texture.width, texture.height, texture.width};
    }
    uint32_t* Row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * stride; }
    PixelRect bounds() const { return {0, 0, width, height}; }
};

}  // namespace engine
