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
};

}  // namespace engine
