// PlayAnalytics.h: what happens in play, reported as analytics events.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/core/PlayObserver.h"

namespace slipway {

/// One in the game scene. It reads the board's states as the board tells them, and each event
/// reaches the run's FacebookController (nothing is sent without one), with the level number
/// shown in play:
///  - "LevelEntered" for each board built and played;
///  - "LevelComplete" with the stars as the score when the state turns won, "LevelFailed" when
///    it turns lost;
///  - "GameExit" when the app quits while the last state told is still in play.
class PlayAnalytics : public engine::Component, public PlayObserver {
public:
    void OnBoardState(const BoardState* was, const BoardState& now) override;
    void OnApplicationQuit() override;

private:
    std::optional<Outcome> last_;  // of the last state told; none before the first board
};

}  // namespace slipway
