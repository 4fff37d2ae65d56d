// ShareWindowTest.cpp: Share in the editor's real window under Xvfb puts the level's code and
// its link on the desktop's clipboard, where another program reads them.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/editor_fixture.h"
#include "tests/support/window_session.h"

namespace {
using slipway::testing::RunCommand;

TEST(ShareWindow, TheCodeAndTheLinkReachTheDesktopsClipboard) {
    if (RunCommand("command -v xvfb-run && command -v xdotool && command -v xclip").code != 0)
        GTEST_SKIP() << "needs xvfb-run, xdotool and xclip (./do test installs them)";
    slipway::testing::EditorRun run;
    const std::string slipway = std::string(SLIPWAY_BINARY_DIR) + "/slipway";
    const std::filesystem::path suppressions = run.scripts / "lsan.supp";
    engine::testing::WriteFile(suppressions, "leak:libdbus-1.so\n");
    const std::filesystem::path session = run.scripts / "session.json";
    const std::string script =
        "SESSION=" + session.string() + "\n" + slipway::testing::kSessionShell +
        slipway::testing::kDriver +
        "env -u SDL_VIDEODRIVER LSAN_OPTIONS=" + "suppressions=" + suppressions.string() + " " +
        slipway + " edit --level 24 --assets " + run.assets.Path().string() + " --data-dir " +
        run.data.Path().string() + " --record \"$SESSION\" >/dev/null 2>&1 & pid=$!\n" +
        slipway::testing::kFindWindow +
        "click 487 50\n"  // Share
        "echo \"clipboard: $(xclip -o -selection clipboard | tr '\\n' ' ')\"\n"
        "key Escape; xdotool key --window $W Escape\n"  // the panel, then the editor
        "for i in $(seq 600); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done\n"
        "if kill -0 $pid 2>/dev/null; then kill $pid; echo still running; exit 4; fi\n"
        "wait $pid; echo exit $?\n";
    engine::testing::WriteFile(run.scripts / "window.sh", script);
    const auto window = RunCommand("timeout 600 xvfb-run -a -s '-screen 0 720x1280x24' sh " +
                                   (run.scripts / "window.sh").string());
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
