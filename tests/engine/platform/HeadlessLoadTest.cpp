// HeadlessLoadTest.cpp: a headless run of the game never loads SDL or SDL_mixer; only
// a window opens them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/levels_run.h"

namespace {

TEST(HeadlessStart, LoadsNoSdlLibrary) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("slipway-headless-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The dynamic loader names every library it opens, dlopen included.
    setenv("LD_DEBUG", "libs", 1);
    const slipway::testing::ProgramRun run = slipway::testing::RunProgram(
        "slipway", "--headless --frames 3 --level 1 --screenshot " +
                       (folder / "shot.png").string() + " --data-dir " + folder.string());
    unsetenv("LD_DEBUG");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.code, 0) << run.out;
    ASSERT_NE(run.out.find("libsqlite3"), std::string::npos) << "the loader said nothing:\n"
                                                             << run.out.substr(0, 2000);
    EXPECT_EQ(run.out.find("libSDL2"), std::string::npos) << run.out.substr(0, 4000);
}

}  // namespace
