// LevelFiles.cpp: reading and writing level files.
#include "tools/slipway-levels/LevelFiles.h"

#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "game/level/MapLoader.h"

namespace slipway {

// Turns resource names into text and paths, and level text into a LevelFile. ReadResource loads
// below the root held by engine::Resources and uses ResourcePath to name the file in its error.
// ReadLevelText leaves the parsing to MapLoader.
std::string ReadResource(const std::string& name) {
    std::optional<std::string> text = engine::Resources::LoadText(name);
    if (!text)
        throw engine::ArgumentError("cannot open " +
                                    ResourcePath(engine::Resources::Root(), name).string());
    return *text;
}

std::filesystem::path ResourcePath(const std::filesystem::path& assets, const std::string& name) {
    engine::Resources::CheckName(name);  // the name stays inside the assets folder
    return assets / (name + ".json");
}

LevelFile ReadLevelText(const std::string& text, const std::string& name) {
    MapLoader loader;
    loader.MapJson = text;
    loader.MapJsonName = name;
    // Both fields must be set before loadJson, and the getters below read what it loaded.
    loader.loadJson();
    return {loader.mapName(), loader.columns(), *loader.createDoubleList()};
}

}  // namespace slipway
