// Models.h: the model records of the game scene and the component that holds them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/AbstractComponent.h"
#include "game/level/MapsTiers.h"

namespace slipway {

/// Index within its tier and the tier of the level last loaded; written, never read.
struct GameStateModel {
    int32_t currentMapIndes = 0;
    int32_t currentTierIndex = 0;
};

/// The level being played: its step target and the last attempt's coins and coin grade.
struct CurrentMapModel {
    int32_t coinsTaken = 0;  // receives the coins still on the board, not the coins taken
    int32_t result = 0;
    int32_t maxSteps = 0;
};

/// Kept for the scene designer; nothing writes or reads it.
struct PlayerModel {
    bool spawned = false;
    engine::Ref<engine::SceneObject> PlayerMesh;
    void ResetData() {}
};

class Models : public AbstractComponent {
public:
    std::vector<std::shared_ptr<MapsTiers>> Tiers;
    GameStateModel gameStateModel;
    PlayerModel playerModel;
    CurrentMapModel currentMapModel;
    void Init() {}
    /// The number of levels of tier `tier`; 0 when there is no such tier.
    int32_t LevelCount(int32_t tier) const {
        if (tier < 0 || tier >= static_cast<int32_t>(Tiers.size()) || !Tiers[tier]) return 0;
        return static_cast<int32_t>(Tiers[tier]->mapLoaders.size());
    }
};

/// An empty view root under Main.
class Views : public AbstractComponent {};

}  // namespace slipway
