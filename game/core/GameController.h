// GameController.h: resets the current-map record and grades a lost attempt by coins and steps.
#pragma once

#include <cstdint>

#include "game/core/AbstractController.h"

namespace slipway {

class GameController : public AbstractController {
public:
    void OnNotification(GameEvents ev, const engine::Component* target,
                        const Payload& data) override;
    void OnMapStarted();
    /// start: coins when the board was built; end: coins still on it; steps: steps made.
    void OnMapSucceed(int32_t start, int32_t end, int32_t steps);
    /// The coin grade, 0..3.
    static int32_t RateMatchСoins(int32_t start, int32_t end);
    /// The step grade, 0..3, with the level's step target as `steps` and the steps made as
    /// `stepsNeed`.
    static int32_t RateMatchSteps(int32_t steps, int32_t stepsNeed);
};

}  // namespace slipway
