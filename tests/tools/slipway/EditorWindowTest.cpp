// EditorWindowTest.cpp: a 7 x 9 level with an exit, two coins, a wall and a deadly cell made in
// the editor's real window under Xvfb, as an author would with the mouse and the keys: nine
// inputs. Then a drag, the right button and Ctrl+Z through SDL's own events, Ctrl+S, and Escape,
// which ends the run with nothing unsaved.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/editor_fixture.h"

namespace {
using engine::testing::ReadFile;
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
    const auto [window, said] = run.EditInWindow("--new 7x9", steps);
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
