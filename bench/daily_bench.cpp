// daily_bench.cpp: what today's card costs when it is pressed (the day's level drawn), and what
// reading a level code costs (a link opened, a play run started).
#include <benchmark/benchmark.h>

#include "game/level/DailyLevel.h"
#include "game/level/LevelCode.h"

namespace {

// One day's level, over 60 days in turn, so the figure is the mean of a season of days.
void BM_LevelOfTheDay(benchmark::State& state) {
    const slipway::CalendarDate first = slipway::ParseCalendarDate("2026-06-01");
    int64_t day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(slipway::LevelOfTheDay(first.Plus(day)).code);
        day = (day + 1) % 60;
    }
}
BENCHMARK(BM_LevelOfTheDay)->Unit(benchmark::kMillisecond)->Iterations(60);

// A code read and its level checked, as the game does before it plays one.
void BM_ReadLevelCode(benchmark::State& state) {
    const std::string code = slipway::LevelOfTheDay(slipway::ParseCalendarDate("2026-06-01")).code;
    for (auto _ : state) benchmark::DoNotOptimize(slipway::ReadLevelCode(code).maxSteps);
}
BENCHMARK(BM_ReadLevelCode)->Unit(benchmark::kMicrosecond);

}  // namespace
