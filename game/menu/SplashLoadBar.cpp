// SplashLoadBar.cpp: the bar moves with time, and only a finished load lets it reach the end.
#include "game/menu/SplashLoadBar.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace slipway {

void SplashLoadBar::OnFrame() {
    elapsed_ += engine().deltaTime();
    const auto& load = panel->load();
    const float limit = load && load->isDone ? 1.0f : kHeldShort;
    fill->fillAmount = std::min(elapsed_ / fillSeconds, limit);
}

}  // namespace slipway
