// TierFile.h: the tier file lists the levels of a tier with their spawn points and step targets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace slipway {

class MapsTiers;

struct TierEntry {
    std::string map;          // text resource name of the level file
    engine::GridPoint spawn;  // x = column, y = row
    int32_t maxSteps = 0;
};

/// Reads `{"levels":[{"map":..., "spawn":{"x":..,"y":..}, "maxSteps":..}, ...]}`. A damaged file
/// is a ParseError naming `fileName` and the entry.
std::vector<TierEntry> ReadTierFile(const std::string& text, const std::string& fileName);

/// The resource name of the tier file of tier `tier`.
std::string TierResourceName(int tier);

/// The resource name of level `number`'s file (from 1): the menu draws its preview from it, so
/// entry n of a tier must name it.
std::string LevelResourceName(int32_t number);

/// Builds a tier of level objects from the tier file resource. Each level file is looked for
/// now and its text read from its resource when the level is loaded (MapLoader::loadJson). A
/// missing file or a damaged tier file is an error naming it; a level file that cannot be read
/// is named when its level is loaded.
std::shared_ptr<MapsTiers> LoadTier(const std::string& tierResource);

}  // namespace slipway
