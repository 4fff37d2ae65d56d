// solver_bench.cpp: solving each shipped level from its spawn, board coding and slide table
// included.
#include <benchmark/benchmark.h>

#include <string>

#include "game/level/AsciiBoard.h"
#include "game/level/Solver.h"
#include "tests/support/levels_pack.h"

namespace {

using slipway::testing::PackLevel;

void SolveLevel(benchmark::State& state, const PackLevel& level) {
    for (auto _ : state) {
        const slipway::Solver solver(level.board, level.spawn);
        benchmark::DoNotOptimize(solver.FromStart().AtLeast(1).steps);
    }
}

// The largest board the pack allows with all 12 coin slots used: every coin mask comes into play.
void SolveTwelveCoins(benchmark::State& state) {
    const slipway::AsciiLevel level = slipway::ParseAsciiLevel(
        "####E#####\n"
        "#c...#..c#\n"
        "#.#c...#.#\n"
        "#...#.c..#\n"
        "#c#.....##\n"
        "#...c.#..#\n"
        "##.#...c.#\n"
        "#c...#...#\n"
        "#..#..c#.#\n"
        "#.c...#.c#\n"
        "#o..#...c#\n"
        "##########\n");
    for (auto _ : state) {
        const slipway::Solver solver(level.board, {level.spawn.col, level.spawn.row});
        benchmark::DoNotOptimize(solver.FromStart().AtLeast(1).steps);
    }
}
BENCHMARK(SolveTwelveCoins)->Unit(benchmark::kMillisecond);

// One benchmark per level of the pack copied beside the binaries.
const bool kRegistered = [] {
    for (const PackLevel& level :
         slipway::testing::LoadPack(std::string(SLIPWAY_BINARY_DIR) + "/assets")) {
        benchmark::RegisterBenchmark(("SolveLevel/" + std::to_string(level.number)).c_str(),
                                     SolveLevel, level)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
