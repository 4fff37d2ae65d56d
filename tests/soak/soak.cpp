// soak.cpp: plays thousands of levels headless with random moves, through the level menu and
// the game scene, as a restless player would, and watches for errors and growing memory.
//   slipway_soak LEVELS SEED DATA_DIR
// Prints one JSON object: levels, frames, errors, and for each thousand levels the peak resident
// size and the peak of the heap the game holds. Exit 0 when no error was logged, the memory
// stayed flat (the last thousand levels at most 1 MiB above the first) and every Escape led to
// the menu for good; 1 otherwise.
//
// Flat is judged on the resident size in a plain build. Under the sanitizers it is judged on the
// heap: there the resident size is mostly the sanitizer's quarantine of freed blocks (256 MB),
// whose make-up drifts by a few MiB from one thousand levels to the next, up and down, whatever
// the game does.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/render/Screen.h"
#include "engine/replay/SceneScript.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameStart.h"

using namespace slipway;

namespace {

constexpr float kFps = 60;
constexpr int kWindow = 1000;  // levels over which peak memory is compared

/// A /proc/self/status figure in KiB ("VmHWM", "VmRSS").
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// Under the sanitizers the allocator is ASan's, and this names the bytes the game holds; in a
// plain build it is absent and glibc's own count serves.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

bool Sanitized() { return __sanitizer_get_current_allocated_bytes != nullptr; }

/// The heap the game holds now, in KiB: the resident size less the allocator's own keeping.
long LiveHeapKiB() {
    if (Sanitized()) return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

/// Starts a new peak: the kernel resets VmHWM to the present size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

engine::ScriptStep Step(engine::ScriptStep::Kind kind) {
    engine::ScriptStep step;
    step.kind = kind;
    return step;
}

engine::ScriptStep Wait(double seconds) {
    engine::ScriptStep step = Step(engine::ScriptStep::Kind::Wait);
    step.seconds = seconds;
    return step;
}

engine::ScriptStep Move(int direction, bool bySwipe) {
    static constexpr engine::Key kKeys[] = {engine::Key::Down, engine::Key::Up, engine::Key::Right,
                                            engine::Key::Left};
    engine::ScriptStep step =
        Step(bySwipe ? engine::ScriptStep::Kind::Swipe : engine::ScriptStep::Kind::Key);
    step.direction = static_cast<engine::SwipeDirection>(direction);
    step.key = kKeys[direction];
    return step;
}

engine::ScriptStep Escape() {
    engine::ScriptStep step = Step(engine::ScriptStep::Kind::Key);
    step.key = engine::Key::Escape;
    return step;
}

/// The level cards whose middle is on the screen now (locked ones too: their taps miss).
std::vector<int> CardsInSight(const engine::Engine& engine, int levelCount) {
    std::vector<int> cards;
    for (int n = 1; n <= levelCount; ++n) {
        auto card = engine.FindByName("MenuCanvas/Levels/Container/Level" + std::to_string(n));
        if (!card || !card->activeInHierarchy()) continue;
        auto rect = card->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const auto [x, y] = rect->ScreenCentre();
        if (x >= 0 && y >= 0 && x <= engine::Screen::width() && y <= engine::Screen::height())
            cards.push_back(n);
    }
    return cards;
}

/// A tap on a random card in sight, or on level 1's when none is.
std::vector<engine::ScriptStep> OpenSteps(std::mt19937& random, const std::vector<int>& cards) {
    engine::ScriptStep tap = Step(engine::ScriptStep::Kind::Tap);
    const int level = cards.empty() ? 1 : cards[random() % cards.size()];
    tap.text = "MenuCanvas/Levels/Container/Level" + std::to_string(level);
    return {tap, Wait(0.6)};
}

/// A few random moves, by key or swipe, with pauses of random length (some cut a slide short),
/// then Escape back to the menu.
std::vector<engine::ScriptStep> PlaySteps(std::mt19937& random) {
    std::uniform_int_distribution<int> moves(1, 12), direction(0, 3), how(0, 1);
    std::uniform_real_distribution<double> pause(0.05, 0.7);
    std::vector<engine::ScriptStep> steps;
    for (int m = moves(random); m > 0; --m) {
        steps.push_back(Move(direction(random), how(random) == 1));
        steps.push_back(Wait(pause(random)));
    }
    steps.push_back(Escape());
    steps.push_back(Wait(0.7));
    return steps;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: slipway_soak LEVELS SEED DATA_DIR\n");
        return 2;
    }
    const int levels = std::atoi(argv[1]);
    std::mt19937 random(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::LogCapture log;

    // The game's own start, with its log file and outbox in the soak's data folder.
    const std::filesystem::path dataFolder = argv[3];
    Game game =
        StartGame({.assets = engine::Resources::FindAssetsFolder(std::nullopt),
                   .dataFolder = dataFolder,
                   .prefs = engine::SqlitePreferenceStore::Open(dataFolder / "prefs.sqlite3")});
    const int levelCount = static_cast<int>(game.data->tiers[0]->mapLoaders.size());
    OpenFirstScene(game);
    std::unique_ptr<engine::Engine>& engine = game.engine;
    const auto noShots = [](const std::string&) { return false; };

    // The capture is emptied after every level, keeping only what the report needs, so that the
    // soak's own record of ten thousand levels of log lines does not count as the game's memory.
    int errors = 0;
    engine::Json errorLines = engine::Json::array();
    const auto drainLog = [&] {
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level != engine::LogLevel::Error) continue;
            if (++errors <= 20) errorLines.push_back(line.text);
        }
        log.Clear();
    };

