// record_window_test.cpp: a session played in a real window under Xvfb, started at level 5 and
// killed without warning, replays headless from its file alone to the same scene, steps, stars
// and stored progress.
#include <gtest/gtest.h>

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

TEST(RecordedWindow, AKilledSessionStartedAtALevelReplaysFromItsFileAlone) {
    if (RunCommand("command -v xvfb-run && command -v xdotool").code != 0)
        GTEST_SKIP() << "needs xvfb-run and xdotool (./do test installs them)";
    engine::testing::TempFolder root;
    const fs::path session = root / "session.json";
    const std::string slipway = std::string(SLIPWAY_BINARY_DIR) + "/slipway";
    // The game in a window of its own X server (the tests' dummy video driver unset); keys
    // once it shows; SIGKILL 1.5 s after the last key, so nothing of it ends cleanly.
    const std::string play =
        "cd " + root.Path().string() + " && env -u SDL_VIDEODRIVER " + slipway +
        " --level 5 --record session.json --data-dir played & pid=$!; " +
        "timeout 30 xdotool search --sync --onlyvisible --name Slipway >/dev/null || exit 3; " +
        "sleep 1; xdotool mousemove 200 300; for k in " + kKeys +
        "; do xdotool key $k; sleep 1; done; sleep 1.5; kill -9 $pid";
    const auto window = RunCommand("timeout 60 xvfb-run -a sh -c '" + play + "'");
    ASSERT_EQ(window.code, 0) << window.out;

    // Valid after the kill, starting where the game did and ending with the wait after the
    // last key, which only the kill ended.
    const auto steps = engine::ParseJson(engine::testing::ReadFile(session));
    ASSERT_GE(steps.size(), 3u) << steps.dump();
    EXPECT_EQ(steps.front(), engine::ParseJson(R"({"start": {"scene": "Game", "level": 5}})"));
    ASSERT_TRUE(steps.back().contains("wait")) << steps.dump();
    EXPECT_GE(steps.back()["wait"].get<double>(), 1.0) << steps.dump();

    const auto replay = RunCommand(slipway + " --headless --report --script " + session.string() +
                                   " --data-dir " + (root / "replayed").string());
    ASSERT_EQ(replay.code, 0) << replay.out;
    const auto report = engine::ParseJson(replay.out.substr(replay.out.find('{')));
    EXPECT_EQ(report["scene"], "Game");
    EXPECT_EQ(report["steps"], 7) << "every key moved the ball, in the window and the replay";
    EXPECT_EQ(report["stars"], 3);
    const std::string stored = StoredProgress(root / "played");
    EXPECT_NE(stored.find(R"({"index":5,"isComplete":true,"isLocked":false,"stars":3})"),
              std::string::npos)
        << stored;
    EXPECT_EQ(StoredProgress(root / "replayed"), stored);
}

}  // namespace
