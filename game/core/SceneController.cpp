// SceneController.cpp: loading one level: file, Board, step target, state record, broadcast.
#include "game/core/SceneController.h"

#include "game/core/Main.h"
#include "game/core/Models.h"
#include "game/level/MapLoader.h"

namespace slipway {

void SceneController::OnNotification(GameEvents ev, const engine::Component*, const Payload& data) {
    if (ev != GameEvents::LoadMap) return;
    // Read in element order, so a bad tier is reported before a missing index.
    const int32_t tier = data.Int(0), index = data.Int(1);
    loadMap(tier, index);
}

// Both indices and the level object are checked before any file is read, so a bad request leaves
// the models as they were.
void SceneController::loadMap(int32_t mapTier, int32_t mapIndex) {
    engine::Ref<Main> m = main();
    Models& models = *m->models();
    if (mapTier < 0 || mapTier >= static_cast<int32_t>(models.Tiers.size()))
        throw engine::IndexOutOfRangeError("tier " + std::to_string(mapTier) + " does not exist");
    // `level` below refers to an element of this local list, which therefore has to live until the
    // end of the method.
    auto maps = models.Tiers[mapTier]->maps();
    if (mapIndex < 0 || mapIndex >= static_cast<int32_t>(maps.size()))
        throw engine::IndexOutOfRangeError("level index " + std::to_string(mapIndex) +
                                           " is outside tier " + std::to_string(mapTier) + " of " +
                                           std::to_string(maps.size()));
    const std::shared_ptr<MapLoader>& level = maps[mapIndex];
    if (!level)
        throw engine::NullReferenceError("level object " + std::to_string(mapIndex) +
                                         " has no MapLoader");

    level->loadJson();
    BoardRef board = level->createDoubleList();
    // Comes before the model writes: if the check throws, the step target and the state record
    // still describe the level loaded before.
    level->CheckPlayable(*board);
    engine::GridPoint spawn = level->spawnPoint;
    // Set before the broadcast, so that a controller handling GeneratorLoadMap already finds the
    // new level's step target.
    models.currentMapModel.maxSteps = level->MaxSteps;
    models.gameStateModel.currentMapIndes = mapIndex;
    models.gameStateModel.currentTierIndex = mapTier;
    // This runs inside the LoadMap broadcast: the whole registry hears GeneratorLoadMap before
    // LoadMap reaches the next controller.
    m->Notify(GameEvents::GeneratorLoadMap, this, Payload{board, spawn});
}

}  // namespace slipway
