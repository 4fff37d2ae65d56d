// SpriteRenderer.h: a flat shape drawn in the world at its object's position, scale and turn.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteShape.h"

namespace engine {

/// Draws a unit shape centred on the object, scaled by the world scale and turned by the
/// world z rotation. On top: higher `sortingOrder`, then smaller world z (toward the
/// camera), then the later-created renderer.
class SpriteRenderer : public Component {
public:
    Color color{1, 1, 1, 1};                           ///< tint of the shape
    SpriteShape shape = SpriteShape::Square;           ///< which unit shape
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;  ///< kept for the designer; draws alike
    int sortingOrder = 0;                              ///< higher draws on top
};

}  // namespace engine
