// frame_paint_bench.cpp: what drawing a frame costs in a window: a frame in which only the clock
// changed, a still level select, and a whole board for comparison.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/FramePainter.h"
#include "game/level/LevelsDBController.h"
#include "scenes/DesignerData.h"
#include "tests/in_use.h"

namespace {
using namespace slipway;

/// The shipped game in one scene ("Game" opens level 1), painted into a window of 720 x 1280.
struct PaintedGame {
    engine::MemoryPreferenceStore prefs;
    testing::StoreInUse prefsInUse{prefs};
    engine::LogCapture quiet;
    std::unique_ptr<engine::Engine> engine;
    engine::TextCache texts;
    engine::FramePainter painter{texts};
    engine::Texture window{720, 1280};
    long long pixels = 0;

    explicit PaintedGame(std::string_view scene) {
        engine::Resources::SetRoot(std::string(SLIPWAY_BINARY_DIR) + "/assets");
        LevelsDBController::SetDataFolder({});
        engine = std::make_unique<engine::Engine>(MakeBuildList(LoadDesignerData()));
        engine->LoadSceneNow(scene);
        for (int i = 0; i < 60; ++i) engine->Frame(1 / 60.f);  // the board has settled
        Paint();
    }
    void Paint() {
        for (const engine::PixelRect& r : painter.Paint(*engine, engine::PixelView::Of(window)))
            pixels += r.area();
    }
};

/// The board at rest with its clock running: each frame only the "ss.ff" text changes.
void BM_PaintClockOnlyFrame(benchmark::State& state) {
    PaintedGame game("Game");
    game.pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.engine->Frame(1 / 60.f);
        state.ResumeTiming();
        game.Paint();
    }
    state.counters["pixels/frame"] =
        benchmark::Counter(static_cast<double>(game.pixels) / state.iterations());
}
BENCHMARK(BM_PaintClockOnlyFrame)->Unit(benchmark::kMicrosecond);

/// The level select with nothing moving: the list is built and compared, nothing is drawn.
void BM_PaintStillLevelSelect(benchmark::State& state) {
    PaintedGame game("Menu");
    game.pixels = 0;
    for (auto _ : state) game.Paint();
    state.counters["pixels/frame"] =
        benchmark::Counter(static_cast<double>(game.pixels) / state.iterations());
}
BENCHMARK(BM_PaintStillLevelSelect)->Unit(benchmark::kMicrosecond);

/// The whole board drawn again, as every frame was before damage tracking.
void BM_PaintWholeBoard(benchmark::State& state) {
    PaintedGame game("Game");
    for (auto _ : state) {
        game.painter.Invalidate();
        game.Paint();
    }
}
BENCHMARK(BM_PaintWholeBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
