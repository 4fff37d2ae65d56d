// PlayAnalytics.h: what happens in play, reported as analytics events.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/core/PlayObserver.h"

namespace slipway {

/// One in the game scene; each event reaches the run's FacebookController (nothing is sent
/// without one), with the level number shown in play:
///  - "LevelEntered" once each time a level starts: a board built while the scene is about to
///    be replaced (the next-level button builds it in the old scene first) does not count;
///  - "LevelComplete" with the stars as the score, "LevelFailed" when the ball is lost;
///  - "GameExit" when the app quits while a level is being played.
class PlayAnalytics : public engine::Component, public PlayObserver {
public:
    void OnLevelStarted(bool replacing) override;
    void OnLevelWon(int32_t stars) override;
    void OnLevelLost() override;
    void OnApplicationQuit() override;

private:
    bool playing_ = false;  // a level was entered and is not decided yet
};

}  // namespace slipway
