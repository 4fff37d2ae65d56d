// Main.h: the game scene's root component: the controller registry and the event bus.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameEvents.h"
#include "game/core/Payload.h"

namespace slipway {

class AbstractController;
class Models;
class Views;

class Main : public engine::Component {
public:
    std::vector<engine::Ref<AbstractController>> controllersList;
    int32_t currentTier = 0;
    int32_t mapIndex = 0;  // the next level of the space-key shortcut

    /// The first controller on Main's object or an active descendant (not the registry).
    engine::Ref<AbstractController> controllers() const;
    engine::Ref<Models> models() const;
    engine::Ref<Views> views() const;

    void Registrate(AbstractController& c);
    /// Removes the first occurrence; nothing happens when `c` is absent.
    void Unregistrate(AbstractController& c);
    /// Delivers the event to every registered controller in order. Broadcasts nest; a change
    /// of the registry during the walk ends it with an invalid-operation error.
    void Notify(GameEvents ev, const engine::Component* target, const Payload& data);

    /// The space-key shortcut: load the next level of the current tier. In tier 0, the level
    /// to play (GameControllerv2.levelIndex) and the number shown then follow the loaded level.
    void OnFrame() override;

private:
    unsigned registryVersion_ = 0;
};

}  // namespace slipway
