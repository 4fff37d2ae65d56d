// LockIcon.cpp: the padlock from a few distance functions, one picture for the whole menu.
#include "scenes/LockIcon.h"

#include <algorithm>
#include <cmath>

#include "scenes/Look.h"

namespace slipway {

namespace {
constexpr int kSize = 120;

/// Distance to a rounded box centred at (cx, cy) with half sizes (hx, hy) and corner radius r.
float Box(float x, float y, float cx, float cy, float hx, float hy, float r) {
    const float qx = std::abs(x - cx) - (hx - r), qy = std::abs(y - cy) - (hy - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
}

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

/// 1 inside, 0 outside, a pixel of blend on the edge.
float Inside(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

std::shared_ptr<engine::Texture> LockIcon() {
    static const std::shared_ptr<engine::Texture> icon = [] {
        auto t = std::make_shared<engine::Texture>(kSize, kSize, engine::Color{0, 0, 0, 0});
        const float c = kSize / 2.0f;
        for (int py = 0; py < kSize; ++py)
            for (int px = 0; px < kSize; ++px) {
                const float x = px + 0.5f, y = py + 0.5f;  // y up from the bottom row
                const float tile = Inside(Box(x, y, c, c, c - 1, c - 1, 22));
                const float ring =
                    Inside(std::abs(Circle(x, y, c, c + 14, 21)) - 7) * (y > c + 4 ? 1.0f : 0.0f);
                const float body = Inside(Box(x, y, c, c - 14, 30, 23, 6));
                const float hole =
                    Inside(Circle(x, y, c, c - 10, 6)) + Inside(Box(x, y, c, c - 20, 2.5f, 8, 1));
                const float metal =
                    std::clamp(std::max(ring, body) - std::min(hole, 1.0f) * body, 0.0f, 1.0f);
                // One picture for the whole run, whichever look: its own dark tile and light
                // padlock stand out in both.
                engine::Color colour = look::kPanelInk.normal;
                colour.a = tile;
                colour = Mix(colour, look::kInk.normal, metal * tile);
                t->SetPixel(px, py, colour);
            }
        t->Apply();
        return t;
    }();
    return icon;
}

}  // namespace slipway
