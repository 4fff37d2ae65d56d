// LevelFiles.cpp: reading and writing level files.
#include "tools/slipway-levels/LevelFiles.h"

#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"
#include "game/level/MapLoader.h"

namespace slipway {

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::ArgumentError("cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw engine::ArgumentError("cannot write " + path.string());
}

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
