// CanvasScaler.cpp: the width-or-height match, blended on a log scale.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace engine {

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor({float(Screen::width()), float(Screen::height())}, referenceResolution,
                          matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // Blending logs keeps the scale symmetric: twice as wide and half as tall gives 1 at 0.5.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace engine