    long long frames = engine::RunSceneScript(*engine, {Wait(3)}, kFps, noShots).frames;
    long firstPeak = -1, lastPeak = -1, heapPeak = 0, firstHeapPeak = -1, lastHeapPeak = -1;
    engine::Json peaks = engine::Json::array(), heapPeaks = engine::Json::array();
    int played = 0, missed = 0, strayBoards = 0;
    ResetPeak();
    // Escape leads to the menu, and the menu stays: a board that comes back on its own is a
    // fault, and the run stops there.
    const auto strayBoard = [&] {
        const std::string scene = engine->activeScene()->name();
        if (scene == "Menu") return false;
        strayBoards = 1;
        std::cerr << "slipway_soak: after level " << played << " the menu was left for \"" << scene
                  << "\" on its own\n";
        return true;
    };
    while (played < levels && !strayBoard()) {
        const engine::SceneScriptReport open = engine::RunSceneScript(
            *engine, OpenSteps(random, CardsInSight(*engine, levelCount)), kFps, noShots);
        frames += open.frames;
        heapPeak = std::max(heapPeak, LiveHeapKiB());  // on the board, before the moves
        if (open.failedStep || open.scene != "Game") {
            // A locked card, or one out of sight: scroll the list a little either way.
            const engine::SwipeDirection way =
                random() % 2 ? engine::SwipeDirection::Right : engine::SwipeDirection::Left;
            frames += engine::RunSceneScript(
                          *engine, {Move(static_cast<int>(way), true), Wait(0.5)}, kFps, noShots)
                          .frames;
            if (++missed > 100 * (played + 10)) break;  // the menu stopped opening levels
            continue;
        }
        frames += engine::RunSceneScript(*engine, PlaySteps(random), kFps, noShots).frames;
        ++played;
        drainLog();
        heapPeak = std::max(heapPeak, LiveHeapKiB());
        if (played % kWindow == 0 || played == levels) {
            const long peak = StatusKiB("VmHWM");
            if (firstPeak < 0) std::tie(firstPeak, firstHeapPeak) = std::tie(peak, heapPeak);
            std::tie(lastPeak, lastHeapPeak) = std::tie(peak, heapPeak);
            peaks.push_back(peak);
            heapPeaks.push_back(heapPeak);
            heapPeak = 0;
            ResetPeak();
        }
    }
    if (strayBoards == 0) strayBoard();  // after the last level too
    engine.reset();
    engine::PlayerPrefs::Use(nullptr);

    drainLog();
    constexpr long kAllowanceKiB = 1024;
    const bool flat = Sanitized() ? lastHeapPeak <= firstHeapPeak + kAllowanceKiB
                                  : lastPeak <= firstPeak + kAllowanceKiB;
    const bool allPlayed = played == levels;
    engine::Json out = {{"levels", played},
                        {"frames", frames},
                        {"missedTaps", missed},
                        {"boardsAfterEscape", strayBoards},
                        {"errors", errors},
                        {"errorLines", errorLines},
                        {"firstPeakKiB", firstPeak},
                        {"lastPeakKiB", lastPeak},
                        {"peakKiBByWindow", peaks},
                        {"heapPeakKiBByWindow", heapPeaks},
                        {"flatJudgedOn", Sanitized() ? "heap" : "resident size"},
                        {"flat", flat}};
    std::cout << out.dump() << std::endl;
    return errors == 0 && flat && allPlayed && strayBoards == 0 ? 0 : 1;
}
