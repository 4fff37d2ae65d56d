// RecordWindowTest.cpp: a session played in a real window under Xvfb, started at level 5 and
// killed without warning, replays headless from its file alone to the same scene, steps, stars
// and stored progress; level 1 won from the menu with the keyboard alone in a real window.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/json/Json.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"
#include "tests/support/window_session.h"

namespace {
namespace fs = std::filesystem;
using slipway::testing::RunCommand;

// Level 5's three-star road.
constexpr const char* kKeys = "Up Right Left Down Right Left Up";
constexpr int kKeyCount = 7;

/// How the player plays: where the game starts (its flags), the keys in order (keys joined by
/// commas are sent at once, as quickly as X sends them), how many there are in all, and the
/// game time to let pass before the first and after each.
struct Playing {
    std::string start;
    std::string keys;
    int keyCount;
    double first, after;
};

// Printed by the script once the X server runs it: without it, the server never started.
constexpr const char* kServerUp = "window-test: the X server is up";

std::string StoredProgress(const fs::path& dataDir) {
    auto store = engine::SqlitePreferenceStore::Open(dataDir / "prefs.sqlite3");
    return store->GetString("LastSave");
}

std::string SlipwayBinary() { return std::string(SLIPWAY_BINARY_DIR) + "/slipway"; }

// The player's side, run inside the X server. Each key waits until the session file says the
// game has run a second of game time since the last input, so however slowly a loaded machine
// runs the game, the ball is at rest before each key. SIGKILL after the last wait, so nothing of
// the game ends cleanly.
std::string PlayerScript(const Playing& play) {
    return std::string(R"(
say() { echo "window-test: $*"; }
echo ")") + kServerUp +
           R"("
env -u SDL_VIDEODRIVER ")" +
           SlipwayBinary() + "\" " + play.start +
           R"( --record session.json --data-dir played 2>game.err &
pid=$!
# The game is gone: say how it ended, with its own words.
gone() {
    wait $pid; status=$?
    say "the game exited with status $status $1"; cat game.err; exit 4
}
SESSION=session.json
)" + slipway::testing::kSessionShell +
           R"(
window_shows() { xdotool search --onlyvisible --name Slipway >/dev/null 2>&1; }
poll "before its window showed" window_shows
xdotool mousemove 200 300
poll "before its first second of play" settled '"keyDown"' 0 )" +
           std::to_string(play.first) + R"(
pressed=0
for k in )" +
           play.keys + R"(; do
    xdotool key $(echo $k | tr , ' '); pressed=$((pressed + $(echo $k | tr , '\n' | wc -l)))
    poll "after $pressed keys" settled '"keyDown"' $pressed )" +
           std::to_string(play.after) + R"(
done
poll "after the last key" settled '"keyDown"' )" +
           std::to_string(play.keyCount) + R"( 1.5
kill -9 $pid
)";
}

/// Plays in a real window under Xvfb, in `folder`; a failure says why.
::testing::AssertionResult PlayInWindow(const fs::path& folder, const Playing& play) {
    engine::testing::WriteFile(folder / "play.sh", PlayerScript(play));
    const auto window =
        RunCommand("cd " + folder.string() + " && timeout 600 xvfb-run -a sh play.sh");
    if (window.out.find(kServerUp) == std::string::npos)
        return ::testing::AssertionFailure()
               << "the X server did not start (xvfb-run exited with " << window.code << "):\n"
               << window.out;
    if (window.code != 0) return ::testing::AssertionFailure() << window.out;
    // What the player's side saw before each key, for a failure later in the test.
    engine::testing::WriteFile(folder / "window.log", window.out);
    return ::testing::AssertionSuccess();
}

constexpr const char* kLevel5Won = R"({"index":5,"isComplete":true,"isLocked":false,"stars":3})";

