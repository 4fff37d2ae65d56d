// PlayAnalytics.cpp: the four play events, read off the board's states.
#include "game/analytics/PlayAnalytics.h"

#include "game/analytics/FacebookController.h"
#include "game/core/BetweenScenes.h"

namespace slipway {

// Events come from comparing the previous state with the new one, so a state that stays won or
// lost is not reported again. The outcome is stored before the controller check, which keeps it
// current even without a controller. OnApplicationQuit relies on that stored outcome.
void PlayAnalytics::OnBoardState(const BoardState* was, const BoardState& now) {
    last_ = now.outcome;
    FacebookController* sdk = FacebookController::Instance.Get();
    if (!sdk) return;
    const int32_t level = BetweenScenes::indexer();
    if (!was) {
        sdk->LogLevelEnteredEvent(level);
    } else if (was->outcome == Outcome::Playing && now.outcome == Outcome::Won) {
        sdk->LogLevelCompleteEvent(level, now.Stars());
    } else if (was->outcome == Outcome::Playing && now.outcome == Outcome::Lost) {
        sdk->LogLevelFailedEvent(level);
    }
}

void PlayAnalytics::OnApplicationQuit() {
    // An empty last_ also compares unequal to Playing, so quitting before any board sends nothing.
    if (last_ != Outcome::Playing || !FacebookController::Instance) return;
    last_.reset();  // told once
    FacebookController::Instance->LogGameExitEvent(BetweenScenes::indexer());
}

}  // namespace slipway
