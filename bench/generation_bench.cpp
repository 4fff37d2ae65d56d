// generation_bench.cpp: the per-frame cost of the play loop on a 10 x 10 level while the ball
// slides.
#include <benchmark/benchmark.h>

#include "bench/bench_levels.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/gameplay/Generation.h"
#include "scenes/DesignerData.h"
#include "tests/support/in_use.h"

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

struct Board10 {
    engine::MemoryPreferenceStore prefs;
    testing::StoreInUse prefsInUse{prefs};  // before the engine, which reads it from its start
    engine::LogCapture quiet;
    engine::Engine engine{MakeBuildList(bench::OneLevelData(kLevel))};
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
