// DrawOp.h: one thing to draw in a frame, in screen pixels, ready for a rasterizer.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/TextBitmap.h"
#include "engine/render/Texture.h"

namespace engine {

/// The whole pixel that a text's edge is placed on: the nearest one, halves up. A list moved by
/// whole pixels then moves each of its texts by as many on either side of the screen's left
/// and top edges (rounding halves away from zero would put one a pixel off across them).
inline float PixelEdge(float v) {
    const float nearest = std::round(v);
    return nearest - v == -0.5f ? nearest + 1 : nearest;
}

/// Pixel space: origin at the top-left of the logical screen, y growing downwards.
struct DrawOp {
    enum class Kind { Shape, Picture, Text };
    Kind kind = Kind::Shape;
    Vec2 centre;         ///< pixels
    Vec2 size;           ///< pixels across and down
    float rotation = 0;  ///< degrees, counter-clockwise as seen
    Color color;         ///< tint, alpha included
    SpriteShape shape = SpriteShape::Square;
    float fill = 1;     ///< shows only the left part, 0..1
    float outline = 0;  ///< Shape: only a band this many pixels wide inside the edge; 0 fills
    std::shared_ptr<const Texture> texture;  ///< Picture
    // Text: laid out inside the op's rectangle.
    std::string text;
    int fontPixels = 0;
    bool bold = false;
    bool wrap = false;
    float alignX = 0;  ///< 0 left, 0.5 centre, 1 right
    float alignY = 0;  ///< 0 top, 0.5 middle, 1 bottom
    std::shared_ptr<const TextBitmap>
        textMask;  ///< the laid-out text, once a rasterizer prepared it
};

/// A whole frame: the clear colour, then the ops back to front.
struct DrawList {
    Color background{0, 0, 0, 1};
    std::vector<DrawOp> ops;
};

}  // namespace engine
