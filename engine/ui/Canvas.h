// Canvas.h: the root of a user interface drawn over the world in screen space.
#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Everything under a canvas is drawn after the world, in hierarchy order. Canvases draw
/// in ascending `sortingOrder`, then in hierarchy order (persistent objects last).
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
