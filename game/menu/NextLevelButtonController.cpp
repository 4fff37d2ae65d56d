// NextLevelButtonController.cpp: one listener that moves on to the next level.
#include "game/menu/NextLevelButtonController.h"

#include "engine/ui/Button.h"
#include "game/core/GameControllerv2.h"

namespace slipway {

void NextLevelButtonController::OnStart() {
    auto& onClick = GetComponent<engine::Button>()->onClick;
    onClick.RemoveAllListeners();
    onClick.AddListener(&NextLevelButtonController::NextLevel);
}

void NextLevelButtonController::NextLevel() {
    GameControllerv2::Instance->LoadLevelNext();  // the next level and its number
}

}  // namespace slipway
