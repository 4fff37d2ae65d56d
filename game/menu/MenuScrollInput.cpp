// MenuScrollInput.cpp: keys and wheel turned into a short glide of the list.
#include "game/menu/MenuScrollInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace slipway {

namespace {
constexpr float kGlidePerSecond = 14;  // share of the rest covered per second, roughly
constexpr float kWheelShare = 0.5f;
}  // namespace

void MenuScrollInput::OnFrame() {
    const engine::Input& input = engine().input();
    using engine::Key;
    if (input.GetKeyDown(Key::Left) || input.GetKeyDown(Key::Up)) pending_ += column;
    if (input.GetKeyDown(Key::Right) || input.GetKeyDown(Key::Down)) pending_ -= column;
    const engine::Vec2 wheel = input.mouseScrollDelta();
    // Turning the wheel away (or tilting it left) goes back towards the first levels.
    pending_ += (wheel.y - wheel.x) * column * kWheelShare;
    if (scroll->isDragging()) pending_ = 0;  // the finger wins
    if (std::abs(pending_) < 0.5f) {
        pending_ = 0;
        return;
    }
    const float share = std::min(1.0f, engine().deltaTime() * kGlidePerSecond);
    const float step = std::abs(pending_) < 2 ? pending_ : pending_ * share;
    const float before = scroll->content->anchoredPosition().x;
    scroll->ScrollBy({step, 0});
    const float moved = scroll->content->anchoredPosition().x - before;
    // Held at an end: what is left of the glide would only push against it.
    pending_ = std::abs(moved) + 0.01f < std::abs(step) ? 0 : pending_ - moved;
}

}  // namespace slipway
