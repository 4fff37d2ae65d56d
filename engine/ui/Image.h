// Image.h: a flat shape (or a picture) filling its rectangle.
#pragma once

#include <memory>

#include "engine/render/SpriteShape.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// `fillAmount` shows the left part only (horizontal fill from the left), 0..1.
class Image : public Graphic {
public:
    SpriteShape shape = SpriteShape::Square;
    float fillAmount = 1;
    /// When set, the picture is drawn (tinted by `color`) in place of the shape.
    std::shared_ptr<Texture> sprite;
    /// A band of `edgeWidth` screen points along the inside of the shape's edge, drawn over
    /// it in `edgeColor` (none while its alpha is 0).
    Color edgeColor{0, 0, 0, 0};
    float edgeWidth = 0;
};

}  // namespace engine
