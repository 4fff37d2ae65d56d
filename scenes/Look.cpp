// Look.cpp: which look the scenes are built in.
#include "scenes/Look.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineValue.h"

namespace slipway::look {
namespace {
// Holds the flag that a Shade reads when it converts to a Color, so switching it affects later
// reads, not colours already copied out; InkOn compares both inks by luminance contrast.
struct HighContrastTag;
engine::EngineValue<bool, HighContrastTag> g_highContrast;
}  // namespace

bool HighContrastInUse() { return g_highContrast; }
void UseHighContrast(bool on) { g_highContrast = on; }

float FadedInkAlpha() { return HighContrastInUse() ? kFadedInkContrast : kFadedInk; }

namespace {
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// Alpha is ignored, so a see-through fill is judged as if opaque.
float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
}  // namespace

Color InkOn(Color fill) {
    const Color dark = kPanelInk, light = kInk;
    // On white in high contrast, black scores 1.05 / 0.05 = 21 and white 1, so black wins; a tie
    // goes to dark.
    return Contrast(dark, fill) >= Contrast(light, fill) ? dark : light;
}

const char* StarSlot() { return HighContrastInUse() ? "\u2606" : kStar; }

}  // namespace slipway::look
