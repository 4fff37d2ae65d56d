// SpriteShape.h: the flat shapes that sprites and images are drawn with.
#pragma once

namespace engine {

/// A unit shape centred on its rectangle.
enum class SpriteShape { Square, Circle, RoundedSquare };

/// How a sprite fills its size; our shapes are flat, so all three draw alike.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

}  // namespace engine
