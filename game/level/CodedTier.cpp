// CodedTier.cpp: the level object of a coded level.
#include "game/level/CodedTier.h"

#include <memory>

#include "game/level/LevelFileText.h"
#include "game/level/MapLoader.h"

namespace slipway {

// Wraps the coded level in a MapLoader, with its board written out as level file text, and
// replaces the tier's whole loader list with that single level object.
void PutInCodedTier(MapsTiers& tier, const CodedLevel& level, const std::string& name) {
    auto loader = std::make_shared<MapLoader>();
    loader->MapJson = LevelFileText(level.board, name);
    loader->MapJsonName = name;
    loader->spawnPoint = level.spawn;
    loader->MaxSteps = level.maxSteps;
    tier.mapLoaders = {std::make_shared<LevelObject>(LevelObject{name, loader})};
}

}  // namespace slipway
