// main.cpp: the entry point of the benchmarks, which draw text with the game's fonts.
#include <benchmark/benchmark.h>

#include "engine/platform/FontFolders.h"

int main(int argc, char** argv) {
    engine::FontSource::Use(engine::FontFolders::Game());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
