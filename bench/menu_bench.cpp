// menu_bench.cpp: opening a level menu of 100 levels, previews included: the longest of its first
// 60 frames, each frame run and painted as the window does.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/FramePainter.h"
#include "game/level/LevelsDBController.h"
#include "game/level/TierFile.h"
#include "scenes/DesignerData.h"
#include "tests/in_use.h"

namespace {
using namespace slipway;
namespace fs = std::filesystem;

constexpr int kLevels = 100;
constexpr int kFrames = 60;

/// An assets folder of 100 levels: the shipped 30 over and over, each under its own number.
struct HundredLevels {
    fs::path root;
    HundredLevels() {
        std::string pattern = (fs::temp_directory_path() / "slipway-menu-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        const fs::path shipped = fs::path(SLIPWAY_BINARY_DIR) / "assets";
        fs::create_directories(root / "Data/StreamingAssets/JSONMaps");
        fs::create_directories(root / "Data/Tiers");
        const std::vector<TierEntry> tier =
            ReadTierFile(Read(shipped / "Data/Tiers/tier0.json"), "tier0");
        std::string entries;
        for (int n = 1; n <= kLevels; ++n) {
            const TierEntry& source = tier[(n - 1) % tier.size()];
            fs::copy_file(shipped / (source.map + ".json"),
                          root / (LevelResourceName(n) + ".json"));
            entries += std::string(n == 1 ? "" : ",\n") + "{\"map\":\"" + LevelResourceName(n) +
                       "\",\"spawn\":{\"x\":" + std::to_string(source.spawn.x) +
                       ",\"y\":" + std::to_string(source.spawn.y) +
                       "},\"maxSteps\":" + std::to_string(source.maxSteps) + "}";
        }
        std::ofstream(root / "Data/Tiers/tier0.json") << "{\"levels\":[\n" << entries << "\n]}\n";
    }
    ~HundredLevels() { fs::remove_all(root); }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);  // every thread's, the painter's included
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/// Each iteration opens the menu afresh and runs and paints its first 60 frames. The counters:
/// the longest frame on the clock, the most processor time one frame took (which a busy machine
/// does not inflate), and the first frame, which builds the 100 cards.
/// MENU_BENCH_TRACE=1 prints every frame: index, wall time, processor time.
void BM_MenuOfHundredLevelsFirstFrames(benchmark::State& state) {
    HundredLevels assets;
    engine::MemoryPreferenceStore prefs;
    const testing::StoreInUse prefsInUse{prefs};
    engine::LogCapture quiet;
    engine::Resources::SetRoot(assets.root);
    LevelsDBController::SetDataFolder({});
    std::shared_ptr<DesignerData> data = LoadDesignerData();
    engine::TextCache texts;
    engine::Texture window{720, 1280};
    const bool trace = getenv("MENU_BENCH_TRACE") != nullptr;
    double worst = 0, worstCpu = 0, first = 0;
    for (auto _ : state) {
        engine::Engine engine(MakeBuildList(data));
        engine::FramePainter painter(texts);
        engine.LoadScene("Menu");
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = CpuMs();
            engine.Frame(1 / 60.f);
            painter.Paint(engine, engine::PixelView::Of(window));
            const double cpu = CpuMs() - cpuStart;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            if (trace) fprintf(stderr, "%2d %6.2f %6.2f\n", i, ms, cpu);
            worst = std::max(worst, ms);
            worstCpu = std::max(worstCpu, cpu);
            if (i == 0) first = std::max(first, ms);
        }
    }
    state.counters["worstFrameMs"] = worst;
    state.counters["worstFrameCpuMs"] = worstCpu;
    state.counters["firstFrameMs"] = first;
}
BENCHMARK(BM_MenuOfHundredLevelsFirstFrames)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
