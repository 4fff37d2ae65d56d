// Main.cpp: registration, the broadcast walk and the space-key level shortcut.
#include "game/core/Main.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/AbstractController.h"
#include "game/core/GameControllerv2.h"
#include "game/core/Models.h"
#include "game/level/MapLoader.h"

namespace slipway {

engine::Ref<AbstractController> Main::controllers() const {
    return sceneObject().GetComponentInChildren<AbstractController>();
}
engine::Ref<Models> Main::models() const { return sceneObject().GetComponentInChildren<Models>(); }
engine::Ref<Views> Main::views() const { return sceneObject().GetComponentInChildren<Views>(); }

// Each change to the list also raises registryVersion_, which is how a running Notify learns that
// the list it is walking has changed.
void Main::Registrate(AbstractController& c) {
    controllersList.push_back(c.self<AbstractController>());
    ++registryVersion_;
}

void Main::Unregistrate(AbstractController& c) {
    auto it = std::find_if(controllersList.begin(), controllersList.end(),
                           [&](const auto& r) { return r.Get() == &c; });
    if (it == controllersList.end()) return;
    controllersList.erase(it);
    ++registryVersion_;
}

// Each call compares against its own copy of the version, so a handler may start another broadcast
// inside this one. A version shows more than the list's size would: one controller added and
// another removed leave the size as it was.
void Main::Notify(GameEvents ev, const engine::Component* target, const Payload& data) {
    const unsigned version = registryVersion_;
    for (size_t i = 0; i < controllersList.size(); ++i) {
        if (registryVersion_ != version)
            throw engine::InvalidOperationError("the controller list changed during a broadcast");
        // A strong hold: the receiver stays alive through its own handler.
        if (auto receiver = controllersList[i].Lock()) receiver->OnNotification(ev, target, data);
    }
    // Needed after the loop too: when the last receiver removes itself, the list shrinks, the loop
    // ends, and the check at its top does not run again.
    if (registryVersion_ != version)
        throw engine::InvalidOperationError("the controller list changed during a broadcast");
}

void Main::OnFrame() {
    if (!engine().input().GetKeyDown(engine::Key::Space)) return;
    // When the broadcast throws, nothing below runs: the level to play and mapIndex stay as they
    // were, and the next press tries the same level.
    const int32_t loaded = mapIndex;
    Notify(GameEvents::LoadMap, this, Payload{currentTier, loaded});
    // The board now shows that level: the index a win records and the number shown follow it.
    if (currentTier == 0 && GameControllerv2::Instance)
        GameControllerv2::Instance->ChooseLevel(loaded);
    ++mapIndex;
    auto& tiers = models()->Tiers;
    if (currentTier < 0 || currentTier >= static_cast<int32_t>(tiers.size()))
        throw engine::IndexOutOfRangeError("tier " + std::to_string(currentTier) +
                                           " does not exist");
    // Wraps round: in a tier of 5 levels, loading index 4 makes mapIndex 5, which becomes 0.
    if (mapIndex >= static_cast<int32_t>(tiers[currentTier]->maps().size())) mapIndex = 0;
}

}  // namespace slipway
