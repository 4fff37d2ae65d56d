// analysis_bench.cpp: what the level editor works out after every edit, on the largest boards.
#include <benchmark/benchmark.h>

#include "bench/bench_levels.h"
#include "game/level/AsciiBoard.h"
#include "game/level/LevelAnalysis.h"
#include "game/level/LevelDifficulty.h"
#include "game/level/Solver.h"

namespace {

void Analyse(benchmark::State& state, const char* art) {
    const slipway::AsciiLevel level = slipway::ParseAsciiLevel(art);
    for (auto _ : state) {
        const slipway::LevelAnalysis analysis =
            slipway::AnalyseLevel(level.board, {level.spawn.col, level.spawn.row});
        benchmark::DoNotOptimize(analysis.report.minSteps[0]);
    }
}

// The solve alone on the same board, for comparison: the rest is the search for dead ends.
void SolveOnly(benchmark::State& state, const char* art) {
    const slipway::AsciiLevel level = slipway::ParseAsciiLevel(art);
    for (auto _ : state) {
        const slipway::Solver solver(level.board, {level.spawn.col, level.spawn.row});
        benchmark::DoNotOptimize(solver.FromStart().AtLeast(1).steps);
    }
}

// The difficulty of one level: its 256 model players and the figures of its positions. The
// level check rates every level of the pack this way.
void Rate(benchmark::State& state, const char* art) {
    const slipway::AsciiLevel level = slipway::ParseAsciiLevel(art);
    for (auto _ : state) {
        const slipway::LevelDifficulty rating =
            slipway::RateDifficulty(level.board, {level.spawn.col, level.spawn.row});
        benchmark::DoNotOptimize(rating.difficulty);
    }
}

// The pack's last level: 9 x 12, 12 coins, 7 deadly cells.
constexpr const char* kLastLevel =
    "#########\n"
    "#.##c..c#\n"
    "#x##.#c.E\n"
    "#c..c#.##\n"
    "#.c.....#\n"
    "#x..#.c.#\n"
    "#...#..x#\n"
    "#xoxc...#\n"
    "##c#.x..#\n"
    "#..#c##.#\n"
    "#c.c.##x#\n"
    "#########\n";

BENCHMARK_CAPTURE(Rate, LastLevel, kLastLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveOnly, TwelveByTwelveTwelveCoins, slipway::bench::kTwelveByTwelve)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analyse, TwelveByTwelveTwelveCoins, slipway::bench::kTwelveByTwelve)
    ->Unit(benchmark::kMillisecond);

}  // namespace
