// BackKey.cpp: Escape to the back button.
#include "game/util/BackKey.h"

#include "engine/core/Engine.h"

namespace slipway {

void BackKey::OnFrame() {
    if (engine().input().GetKeyDown(engine::Key::Escape)) backButton->onClick.Invoke();
}

}  // namespace slipway
