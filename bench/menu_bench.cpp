// menu_bench.cpp: opening a level menu of 100 levels, previews included: the longest of its first
// 60 frames, each frame run and painted as the window does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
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

/// Each iteration opens the menu afresh and runs its first 60 frames; the counters say how long
/// the longest of them took (run and paint), the first one, and the one the previews appear in.
void BM_MenuOfHundredLevelsFirstFrames(benchmark::State& state) {
    HundredLevels assets;
    engine::MemoryPreferenceStore prefs;
    engine::PlayerPrefs::Use(&prefs);
    engine::LogCapture quiet;
    engine::Resources::SetRoot(assets.root);
    LevelsDBController::SetDataFolder({});
    std::shared_ptr<DesignerData> data = LoadDesignerData();
    engine::TextCache texts;
    engine::Texture window{720, 1280};
    double worst = 0, first = 0, previews = 0;
    for (auto _ : state) {
        engine::Engine engine(MakeBuildList(data));
        engine::FramePainter painter(texts);
        engine.LoadScene("Menu");
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine.Frame(1 / 60.f);
            const auto ran = std::chrono::steady_clock::now();
            painter.Paint(engine, engine::PixelView::Of(window));
            if (getenv("MENU_BENCH_TRACE"))
                fprintf(stderr, "run %.2f ",
                        std::chrono::duration<double, std::milli>(ran - start).count());
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            worst = std::max(worst, ms);
            if (getenv("MENU_BENCH_TRACE")) fprintf(stderr, "%d %.2f\n", i, ms);
            if (i == 0) first = std::max(first, ms);
            if (i == 7) previews = std::max(previews, ms);  // 0.1 s after the start handler
        }
    }
    engine::PlayerPrefs::Use(nullptr);
    state.counters["worstFrameMs"] = worst;
    state.counters["firstFrameMs"] = first;
    state.counters["previewFrameMs"] = previews;
}
BENCHMARK(BM_MenuOfHundredLevelsFirstFrames)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
