// generation_bench.cpp: the per-frame cost of the play loop on a 10 x 10 level while the ball
// slides.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/gameplay/Generation.h"
#include "game/level/AsciiBoard.h"
#include "game/level/MapLoader.h"
#include "scenes/DesignerData.h"
#include "tests/in_use.h"

namespace {
using namespace slipway;

// Ten by ten with coins to scan and room to slide in every direction.
const char* kLevel =
    "##########\n"
    "#o...c...#\n"
    "#.##.#.#.#\n"
    "#c.......#\n"
    "#.#.##.#.#\n"
    "#...c....#\n"
    "#.#.#..#.#\n"
    "#....c...#\n"
    "#.##.#.#.#\n"
    "####E#####\n";

std::shared_ptr<DesignerData> BenchData() {
    AsciiLevel level = ParseAsciiLevel(kLevel);
    engine::Json file = {{"MapName", "bench"}, {"Columns", 10}, {"Rows", 10}, {"Version", "1"}};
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

struct Board10 {
    engine::MemoryPreferenceStore prefs;
    testing::StoreInUse prefsInUse{prefs};  // before the engine, which reads it from its start
    engine::LogCapture quiet;
    engine::Engine engine{MakeBuildList(BenchData())};
    Generation* gen = nullptr;
    int frame = 0;
    Board10() {
        engine.LoadSceneNow("Game");
        gen = engine.FindObjectOfType<Generation>().Get();
    }
    // Left and right along the first row, so the ball is always on the move.
    void Feed() {
        if (gen->canMove && ++frame % 2 == 0)
            engine.input().PressKey(frame % 4 == 0 ? engine::Key::Right : engine::Key::Left);
    }
};

void BM_GenerationFrame(benchmark::State& state) {
    Board10 board;
    for (int i = 0; i < 60; ++i) board.engine.Frame(1 / 60.f);
    for (auto _ : state) {
        board.Feed();
        board.gen->OnFrame();
        board.engine.input().EndFrame();
    }
}
BENCHMARK(BM_GenerationFrame);

void BM_WholeGameFrame(benchmark::State& state) {
    Board10 board;
    for (int i = 0; i < 60; ++i) board.engine.Frame(1 / 60.f);
    for (auto _ : state) {
        board.Feed();
        board.engine.Frame(1 / 60.f);
    }
}
BENCHMARK(BM_WholeGameFrame);

}  // namespace
