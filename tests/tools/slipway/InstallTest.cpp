// InstallTest.cpp: `cmake --install --strip`, as README.md gives it, into a fresh prefix gives a
// game that runs from there, finds its assets, and shows in a desktop menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace {
namespace fs = std::filesystem;

using slipway::testing::ProgramRun;
using slipway::testing::RunCommand;

TEST(Install, PlaysFromThePrefixWithAFreshDataFolderAndHasAValidMenuEntry) {
    engine::testing::TempFolder root;
    const fs::path prefix = root / "prefix";
    ProgramRun install =
        RunCommand(std::string(SLIPWAY_CMAKE) + " --install " + SLIPWAY_BINARY_DIR + " --prefix " +
                   prefix.string() + " --strip");
    ASSERT_EQ(install.code, 0) << install.out;

    for (const char* file :
         {"bin/slipway", "bin/slipway-levels", "share/slipway/assets/Data/Tiers/tier0.json",
          "share/applications/slipway.desktop", "share/icons/hicolor/scalable/apps/slipway.svg"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;

    ProgramRun validate = RunCommand("desktop-file-validate " +
                                     (prefix / "share/applications/slipway.desktop").string());
    EXPECT_EQ(validate.code, 0) << validate.out;

    // From another folder, so that nothing is found beside the working directory by chance.
    ProgramRun play = RunCommand(
        "cd " + root.Path().string() + " && " + (prefix / "bin/slipway").string() +
        " play --level 1 --moves up,right --report --data-dir " + (root / "data").string());
    ASSERT_EQ(play.code, 0) << play.out;
    const auto report = engine::ParseJson(play.out.substr(play.out.find('{')));
    EXPECT_EQ(report["outcome"], "won") << play.out;
    EXPECT_TRUE(fs::exists(root / "data/prefs.sqlite3"));

    ProgramRun check = RunCommand((prefix / "bin/slipway-levels").string() + " check");
    EXPECT_EQ(check.code, 0) << check.out;
}

}  // namespace
