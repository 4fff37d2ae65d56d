// LevelFiles.cpp: reading and writing level files.
#include "tools/slipway-levels/LevelFiles.h"

#include "engine/core/Errors.h"
#include "game/level/MapLoader.h"

namespace slipway {

std::filesystem::path ResourcePath(const std::filesystem::path& assets, const std::string& name) {
    return assets / (name + ".json");
}

LevelFile ReadLevelText(const std::string& text, const std::string& name) {
    MapLoader loader;
    loader.MapJson = text;
    loader.MapJsonName = name;
    loader.loadJson();
    return {loader.mapName(), loader.columns(), *loader.createDoubleList()};
}

}  // namespace slipway
