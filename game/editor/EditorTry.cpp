// EditorTry.cpp: the level object of a try, and the way into the game scene.
#include "game/editor/EditorTry.h"

#include <memory>

#include "game/core/GameControllerv2.h"
#include "game/level/MapLoader.h"

namespace slipway {

// Wraps the session's level in an in-memory loader, puts that into the tier, then chooses it and
// loads the game scene. The progress list is extended before ChooseLevel, so that the chosen index
// already has its record. A saved level 7 replaces index 6; an unsaved one in a tier of 12 is
// appended as index 12. value_or evaluates its argument first, so minSteps[0] must hold a value
// even when there is a step target.
void TryInGame(engine::Engine& engine, MapsTiers& tier, LevelsDB& progress,
               const EditorSession& session) {
    const size_t index = session.levelNumber() ? static_cast<size_t>(*session.levelNumber() - 1)
                                               : tier.mapLoaders.size();
    auto loader = std::make_shared<MapLoader>();
    loader->MapJson = session.LevelText();
    loader->MapJsonName = "the level in the editor";
    loader->spawnPoint = session.spawn();
    loader->MaxSteps =
        session.analysis().stepTarget().value_or(*session.analysis().report.minSteps[0]);
    auto object = std::make_shared<LevelObject>(LevelObject{"Editor", loader});
    if (index < tier.mapLoaders.size())
        tier.mapLoaders[index] = object;
    else
        tier.mapLoaders.push_back(object);
    while (progress.levels.size() < tier.mapLoaders.size())
        progress.levels.push_back(
            Level{static_cast<int32_t>(progress.levels.size()) + 1, false, true, 0});
    GameControllerv2::Instance->ChooseLevel(static_cast<int32_t>(index));
    GameControllerv2::Instance->backScene = "Editor";
    engine.LoadScene("Game");
}

}  // namespace slipway
