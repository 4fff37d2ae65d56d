// MenuScrollInput.cpp: keys and wheel turned into a short glide of the list.
#include "game/menu/MenuScrollInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameControllerv2.h"

namespace slipway {

namespace {
constexpr float kGlidePerSecond = 14;  // share of the rest covered per second, roughly
constexpr float kWheelShare = 0.5f;
}  // namespace

int MenuScrollInput::NextLevelColumn(const std::vector<Level>& levels, int shown, int rows) {
    const int count = std::min(shown, static_cast<int>(levels.size()));
    for (int i = 0; i < count; ++i)
        if (!levels[i].isLocked && !levels[i].isComplete) return i / std::max(1, rows);
    return 0;
}

void MenuScrollInput::OnStart() { Open(); }

void MenuScrollInput::Open() {
    if (opened_) return;
    // The menu has made its cards by now (its start handler runs first) but the grid has not
    // placed them: it does so here, so that the scroll is right from the menu's first frame.
    // The next level's column comes second on screen, the one before it first, for a look back.
    const int cards = scroll->content->sceneObject().childCount();
    if (cards == 0) return;  // not built yet: the next frame tries again
    opened_ = true;
    if (auto grid = scroll->content->GetComponent<engine::GridLayoutGroup>()) grid->Layout();
    const auto& db = GameControllerv2::Instance->db;
    const int next = db ? NextLevelColumn(db->levels, cards, rows) : 0;
    if (next > 1) scroll->ScrollBy({-(next - 1) * column, 0});
}

void MenuScrollInput::OnFrame() {
    Open();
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
