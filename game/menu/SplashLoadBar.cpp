// SplashLoadBar.cpp: the bar moves with time, and only a finished load lets it reach the end.
#include "game/menu/SplashLoadBar.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace slipway {

void SplashLoadBar::OnFrame() {
    elapsed_ += engine().deltaTime();
    const auto& load = panel->load();
    const float limit = load && load->isDone ? 1.0f : kHeldShort;
    const float target = std::min(elapsed_ / fillSeconds, limit);
    if (!smoothFill) {
        fill->fillAmount = target;
        return;
    }
    smoothFill->SetValue(target);
    // Easing only ever nears its target: the last step lands, so a full bar means a loaded menu.
    if (target - fill->fillAmount < 0.01f) fill->fillAmount = target;
}

}  // namespace slipway
