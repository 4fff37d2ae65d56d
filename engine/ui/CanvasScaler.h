// CanvasScaler.h: scales a canvas from its reference resolution to the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Scale with screen size: 0 matches the width, 1 the height, values between blend the two
/// on a log scale. Sits on the canvas's object.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;

    /// Screen points per reference pixel for the current screen.
    float ScaleFactor() const;
    /// The same for any screen size.
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);
};

}  // namespace engine
