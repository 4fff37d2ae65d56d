// EditorWindowTest.cpp: a 7 x 9 level with an exit, two coins, a wall and a deadly cell made in
// the editor's real window under Xvfb, as an author would with the mouse and the keys: nine
// inputs. Then a drag, the right button and Ctrl+Z through SDL's own events, Ctrl+S, and Escape,
// which ends the run with nothing unsaved.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/editor_fixture.h"
#include "tests/support/window_session.h"

namespace {
namespace fs = std::filesystem;
using engine::testing::ReadFile;
using slipway::testing::kDriver;
using slipway::testing::kFindWindow;
using slipway::testing::RunCommand;

TEST(EditorWindow, ALevelMadeWithTheMouseAndKeysInARealWindow) {
    if (RunCommand("command -v xvfb-run && command -v xdotool").code != 0)
        GTEST_SKIP() << "needs xvfb-run and xdotool (./do test installs them)";
    slipway::testing::EditorRun run;
    const int next = run.Next();
    const std::string steps =
        // The level: the wall tool is chosen at the start.
        "cell 2 1; mark\n"
        "key 5; mark; cell 3 0; mark\n"
        "key 3; mark; cell 1 7; mark; cell 5 7; mark\n"
        "key 4; mark; cell 3 4; mark\n"
        "click 618 1202; mark\n"  // Save
        "echo inputs: $n\n"
        // Walls dragged across row 3 in one stroke, taken back whole by Ctrl+Z; the wall at
        // (2,1) cleared with the right button, and put back by Ctrl+Z.
        "key 2; xdotool mousemove --window $W $(cellAt 1 3) mousedown 1; settle 1\n"
        "for x in 2 3 4 5; do xdotool mousemove --window $W $(cellAt $x 3); settle 1; done\n"
        "xdotool mouseup 1; settle 1; key ctrl+z\n"
        "xdotool mousemove --window $W $(cellAt 2 1) click 3; settle 2; key ctrl+z\n"
        "key ctrl+s; xdotool key --window $W Escape\n";
    const std::string slipway = std::string(SLIPWAY_BINARY_DIR) + "/slipway";
    // Under the sanitizers the run must end clean, but for what the system's D-Bus library, which
    // SDL opens with the window, keeps to the end.
    const fs::path suppressions = run.scripts / "lsan.supp";
    engine::testing::WriteFile(suppressions, "leak:libdbus-1.so\n");
    // What the game printed, shown when the run goes wrong.
    const fs::path gameLog = run.scripts / "game.log";
    const fs::path session = run.scripts / "session.json";
    const std::string script =
        "SESSION=" + session.string() + "\n" + slipway::testing::kSessionShell + kDriver +
        "env -u SDL_VIDEODRIVER LSAN_OPTIONS=" + "suppressions=" + suppressions.string() + " " +
        slipway + " edit --new 7x9 --assets " + run.assets.Path().string() + " --data-dir " +
        run.data.Path().string() + " --record \"$SESSION\" >" + gameLog.string() +
        " 2>&1 & pid=$!\n" + kFindWindow + steps +
        // The editor leaves by itself on Escape (the sanitizers' check at the end may take a
        // while on a loaded machine); a run still going fails.
        "for i in $(seq 600); do kill -0 $pid 2>/dev/null || break; "
        "sleep 0.1; done\n"
        "if kill -0 $pid 2>/dev/null; then kill $pid; echo still running; "
        "exit 4; fi\n"
        "wait $pid; echo exit $?\n";
    engine::testing::WriteFile(run.scripts / "window.sh", script);
    const auto window = RunCommand("timeout 600 xvfb-run -a -s '-screen 0 720x1280x24' sh " +
                                   (run.scripts / "window.sh").string());
    const std::string said =
        window.out + "\nthe game:\n" + ReadFile(gameLog) + "\nits record:\n" + ReadFile(session);
    ASSERT_EQ(window.code, 0) << said;
    EXPECT_NE(window.out.find("inputs: 9"), std::string::npos) << said;
    EXPECT_NE(window.out.find("exit 0"), std::string::npos) << said;

    const std::string level = ReadFile(run.LevelFile(next));
    EXPECT_NE(level.find("    1, 1, 1, 2, 1, 1, 1,\n"
                         "    1, 0, 1, 0, 0, 0, 1,\n"
                         "    1, 0, 0, 0, 0, 0, 1,\n"
                         "    1, 0, 0, 0, 0, 0, 1,\n"
                         "    1, 0, 0, 5, 0, 0, 1,\n"
                         "    1, 0, 0, 0, 0, 0, 1,\n"
                         "    1, 0, 0, 0, 0, 0, 1,\n"
                         "    1, 3, 0, 0, 0, 3, 1,\n"),
              std::string::npos)
        << level << said;
    const auto check = run.Check();
    EXPECT_EQ(check.code, 0) << check.out;
    // Its row: the size, the coins and deadly cells, the steps for each rating, the target, the
    // model player's difficulty and the verdict.
    EXPECT_TRUE(std::regex_search(
        check.out, std::regex("\n *" + std::to_string(next) +
                              "  7x9        2      1    5    5    5        5 +[0-9.]+  ok\n")))
        << check.out;
}

}  // namespace
