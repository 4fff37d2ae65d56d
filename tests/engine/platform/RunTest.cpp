// RunTest.cpp: headless runs and their screenshots, and a window asked for with no
// display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/App.h"
#include "engine/render/PngReader.h"
#include "tests/support/levels_run.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::kBackground;
using slipway::testing::kRed;
using slipway::testing::Near;
using slipway::testing::RenderScene;

// Checks runs with and without a window by their exit codes, frame counts and output. RunHeadless
// steps an engine inside the test process by a fixed time, calls beforeFrame ahead of each frame
// and saves the last picture. The windowed tests have no usable display: one starts the real
// binary with the display variables removed, the other calls RunWindowed under SDL's dummy driver,
// and both must say so and fail.
TEST(RunHeadless, RunsTheFramesWithTheHookThenSavesTheLastOne) {
    RenderScene scene;
    scene.Sprite({0, 0, 0}, 2, kRed);
    int hooks = 0;
    RunOptions options;
    options.frames = 3;
    options.screenshot = ::testing::TempDir() + "headless_run.png";
    options.beforeFrame = [&](Engine& e) {
        // frameCount counts finished frames, so the three calls see 0, 1 and 2.
        EXPECT_EQ(e.clock().frameCount(), hooks) << "the hook comes before its frame";
        ++hooks;
    };
    EXPECT_EQ(RunHeadless(scene.engine, options), 0);
    EXPECT_EQ(hooks, 3);
    EXPECT_EQ(scene.engine.clock().frameCount(), 3);
    EXPECT_NEAR(scene.engine.time(), 3 / 60.0, 1e-6);

    auto shot = ReadPng(*options.screenshot);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 720);
    ASSERT_EQ(shot->height, 1280);
    // Pixels are stored row by row: 640 * 720 + 360 = 461160 is the middle of the picture, where
    // the sprite at the origin lies. Index 0 is a corner, outside it.
    EXPECT_TRUE(Near(Texture::Unpack(shot->pixels[640 * 720 + 360]), kRed));
    EXPECT_TRUE(Near(Texture::Unpack(shot->pixels[0]), kBackground));
    std::remove(options.screenshot->c_str());
}

TEST(RunHeadless, AScreenshotThatCannotBeWrittenFailsTheRun) {
    RenderScene scene;
    RunOptions options;
    options.frames = 1;
    options.fixedFrameTime = 0.25f;
    options.screenshot = "/no/such/folder/shot.png";
    EXPECT_NE(RunHeadless(scene.engine, options), 0);
    // The frame still ran, for the 0.25 s set above; only saving the picture failed.
    EXPECT_NEAR(scene.engine.time(), 0.25, 1e-6);
}

TEST(RunWindowed, TheGameWithNoDisplaySaysSoInOneLineAndExitsWithThree) {
    // SDL tries every display library it knows, and Wayland's complains about XDG_RUNTIME_DIR;
    // the player reads only the game's own line.
    const auto run = slipway::testing::RunCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " +
        std::string(SLIPWAY_BINARY_DIR) + "/slipway --data-dir " + std::string(SLIPWAY_BINARY_DIR) +
        "/test-data/no-display");
    EXPECT_EQ(run.code, 3) << run.out;
    EXPECT_TRUE(run.out.starts_with("slipway: cannot open the game window: no display")) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
}

TEST(RunWindowed, WithNoDisplayItSaysSoAndFails) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer from getenv. Below, the pointer is only
    // tested for null.
    const std::string saved = before ? before : "";
    // The dummy driver starts without any screen, so SDL itself would report no failure.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RenderScene scene;
    RunOptions options;
    options.frames = 1;
    ::testing::internal::CaptureStderr();
    const int code = RunWindowed(scene.engine, options);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_EQ(scene.engine.clock().frameCount(), 0) << "nothing runs invisibly";
    // The environment belongs to the whole process, so later tests would inherit the dummy driver.
    // A variable that was unset is removed, not set to an empty string.
    if (before)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}
