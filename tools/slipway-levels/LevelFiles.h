// LevelFiles.h: level and tier files on disk, read through the game's own loaders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/level/Board.h"
#include "game/level/LevelFileText.h"
#include "game/level/TierFile.h"

namespace slipway {

/// The resource folder of the level files: "Data/StreamingAssets/JSONMaps/".
inline const std::string kLevelFolder = "Data/StreamingAssets/JSONMaps/";

/// What the game reads from a level file.
struct LevelFile {
    std::string mapName;
    int64_t rowsDeclared = 0;  ///< "Columns": the rows the header promises
    Board board;               ///< the board the game cuts from "Values"
};

/// The text of a resource below the assets folder set with engine::Resources::SetRoot, read
/// as the game reads it (the same refused names); engine::ArgumentError when it is missing.
std::string ReadResource(const std::string& name);
/// The file under the assets folder that holds a text resource ("Data/..." + ".json");
/// engine::ArgumentError for a name that the game refuses.
std::filesystem::path ResourcePath(const std::filesystem::path& assets, const std::string& name);

/// Reads a level file's text as the game does (slipway::MapLoader); its errors pass through.
LevelFile ReadLevelText(const std::string& text, const std::string& name);

}  // namespace slipway
