// AbstractController.h: base of the bus controllers; each registers with Main when created.
#pragma once

#include "game/core/AbstractComponent.h"
#include "game/core/GameEvents.h"
#include "game/core/Payload.h"

namespace slipway {

class AbstractController : public AbstractComponent {
public:
    /// Registers this controller with `main`; a scene without Main is a null-reference error.
    void OnCreate() override;
    /// The receiver of every broadcast. `target` is the sending component.
    virtual void OnNotification(GameEvents ev, const engine::Component* target,
                                const Payload& data) = 0;
};

}  // namespace slipway
