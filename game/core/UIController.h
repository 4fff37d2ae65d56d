// UIController.h: a registered controller that checks the grades it receives and shows nothing.
#pragma once

#include "game/core/AbstractController.h"

namespace slipway {

class UIController : public AbstractController {
public:
    void OnNotification(GameEvents ev, const engine::Component*, const Payload& data) override {
        if (ev != GameEvents::ShowWinScreen) return;
        // Read in element order: arguments of one call have no fixed order of evaluation.
        const int32_t rateCoins = data.Int(0), rateSteps = data.Int(1);
        ShowWinScreen(rateCoins, rateSteps);
    }
    /// The result panel is the level end's; the grades are only type-checked here.
    void ShowWinScreen(int32_t /*rateCoins*/, int32_t /*rateSteps*/) {}
};

}  // namespace slipway
