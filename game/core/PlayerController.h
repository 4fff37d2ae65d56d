// PlayerController.h: a registered controller that ignores every event.
#pragma once

#include "game/core/AbstractController.h"

namespace slipway {

class PlayerController : public AbstractController {
public:
    void OnNotification(GameEvents, const engine::Component*, const Payload&) override {}
};

}  // namespace slipway
