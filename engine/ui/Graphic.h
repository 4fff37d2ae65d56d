// Graphic.h: the base of every user-interface element that draws and can be hit by a pointer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Drawn in its object's rectangle. `raycastTarget` makes it catch pointers, which then go to
/// the nearest button, slider or scroll view on it or above it.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    /// Multiplied into `color` when drawn: a button's pressed and disabled looks. Not designer
    /// data.
    Color stateTint{1, 1, 1, 1};
};

}  // namespace engine
