// SceneController.h: the bus controller that answers LoadMap by reading the chosen level.
#pragma once

#include <cstdint>

#include "game/core/AbstractController.h"

namespace slipway {

class SceneController : public AbstractController {
public:
    void OnNotification(GameEvents ev, const engine::Component* target,
                        const Payload& data) override;
    /// Reads level `mapIndex` of tier `mapTier` and broadcasts GeneratorLoadMap [Board, spawn].
    void loadMap(int32_t mapTier, int32_t mapIndex);
};

}  // namespace slipway
