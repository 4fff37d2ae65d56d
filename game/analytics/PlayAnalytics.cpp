// PlayAnalytics.cpp: the four play events, each level's course told once.
#include "game/analytics/PlayAnalytics.h"

#include <utility>

#include "game/analytics/FacebookController.h"
#include "game/core/BetweenScenes.h"

namespace slipway {

void PlayAnalytics::OnLevelStarted(bool replacing) {
    if (replacing || !FacebookController::Instance) return;
    playing_ = true;
    FacebookController::Instance->LogLevelEnteredEvent(BetweenScenes::indexer());
}

void PlayAnalytics::OnLevelWon(int32_t stars) {
    if (!std::exchange(playing_, false) || !FacebookController::Instance) return;
    FacebookController::Instance->LogLevelCompleteEvent(BetweenScenes::indexer(), stars);
}

void PlayAnalytics::OnLevelLost() {
    if (!std::exchange(playing_, false) || !FacebookController::Instance) return;
    FacebookController::Instance->LogLevelFailedEvent(BetweenScenes::indexer());
}

void PlayAnalytics::OnApplicationQuit() {
    if (!std::exchange(playing_, false) || !FacebookController::Instance) return;
    FacebookController::Instance->LogGameExitEvent(BetweenScenes::indexer());
}

}  // namespace slipway
