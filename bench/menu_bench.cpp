// menu_bench.cpp: the level menu of 120 levels scrolled from its first card to its last at two
// window sizes, and opened; each frame run and painted as the window does.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/FramePainter.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelsDBController.h"
#include "game/level/TierFile.h"
#include "scenes/DesignerData.h"
#include "tests/support/in_use.h"

namespace {
using namespace slipway;
namespace fs = std::filesystem;

constexpr int kLevels = 120;

/// An assets folder of 120 levels: the shipped 30 over and over, each under its own number.
struct ManyLevels {
    fs::path root;
    explicit ManyLevels(int levels = kLevels) {
        std::string pattern = (fs::temp_directory_path() / "slipway-menu-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        const fs::path shipped = fs::path(SLIPWAY_BINARY_DIR) / "assets";
        fs::create_directories(root / "Data/StreamingAssets/JSONMaps");
        fs::create_directories(root / "Data/Tiers");
        const std::vector<TierEntry> tier =
            ReadTierFile(Read(shipped / "Data/Tiers/tier0.json"), "tier0");
        std::string entries;
        for (int n = 1; n <= levels; ++n) {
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
    ~ManyLevels() { fs::remove_all(root); }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

/// The levels, a memory store in place of the player's, the game's designer data and a text
/// cache: what each benchmark below opens its menus with.
struct MenuOfLevels {
    ManyLevels assets;
    engine::MemoryPreferenceStore prefs;
    const testing::StoreInUse prefsInUse{prefs};
    engine::LogCapture quiet;
    std::shared_ptr<DesignerData> data;
    engine::TextCache texts;
    explicit MenuOfLevels(int levels = kLevels) : assets(levels) {
        engine::Resources::SetRoot(assets.root);
        LevelsDBController::SetDataFolder({});
        data = LoadDesignerData();
    }
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);  // every thread's, the painter's included
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// One frame run and painted as the window does; its processor time in milliseconds.
double TimedFrame(engine::Engine& engine, engine::FramePainter& painter, engine::Texture& window) {
    const double start = CpuMs();
    engine.Frame(1 / 60.f);
    painter.Paint(engine, engine::PixelView::Of(window));
    return CpuMs() - start;
}

/// The frame times of a scroll, as the benchmark's counters: the median and the longest.
void CountFrames(benchmark::State& state, std::vector<double> frames) {
    std::sort(frames.begin(), frames.end());
    state.counters["medianFrameCpuMs"] = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["longestFrameCpuMs"] = frames.empty() ? 0 : frames.back();
    state.counters["frames"] = static_cast<double>(frames.size()) / state.iterations();
}

/// The menu of 120 levels opened in a window of the benchmark's size (its argument is the
/// width; the height is 16:9), given 30 frames for its previews, then dragged by a finger at a
/// steady 9.7 points a frame from its first card to its last. The counters: the median and the
/// longest frame of processor time while it scrolls (which a busy machine inflates less than
/// the clock),
/// how many frames that took, and the share of them the painter drew by moving the last
/// picture. MENU_BENCH_TRACE=1 prints every frame: index, processor time, list position.
/// Measured on the developer's machine (15 cores shared with other builds, which moved every
/// figure by up to a half), median / longest ms of processor time a frame, before and after the
/// scroll was copied and pictures blended in integers:
///   720 x 1280:  before 7.3-8.8 / 12.5-16.2, after 0.7-1.2 / 1.1-1.9
///   1440 x 2560: before 27.4-33.2 / 49.5-69.2, after 1.0-2.2 / 2.0-3.6
/// BM_MenuAtRest, a resting frame with 30 / 120 levels: before 0.24 / 0.66-0.93, after
/// 0.17-0.30 / 0.36-0.38 (what still grows is the engine's walk over every component each
/// frame). 10,000 levels open (the whole run of `slipway --headless --frames 2`) in 0.9 s, 18 s
/// before. In a real window (bench/menu_scroll.sh, 120 levels, the wheel / a drag), share of a
/// core while scrolling and median / longest ms a frame: 720 x 1280 before 56.7% and 13.3 / 16.1
/// (wheel), after 9-14% and 1.9-3.0 / 4.4-6.5 (wheel), 10-15% and 1.7-2.9 / 2.7-5.3 (drag);
/// 1440 x 2560 before 67.8% and 46.7 / 68.2 (wheel), after 15-22% and 3.5-4.8 / 6.5-9.8
/// (wheel), 13-26% and 2.7-4.9 / 5.0-7.5 (drag); at rest 0.4-1.0% before and after. Measured
/// again once a frame visited only the components with handlers (load average 8 to 18):
/// 720 x 1280 7.4-8.4% and 1.7-1.9 / 3.8-4.8 (wheel), 7.7-8.3% and 1.3-1.5 / 4.0-4.2 (drag);
/// 1440 x 2560 14.4-14.7% and 3.4-3.5 / 6.0-6.1 (wheel), 8.0-9.0% and 1.8-1.9 / 4.1-4.7
/// (drag); at rest 0.2-0.6%. Measured again once a window with no sound device stopped SDL's
/// sound side (whose thread, looking for sound cards every 5 s, had put 2.5 ms into a frame)
/// and texts were kept whole (load average 6 to 17): 720 x 1280 6.7-7.5% and 1.6-1.7 / 2.2-2.6
/// (wheel), 8.7% and 1.5 / 2.3 (drag); 1440 x 2560 11.9-15.4% and 2.8-3.7 / 4.5-5.1 (wheel),
/// 10.9% and 2.1 / 4.2 (drag); at rest 0.2-0.4%.
void BM_MenuScrollsFromFirstToLastCard(benchmark::State& state) {
    MenuOfLevels menu;
    std::shared_ptr<DesignerData>& data = menu.data;
    engine::TextCache& texts = menu.texts;
    const int width = static_cast<int>(state.range(0));
    engine::Texture window{width, width * 16 / 9};
    const bool trace = getenv("MENU_BENCH_TRACE") != nullptr;
    std::vector<double> frames;
    int scrolled = 0;
    for (auto _ : state) {
        engine::Engine engine(MakeBuildList(data));
        engine::FramePainter painter(texts);
        engine.LoadScene("Menu");
        for (int i = 0; i < 30; ++i) TimedFrame(engine, painter, window);
        auto list = engine.FindByName("Container")->GetComponent<engine::RectTransform>();
        const int scrollsBefore = painter.scrolls();
        float x = 600;
        engine.input().TouchBegan({x, 640});
        TimedFrame(engine, painter, window);
        // Until the list stops moving: held at its last column.
        for (float last = 1;;) {
            x -= 9.7f;
            if (x < 100) {  // the finger lifts and goes back for another stroke
                engine.input().TouchEnded({x, 640});
                TimedFrame(engine, painter, window);
                x = 600;
                engine.input().TouchBegan({x, 640});
                TimedFrame(engine, painter, window);
                continue;
            }
            engine.input().TouchMoved({x, 640});
            const float before = list->anchoredPosition().x;
            const double ms = TimedFrame(engine, painter, window);
            const float now = list->anchoredPosition().x;
            if (trace) fprintf(stderr, "%4zu %6.2f %9.1f\n", frames.size(), ms, now);
            // Held at the end, give or take the last bit of a float, for two frames: done.
            if (std::abs(now - before) < 0.01f && std::abs(last) < 0.01f) break;
            last = now - before;
            frames.push_back(ms);
        }
        engine.input().TouchEnded({x, 640});
        scrolled = painter.scrolls() - scrollsBefore;
    }
    CountFrames(state, frames);
    state.counters["copiedShare"] =
        frames.empty() ? 0 : scrolled * state.iterations() / static_cast<double>(frames.size());
}
BENCHMARK(BM_MenuScrollsFromFirstToLastCard)
    ->Arg(720)
    ->Arg(1440)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// The menu of 120 levels flung by the mouse wheel as bench/menu_scroll.sh flings it in a real
/// window: a notch towards the last card every 25 ms for 3.5 s (the list glides some 200 pixels
/// a frame at 1440 x 2560), at 60 frames a second, until it stands still. Each frame's
/// processor time: what the window's share of a core is made of, without the X server's noise.
/// Measured (load average 8 to 9), median / longest ms: 720 x 1280 0.68-0.96 / 1.5-1.9, and
/// 0.63-0.92 / 1.3-1.9 once texts were kept whole; 1440 x 2560 1.40-2.39 / 1.9-3.7, and
/// 1.42-2.21 / 2.5-4.1 (9.00 G instructions in all under callgrind before, 8.42 G after). With
/// the copy and its strip drawn band by band, texts that move with the copy across the left
/// edge and cheaper component look-ups: 5.66 G instructions, and 2.9 / 4.5 ms (quiet machine).
void BM_MenuFlungByTheWheel(benchmark::State& state) {
    MenuOfLevels menu;
    const int width = static_cast<int>(state.range(0));
    engine::Texture window{width, width * 16 / 9};
    std::vector<double> frames;
    for (auto _ : state) {
        engine::Engine engine(MakeBuildList(menu.data));
        engine::FramePainter painter(menu.texts);
        engine.LoadScene("Menu");
        for (int i = 0; i < 30; ++i) TimedFrame(engine, painter, window);
        auto list = engine.FindByName("Container")->GetComponent<engine::RectTransform>();
        constexpr int kNotches = 140;
        for (int frame = 0, notches = 0;; ++frame) {
            // The notches that fell due during this frame.
            const int due = std::min(kNotches, static_cast<int>(frame / 60.0 / 0.025));
            if (due > notches) engine.input().Scroll({0, -static_cast<float>(due - notches)});
            notches = due;
            const float before = list->anchoredPosition().x;
            const double ms = TimedFrame(engine, painter, window);
            if (list->anchoredPosition().x == before) {
                if (notches == kNotches) break;
                continue;  // a frame that showed nothing new
            }
            frames.push_back(ms);
        }
    }
    CountFrames(state, std::move(frames));
}
BENCHMARK(BM_MenuFlungByTheWheel)
    ->Arg(720)
    ->Arg(1440)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/// Opening the menu of 120 levels: the first frame builds the cards, and the most processor
/// time of one of its first 60 frames (previews drawn).
void BM_MenuOpens(benchmark::State& state) {
    MenuOfLevels menu;
    std::shared_ptr<DesignerData>& data = menu.data;
    engine::TextCache& texts = menu.texts;
    engine::Texture window{720, 1280};
    double worst = 0, first = 0, rest = 0;
    for (auto _ : state) {
        engine::Engine engine(MakeBuildList(data));
        engine::FramePainter painter(texts);
        engine.LoadScene("Menu");
        for (int i = 0; i < 60; ++i) {
            const double ms = TimedFrame(engine, painter, window);
            worst = std::max(worst, ms);
            if (i == 0) first = std::max(first, ms);
            if (i == 59) rest = std::max(rest, ms);
        }
    }
    state.counters["firstFrameCpuMs"] = first;
    state.counters["worstFrameCpuMs"] = worst;
    state.counters["restingFrameCpuMs"] = rest;
}
BENCHMARK(BM_MenuOpens)->Unit(benchmark::kMillisecond)->Iterations(5);

/// A frame of the menu at rest, its previews drawn, with as many levels as the argument: the
/// median processor time of frames 120 to 419, and the first frame (the menu built).
void BM_MenuAtRest(benchmark::State& state) {
    MenuOfLevels menu(static_cast<int>(state.range(0)));
    std::shared_ptr<DesignerData>& data = menu.data;
    engine::TextCache& texts = menu.texts;
    engine::Texture window{720, 1280};
    double opening = 0, resting = 0;
    for (auto _ : state) {
        const double start = CpuMs();
        engine::Engine engine(MakeBuildList(data));
        engine::FramePainter painter(texts);
        engine.LoadScene("Menu");
        TimedFrame(engine, painter, window);
        opening = CpuMs() - start;
        for (int i = 1; i < 120; ++i) TimedFrame(engine, painter, window);
        std::vector<double> frames;
        for (int i = 0; i < 300; ++i) frames.push_back(TimedFrame(engine, painter, window));
        std::sort(frames.begin(), frames.end());
        resting = frames[frames.size() / 2];
    }
    state.counters["openingCpuMs"] = opening;
    state.counters["restingFrameCpuMs"] = resting;
}
BENCHMARK(BM_MenuAtRest)
    ->Arg(30)
    ->Arg(120)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
