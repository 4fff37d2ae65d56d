// record_window_test.cpp: a session played in a real window under Xvfb, started at level 5 and
// killed without warning, replays headless from its file alone to the same scene, steps, stars
// and stored progress.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/json/Json.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "levels_run.h"
#include "store_temp_folder.h"

namespace {
namespace fs = std::filesystem;
using slipway::testing::RunCommand;

// Level 5's three-star road, one key a second: the ball is at rest before each key.
constexpr const char* kKeys = "Up Right Left Down Right Left Up";

std::string StoredProgress(const fs::path& dataDir) {
    auto store = engine::SqlitePreferenceStore::Open(dataDir / "prefs.sqlite3");
    return store->GetString("LastSave");
}

std::string SlipwayBinary() { return std::string(SLIPWAY_BINARY_DIR) + "/slipway"; }

// Plays the keys in a window under a fresh folder in `root`; returns the folder.
fs::path PlayInAWindow(const fs::path& root, int attempt) {
    const fs::path folder = root / ("attempt" + std::to_string(attempt));
    fs::create_directories(folder);
    // The game in a window of its own X server (the tests' dummy video driver unset); keys
    // once it shows; SIGKILL 1.5 s after the last key, so nothing of it ends cleanly.
    const std::string play =
        "cd " + folder.string() + " && env -u SDL_VIDEODRIVER " + SlipwayBinary() +
        " --level 5 --record session.json --data-dir played & pid=$!; " +
        "timeout 30 xdotool search --sync --onlyvisible --name Slipway >/dev/null || exit 3; " +
        "sleep 1; xdotool mousemove 200 300; for k in " + kKeys +
        "; do xdotool key $k; sleep 1; done; sleep 1.5; kill -9 $pid";
    const auto window = RunCommand("timeout 60 xvfb-run -a sh -c '" + play + "'");
    EXPECT_EQ(window.code, 0) << window.out;
    return folder;
}

constexpr const char* kLevel5Won = R"({"index":5,"isComplete":true,"isLocked":false,"stars":3})";

TEST(RecordedWindow, AKilledSessionStartedAtALevelReplaysFromItsFileAlone) {
    if (RunCommand("command -v xvfb-run && command -v xdotool").code != 0)
        GTEST_SKIP() << "needs xvfb-run and xdotool (./do test installs them)";
    engine::testing::TempFolder root;
    // The game rightly ignores a key while the ball still slides, and a machine busy with other
    // tests can stall the window for the second between two keys. So a window that did not win
    // is played again, twice at most, and the last one played is the one replayed.
    fs::path folder;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        folder = PlayInAWindow(root.Path(), attempt);
        if (StoredProgress(folder / "played").find(kLevel5Won) != std::string::npos) break;
        std::cerr << "attempt " << attempt << ": the window did not win (a key came while the "
                  << "ball slid)\n";
    }
    const fs::path session = folder / "session.json";

    // Valid after the kill, starting where the game did and ending with the wait after the
    // last key, which only the kill ended.
    const auto steps = engine::ParseJson(engine::testing::ReadFile(session));
    ASSERT_GE(steps.size(), 3u) << steps.dump();
    EXPECT_EQ(steps.front(), engine::ParseJson(R"({"start": {"scene": "Game", "level": 5}})"));
    ASSERT_TRUE(steps.back().contains("wait")) << steps.dump();
    EXPECT_GE(steps.back()["wait"].get<double>(), 1.0) << steps.dump();

    const auto replay =
        RunCommand(SlipwayBinary() + " --headless --report --script " + session.string() +
                   " --data-dir " + (folder / "replayed").string());
    ASSERT_EQ(replay.code, 0) << replay.out;
    const auto report = engine::ParseJson(replay.out.substr(replay.out.find('{')));
    EXPECT_EQ(report["scene"], "Game");
    EXPECT_EQ(report["steps"], 7) << "every key moved the ball, in the window and the replay\n"
                                  << steps.dump();
    EXPECT_EQ(report["stars"], 3);
    const std::string stored = StoredProgress(folder / "played");
    EXPECT_NE(stored.find(kLevel5Won), std::string::npos) << stored;
    EXPECT_EQ(StoredProgress(folder / "replayed"), stored);
}

}  // namespace