/// Plays in a window in a fresh folder under `folder` until the stored progress holds `won`,
/// three times at the most, and gives the folder of the last play. A key that a loaded machine
/// lets in while the ball still slides is rightly ignored by the game, and the session records
/// it as it came, so such a play is played again; it is said on stderr with what the player's
/// side saw, and the checks hold the last play.
fs::path PlayUntilWon(const fs::path& folder, const Playing& play, const std::string& won) {
    fs::path tried;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        tried = folder / ("play" + std::to_string(attempt));
        fs::create_directories(tried);
        const ::testing::AssertionResult played = PlayInWindow(tried, play);
        if (!played) {
            ADD_FAILURE() << played.message();
            return tried;
        }
        const std::string stored = StoredProgress(tried / "played");
        if (stored.find(won) != std::string::npos) return tried;
        std::cerr << "window play " << attempt << " did not store the win; played again:\n"
                  << engine::testing::ReadFile(tried / "session.json") << "\n"
                  << engine::testing::ReadFile(tried / "window.log") << "\n";
    }
    return tried;
}

TEST(RecordedWindow, AKilledSessionStartedAtALevelReplaysFromItsFileAlone) {
    if (RunCommand("command -v xvfb-run && command -v xdotool").code != 0)
        GTEST_SKIP() << "needs xvfb-run and xdotool (./do test installs them)";
    engine::testing::TempFolder temp;
    const fs::path folder =
        PlayUntilWon(temp.Path(), {"--level 5", kKeys, kKeyCount, 1, 1}, kLevel5Won);
    if (HasFailure()) return;
    const fs::path session = folder / "session.json";

    // Valid after the kill, starting where the game did and ending with the wait after the
    // last key, which only the kill ended.
    const auto steps = engine::ParseJson(engine::testing::ReadFile(session));
    ASSERT_GE(steps.size(), 3u) << steps.dump();
    EXPECT_EQ(steps.front(), engine::ParseJson(R"({"start": {"scene": "Game", "level": 5}})"));
    ASSERT_TRUE(steps.back().contains("wait")) << steps.dump();
    EXPECT_GE(steps.back()["wait"].get<double>(), 1.5) << steps.dump();

    const auto replay =
        RunCommand(SlipwayBinary() + " --headless --report --script " + session.string() +
                   " --data-dir " + (folder / "replayed").string());
    ASSERT_EQ(replay.code, 0) << replay.out;
    const auto report = engine::ParseJson(replay.out.substr(replay.out.find('{')));
    EXPECT_EQ(report["scene"], "Game");
    EXPECT_EQ(report["steps"], kKeyCount) << "every key moved the ball, in the window and the "
                                          << "replay\n"
                                          << steps.dump() << "\n"
                                          << engine::testing::ReadFile(folder / "window.log");
    EXPECT_EQ(report["stars"], 3);
    const std::string stored = StoredProgress(folder / "played");
    EXPECT_NE(stored.find(kLevel5Won), std::string::npos) << stored;
    EXPECT_EQ(StoredProgress(folder / "replayed"), stored);
}

TEST(RecordedWindow, LevelOneIsWonFromTheMenuWithKeysAloneAndMenuIsPressedByTheRing) {
    if (RunCommand("command -v xvfb-run && command -v xdotool").code != 0)
        GTEST_SKIP() << "needs xvfb-run and xdotool (./do test installs them)";
    // From the splash: Tab to level 1's card and Return; Up and Right win; on the result panel
    // three quick Tabs (Next level, Replay, Menu: they may fall in one frame) and Return.
    engine::testing::TempFolder temp;
    constexpr const char* kLevel1Won =
        R"({"index":1,"isComplete":true,"isLocked":false,"stars":3})";
    const fs::path folder = PlayUntilWon(
        temp.Path(), {"", "Tab Return Up Right Tab,Tab,Tab Return", 8, 2.5, 2}, kLevel1Won);
    if (HasFailure()) return;
    const std::string stored = StoredProgress(folder / "played");
    EXPECT_NE(stored.find(kLevel1Won), std::string::npos) << stored;
    const auto replay = RunCommand(SlipwayBinary() + " --headless --report --script " +
                                   (folder / "session.json").string() + " --data-dir " +
                                   (folder / "replayed").string());
    ASSERT_EQ(replay.code, 0) << replay.out;
    EXPECT_EQ(engine::ParseJson(replay.out.substr(replay.out.find('{')))["scene"], "Menu")
        << "the ring pressed Menu";
}

}  // namespace
