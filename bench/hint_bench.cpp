// hint_bench.cpp: the hint and the dead-end check (one search, HintSearch) on every shipped level
// from its slowest position, on 12 x 12 boards with 12 coins, and the frame of a move on such a
// board, in which the game asks for both.
//
// Targets: at most 1 ms on any shipped level, at most 16 ms (a frame) on a 12 x 12 board with 12
// coins. Measured with `build/default/slipway_bench --benchmark_filter='Hint|MoveFrame'`
// (RelWithDebInfo, a shared 15-core build machine under load): the slowest shipped position
// 0.004 ms (level 26 of 30); the 12 x 12 board 0.40 ms from its start and 4.7 ms at a dead end
// that searches all its 223,232 positions; the whole frame of a move there 4.8 ms. A board
// larger still is searched 589,824 positions a frame (some 12 ms here), its hint a few frames
// late.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_levels.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/gameplay/Generation.h"
#include "game/level/AsciiBoard.h"
#include "game/level/Solver.h"
#include "scenes/DesignerData.h"
#include "tests/support/levels_pack.h"

namespace {

using namespace slipway;

// No exit, and walls that let the ball rest almost anywhere with almost any coins taken: the
// most positions (223,232) a search of some thousands of random changes to a 12 x 12 board with
// 12 coins could find. Every position is a dead end, so a check searches them all.
const char* kTwelveCoinsNoWayOut =
    "############\n"
    "##..c#c#c.##\n"
    "#....#.##..#\n"
    "#.#....#...#\n"
    "#c..#..c..c#\n"
    "#.....#....#\n"
    "##.......#c#\n"
    "#.c..#c#...#\n"
    "#c##...#..##\n"
    "#.......#.c#\n"
    "#o..#...c..#\n"
    "############\n";

Solver SolverOf(const std::string& art) {
    const AsciiLevel level = ParseAsciiLevel(art);
    return Solver(level.board, {level.spawn.col, level.spawn.row});
}

void HintFrom(benchmark::State& state, const Solver& solver, PlayState position) {
    for (auto _ : state) benchmark::DoNotOptimize(solver.HintFrom(position).stars);
}

// From the start, where a 3-star road ends the search early.
void BM_HintTwelveCoinsFromStart(benchmark::State& state) {
    const Solver solver = SolverOf(bench::kTwelveByTwelve);
    HintFrom(state, solver, solver.Start());
}
BENCHMARK(BM_HintTwelveCoinsFromStart)->Unit(benchmark::kMillisecond);

// The worst a dead-end check is known to meet: the search covers every position the ball and
// the coins can reach before it says no win is left.
void BM_HintTwelveCoinsAtADeadEnd(benchmark::State& state) {
    const Solver solver = SolverOf(kTwelveCoinsNoWayOut);
    HintFrom(state, solver, solver.Start());
    state.counters["positions"] = static_cast<double>(solver.ReachableStates().size());
}
BENCHMARK(BM_HintTwelveCoinsAtADeadEnd)->Unit(benchmark::kMillisecond);

// The game scene on the 12 x 12 board with no way out.
struct TwelveBoard {
    engine::MemoryPreferenceStore prefs;
    engine::LogCapture quiet;
    std::unique_ptr<engine::Engine> engine;
    Generation* gen = nullptr;

    TwelveBoard() {
        engine::PlayerPrefs::Use(&prefs);
        engine = std::make_unique<engine::Engine>(
            MakeBuildList(bench::OneLevelData(kTwelveCoinsNoWayOut)));
        engine->LoadSceneNow("Game");
        gen = engine->FindObjectOfType<Generation>().Get();
    }
    ~TwelveBoard() {
        engine.reset();
        engine::PlayerPrefs::Use(nullptr);
    }
    void Settle() {
        for (int i = 0; i < 600 && !gen->BallInTarget(); ++i) engine->Frame(1 / 60.f);
        engine->Frame(1 / 60.f);
    }
};

// The whole frame in which a move is made: the move, the solve of the new position, the draw
// of the help. Between frames (untimed) the move is taken back.
void BM_MoveFrameTwelveCoins(benchmark::State& state) {
    TwelveBoard board;
    board.Settle();
    for (auto _ : state) {
        board.engine->input().PressKey(engine::Key::Right);
        board.engine->Frame(1 / 60.f);
        state.PauseTiming();
        board.Settle();
        board.gen->Undo();
        board.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveFrameTwelveCoins)->Unit(benchmark::kMillisecond);

// For each shipped level, the reachable position whose hint takes longest.
PlayState SlowestPosition(const Solver& solver) {
    PlayState slowest = solver.Start();
    double worst = 0;
    for (PlayState position : solver.ReachableStates()) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(solver.HintFrom(position).stars);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (took > worst) worst = took, slowest = position;
    }
    return slowest;
}

const bool kRegistered = [] {
    for (const testing::PackLevel& level :
         testing::LoadPack(std::string(SLIPWAY_BINARY_DIR) + "/assets")) {
        benchmark::RegisterBenchmark(
            ("BM_HintSlowestShippedPosition/" + std::to_string(level.number)).c_str(),
            [level](benchmark::State& state) {
                const Solver solver(level.board, level.spawn);
                HintFrom(state, solver, SlowestPosition(solver));
            })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
