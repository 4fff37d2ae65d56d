// levels_pack.h: the shipped levels of tier 0, read the way the game reads them.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/Board.h"
#include "game/level/MapLoader.h"
#include "game/level/TierFile.h"

namespace slipway::testing {

// Turns the tier 0 list into plain values that outlive the loaders. LoadPack reads the tier text
// through ReadAsset, and a fresh MapLoader parses the map each entry names. Name and board come
// from the map file, spawn and step limit from the tier entry.
struct PackLevel {
    int number = 0;
    std::string mapName;
    Board board;  ///< in file codes
    engine::GridPoint spawn;
    int32_t maxSteps = 0;
};

// A file that cannot be opened gives an empty string, not an exception, so the caller's parser is
// the first to meet the problem.
inline std::string ReadAsset(const std::filesystem::path& assets, const std::string& name) {
    std::ifstream in(assets / (name + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<PackLevel> LoadPack(const std::filesystem::path& assets) {
    std::vector<PackLevel> pack;
    const std::string tier = TierResourceName(0);
    for (const TierEntry& entry : ReadTierFile(ReadAsset(assets, tier), tier)) {
        MapLoader loader;
        loader.MapJson = ReadAsset(assets, entry.map);
        loader.MapJsonName = entry.map;
        loader.loadJson();
        // The size is read before the push, so the first entry gets 0 + 1 = 1.
        pack.push_back({static_cast<int>(pack.size()) + 1, loader.mapName(),
                        *loader.createDoubleList(), entry.spawn, entry.maxSteps});
    }
    return pack;
}

#ifdef SLIPWAY_SOURCE_DIR
/// The assets folder of the source tree.
inline const std::filesystem::path& ShippedAssets() {
    static const std::filesystem::path assets =
        std::filesystem::path(SLIPWAY_SOURCE_DIR) / "assets";
    return assets;
}
#endif

}  // namespace slipway::testing
