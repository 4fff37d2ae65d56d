// ShareWindowTest.cpp: Share in the editor's real window under Xvfb puts the level's code and
// its link on the desktop's clipboard, where another program reads them.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/editor_fixture.h"

namespace {
using slipway::testing::RunCommand;

TEST(ShareWindow, TheCodeAndTheLinkReachTheDesktopsClipboard) {
    if (RunCommand("command -v xvfb-run && command -v xdotool && command -v xclip").code != 0)
        GTEST_SKIP() << "needs xvfb-run, xdotool and xclip (./do test installs them)";
    slipway::testing::EditorRun run;
    const std::string steps =
        "click 487 50\n"  // Share
        "echo \"clipboard: $(xclip -o -selection clipboard | tr '\\n' ' ')\"\n"
        "key Escape; xdotool key --window $W Escape\n";  // the panel, then the editor
    const slipway::testing::ProgramRun window = run.EditInWindow("--level 24", steps).window;
    ASSERT_EQ(window.code, 0) << window.out;
    const auto code = slipway::testing::RunProgram(
        "slipway-levels", "code --level 24 --assets " + run.assets.Path().string());
    ASSERT_EQ(code.code, 0) << code.out;
    const std::string level = code.out.substr(0, code.out.find('\n'));
    EXPECT_NE(window.out.find("clipboard: " + level + " http://127.0.0.1:8080/#" + level + "\n"),
              std::string::npos)
        << window.out;
    EXPECT_NE(window.out.find("exit 0"), std::string::npos) << window.out;
}

}  // namespace
