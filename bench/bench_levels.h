// bench_levels.h: the boards the benchmarks share, and the game's designer data for one of them.
#pragma once

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "game/level/AsciiBoard.h"
#include "game/level/MapLoader.h"
#include "scenes/DesignerData.h"

namespace slipway::bench {

/// 12 x 12 with all 12 coin slots used, every coin mask in play.
inline constexpr const char* kTwelveByTwelve =
    "#####E######\n"
    "#c...#..c..#\n"
    "#.#c...#.#.#\n"
    "#...#.c....#\n"
    "#c#.....##.#\n"
    "#...c.#....#\n"
    "##.#...c.#.#\n"
    "#c...#.....#\n"
    "#..#..c#.#.#\n"
    "#.c...#.c..#\n"
    "#o..#...c..#\n"
    "############\n";

/// A game whose one level is the board of `art`, with its progress record.
inline std::shared_ptr<DesignerData> OneLevelData(const std::string& art) {
    const AsciiLevel level = ParseAsciiLevel(art);
    engine::Json file = {{"MapName", "bench"},
                         {"Columns", level.board.size()},
                         {"Rows", level.board.at(0).size()},
                         {"Version", "1"}};
    for (auto& row : level.board)
        for (int32_t code : row) file["Values"].push_back(code);
    auto loader = std::make_shared<MapLoader>();
    loader->MapJson = file.dump();
    loader->spawnPoint = {level.spawn.col, level.spawn.row};
    auto tier = std::make_shared<MapsTiers>();
    tier->mapLoaders.push_back(std::make_shared<LevelObject>(LevelObject{"bench", loader}));
    auto data = std::make_shared<DesignerData>();
    data->tiers.push_back(tier);
    data->progress = std::make_shared<LevelsDB>();
    data->progress->levels.push_back({1, false, false, 0});
    return data;
}

}  // namespace slipway::bench
