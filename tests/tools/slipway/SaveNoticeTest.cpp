// SaveNoticeTest.cpp: a data folder that cannot be written: the game still plays, and the
// player is told once, on screen and in the log, that progress will not be kept.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/render/PngReader.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_sql.h"
#include "tests/support/store_temp_folder.h"

namespace {

using slipway::testing::RunProgram;

TEST(SaveNotice, ShownOnceForAFolderThatCannotBeWrittenAndNeverOtherwise) {
    engine::testing::TempFolder root;
    engine::testing::WriteFile(root / "a-file", "");
    const std::string unwritable = (root / "a-file/data").string();  // below a plain file
    const std::string plainFile = (root / "a-file").string();
    const std::string writable = (root / "data").string();
    const std::string notice = R"({"tap": "SaveNotice/Strip/Message"})";
    const struct {
        const char* what;
        const std::string& dataDir;
        std::string steps;
        const char* failedStep;  // in the report: the notice's tap, or none
    } cases[] = {
        {"over the splash and the menu", unwritable, R"({"wait": 3}, )" + notice, "null"},
        {"gone after a while", unwritable, R"({"wait": 9}, )" + notice, "1"},
        {"not again when the menu comes back", unwritable,
         R"({"wait": 9}, {"tap": "MenuCanvas/Levels/Container/Level1"}, {"wait": 1},
            {"key": "escape"}, {"wait": 1}, )" +
             notice,
         "5"},
        {"never for a folder that keeps progress", writable, R"({"wait": 3}, )" + notice, "1"},
        {"for a plain file given as the folder", plainFile, R"({"wait": 3}, )" + notice, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto script = root / "script.json";
        engine::testing::WriteFile(script, "[" + c.steps + "]");
        const auto run = RunProgram("slipway", "--headless --report --script " + script.string() +
                                                   " --data-dir " + c.dataDir);
        EXPECT_EQ(run.code, std::string(c.failedStep) == "null" ? 0 : 1) << run.out;
        EXPECT_NE(run.out.find(std::string("\"failedStep\":") + c.failedStep), std::string::npos)
            << run.out;
        // The log says it once too: one line names the folder, and nothing else fails over it.
        int naming = 0;
        std::istringstream lines(run.out);
        for (std::string text; std::getline(lines, text);)
            naming += text.find(c.dataDir) != std::string::npos;
        EXPECT_EQ(naming, &c.dataDir == &writable ? 0 : 1) << run.out;
        EXPECT_EQ(run.out.find("\"errors\":[]"), run.out.find("\"errors\":")) << run.out;
    }
}

// A store that kept progress at the start can stop during the run: a full disk refuses the save
// of a win. The player is told then, not at the next start when the win is gone.
TEST(SaveNotice, ShownWhenAWinCannotBeSavedDuringTheRun) {
    engine::testing::TempFolder data;
    const std::string folder = data.Path().string();
    const std::string assets = std::string(SLIPWAY_SOURCE_DIR) + "/tests/fixtures/play-assets";
    ASSERT_EQ(RunProgram("slipway", "--headless --frames 2 --data-dir " + folder).code, 0);
    engine::testing::RunSql(data / "prefs.sqlite3",
                            "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'LastSave' "
                            "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;");
    const struct {
        const char* what;
        const char* moves;  // by key, from level 1's spawn once the board is in
        const char* failedStep;
    } cases[] = {
        {"after the win", R"({"wait": 1}, {"key": "right"}, {"wait": 1}, {"key": "down"},
                            {"wait": 1}, {"key": "right"}, {"wait": 2}, )",
         "null"},
        {"not before it", R"({"wait": 1}, {"key": "right"}, {"wait": 1}, )", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto script = data / "script.json";
        engine::testing::WriteFile(
            script, std::string("[") + c.moves + R"({"tap": "SaveNotice/Strip/Message"}])");
        const auto run =
            RunProgram("slipway", "--headless --report --scene Game --level 1 --assets " + assets +
                                      " --script " + script.string() + " --data-dir " + folder);
        EXPECT_NE(run.out.find(std::string("\"failedStep\":") + c.failedStep), std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("disk is full") != std::string::npos,
                  std::string(c.failedStep) == "null")
            << run.out;
    }
}

// On every screen the banner covers only a strip along the top edge where the screen draws
// nothing: no title, no button, no label is hidden under it.
TEST(SaveNotice, HidesNothingOfAnyScreen) {
    engine::testing::TempFolder root;
    engine::testing::WriteFile(root / "a-file", "");
    const struct {
        const char* what;
        std::string args;
    } screens[] = {
        {"menu", "--scene Menu"}, {"board", "--level 1"},           {"large board", "--level 30"},
        {"shop", "--scene Shop"}, {"settings", "--scene Settings"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.what);
        const auto Shot = [&](const std::string& dataDir, const std::string& name) {
            const std::string png = (root / name).string();
            const auto run =
                RunProgram("slipway", "--headless --frames 30 " + screen.args + " --data-dir " +
                                          dataDir + " --screenshot " + png);
            EXPECT_EQ(run.code, 0) << run.out;
            return engine::ReadPng(png);
        };
        const auto plain = Shot((root / "data").string(), "plain.png");
        const auto banner = Shot((root / "a-file/data").string(), "banner.png");
        ASSERT_TRUE(plain && banner);
        ASSERT_EQ(plain->pixels.size(), banner->pixels.size());
        const int width = plain->width;
        int first = -1, last = -1;  // the rows the banner changed
        for (int y = 0; y < plain->height; ++y)
            for (int x = 0; x < width; ++x)
                if (plain->pixels[y * width + x] != banner->pixels[y * width + x]) {
                    if (first < 0) first = y;
                    last = y;
                }
        ASSERT_GE(first, 0) << "the banner shows";
        EXPECT_LT(last, 48) << "it stays along the top edge";
        const uint32_t background = plain->pixels[static_cast<size_t>(last + 1) * width];
        for (int y = first; y <= last + 1; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(plain->pixels[y * width + x], background)
                    << "the screen draws at " << x << ", " << y << " under the banner";
    }
}

}  // namespace
