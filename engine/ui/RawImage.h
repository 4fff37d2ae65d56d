// RawImage.h: shows a texture stretched over its rectangle.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// With no texture it draws nothing. Raw images do not catch pointers unless asked.
class RawImage : public Graphic {
public:
    RawImage() { raycastTarget = false; }
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
