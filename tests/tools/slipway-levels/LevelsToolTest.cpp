// LevelsToolTest.cpp: slipway-levels through the built binary: the shipped pack, broken levels,
// solving one level and proposing new ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/json/Json.h"
#include "tests/support/levels_pack.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using testing::ProgramRun;

// Gives back the exit code together with what was printed, so a test can judge both from one run
// of the tool.
ProgramRun Levels(const std::string& args) { return testing::RunProgram("slipway-levels", args); }

// The paths joined to it below all begin with a slash.
const std::string kSource = SLIPWAY_SOURCE_DIR;

// The table row of level `number`, or "" when there is none.
std::string RowOf(const std::string& table, int number) {
    // The whole first word is compared, so looking for level 1 does not stop at the row of level
    // 10. The first match wins, and this matters: the closing line "8 levels, 7 cannot ship" also
    // starts with a number, so the row of level 8 has to be printed before it.
    std::istringstream lines(table);
    const std::string key = std::to_string(number);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == key) return line;
    }
    // An empty row holds no verdict, so a level missing from the table fails the caller's search
    // instead of passing unseen.
    return "";
}

TEST(LevelsTool, VersionAndHelpGoToStdoutAndExitZero) {
    const ProgramRun version = Levels("--version");
    EXPECT_EQ(version.code, 0);
    // The whole output is compared, so any extra line or a missing line end fails.
    EXPECT_EQ(version.out, "slipway-levels " + engine::Application::version() + "\n");
    const ProgramRun help = Levels("--help");
    EXPECT_EQ(help.code, 0);
    // Searching backwards from position 0 can match only at the very start, so the usage line has
    // to come first.
    EXPECT_EQ(help.out.rfind("usage: slipway-levels", 0), 0u) << help.out;
}

TEST(LevelsTool, ShippedPackPassesTheCheck) {
    const ProgramRun run = Levels("check --assets " + kSource + "/assets");
    EXPECT_EQ(run.code, 0) << run.out;
    // The number of levels is read from the pack itself, so a level added to it is checked here
    // without changing the test.
    const size_t levels = testing::LoadPack(kSource + "/assets").size();
    for (size_t number = 1; number <= levels; ++number) {
        const std::string row = RowOf(run.out, static_cast<int>(number));
        EXPECT_NE(row.find(" ok"), std::string::npos) << "level " << number << ": " << row;
    }
    // The "0." right after "rho " accepts a value from 0 up to, but not including, 1. A negative
    // one would print a minus sign there and fail, so difficulty may not fall as the level numbers
    // rise.
    EXPECT_NE(run.out.find("difficulty by level number: Spearman's rho 0."), std::string::npos)
        << run.out;
}

TEST(LevelsTool, JsonGivesOneRowPerLevelWithItsFigures) {
    const ProgramRun run =
        Levels("check --json --assets " + kSource + "/tests/fixtures/levels-broken");
    // Bad levels give exit code 1 in the JSON form too, and the output must still parse as a
    // whole, with no other text around it.
    EXPECT_EQ(run.code, 1) << run.out;
    // Held by value, because the parsed document is a temporary that is gone after this statement.
    const engine::Json rows = engine::ParseJson(run.out).at("levels");
    // Stops the test on a wrong count, since rows are picked by position below. Positions start at
    // 0: rows[2] is level 3 and rows[6] is level 7.
    ASSERT_EQ(rows.size(), 8u) << run.out;
    const engine::Json& fine = rows[0];
    EXPECT_EQ(fine.at("level"), 1);
    EXPECT_EQ(fine.at("ok"), true);
    EXPECT_EQ(fine.at("width"), 5);
    EXPECT_EQ(fine.at("height"), 5);
    EXPECT_EQ(fine.at("coins"), 1);
    EXPECT_EQ(fine.at("deadly"), 0);
    EXPECT_EQ(fine.at("bestSteps"), 2);
    EXPECT_GT(fine.at("difficulty").get<double>(), 0);
    // No 3-star road: no steps and no difficulty; a file that cannot be read: no figures at all.
    EXPECT_EQ(rows[2].at("ok"), false);
    EXPECT_TRUE(rows[2].at("bestSteps").is_null());
    EXPECT_TRUE(rows[2].at("difficulty").is_null());
    // Compares the whole list, so a second problem reported for this level would fail as well.
    EXPECT_EQ(rows[2].at("problems"), engine::Json::array({"3 stars cannot be reached"}));
    EXPECT_TRUE(rows[6].at("width").is_null());
    EXPECT_TRUE(rows[6].at("difficulty").is_null());
}

TEST(LevelsTool, ABoardTurnedOrMirroredIsTheSameBoard) {
    const ProgramRun run = Levels("check --assets " + kSource + "/tests/fixtures/levels-turned");
    // Copies of a board count as levels that cannot ship, so the check as a whole fails although
    // levels 1 and 5 are fine.
    EXPECT_EQ(run.code, 1) << run.out;
    const std::vector<std::pair<int, std::string>> expected = {
        {1, " ok"},
        {2, "BAD: the same board as level 1, turned or mirrored"},  // left for right
        {3, "BAD: the same board as level 1, turned or mirrored"},  // a quarter turn
        {4, "BAD: the same board as level 1\n"},                    // the board itself
        {5, " ok"},                                                 // a coin moved
    };
    for (const auto& [number, verdict] : expected) {
        // RowOf cuts the line end off, and it is put back here so that level 4's verdict can end
        // in one. Without it "the same board as level 1" would also match a row that goes on with
        // ", turned or mirrored".
        const std::string row = RowOf(run.out, number) + "\n";
        EXPECT_NE(row.find(verdict), std::string::npos) << "level " << number << ": " << row;
    }
}

TEST(LevelsTool, BrokenLevelsFailWithAReasonEach) {
    const ProgramRun run = Levels("check --assets " + kSource + "/tests/fixtures/levels-broken");
    EXPECT_EQ(run.code, 1) << run.out;
    const std::vector<std::pair<int, std::string>> expected = {
        {1, " ok"},
        {2, "BAD: cannot be won"},
        {3, "BAD: 3 stars cannot be reached"},
        {4, "BAD: 2 exits, not exactly one"},
        {5, "BAD: spawn (2,2) is on a wall"},
        {6, "BAD: maxSteps 5 but 3 stars take 2 steps"},
        {7, "BAD: cannot be read"},
        {8, "not 'Data/StreamingAssets/JSONMaps/level8', which the menu's preview shows"},
    };
    for (const auto& [number, reason] : expected) {
        const std::string row = RowOf(run.out, number);
        EXPECT_NE(row.find(reason), std::string::npos) << "level " << number << ": " << row;
    }
    // The unreadable level 7 is counted too: 8 levels less the sound level 1 leave 7.
    EXPECT_NE(run.out.find("8 levels, 7 cannot ship"), std::string::npos) << run.out;
}

TEST(LevelsTool, SolvePrintsEachRating) {
    // The level file is given on its own, so the ball's cell comes from the command line.
    const ProgramRun run = Levels("solve " + kSource +
                                  "/tests/fixtures/levels-broken/Data/StreamingAssets/JSONMaps/"
                                  "level3.json --spawn 1,3");
    // The check turns this same level down, but solving only reports what can be reached, so two
    // impossible ratings still end in exit code 0.
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("3 stars: impossible"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2 stars: impossible"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1 star:  2 steps: up,up"), std::string::npos) << run.out;
}

TEST(LevelsTool, GeneratedLevelsPassTheCheck) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("slipway-levels-test-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left, since generate refuses a
    // folder that already holds its files. A folder that is not there is no error.
    std::filesystem::remove_all(out);
    const ProgramRun made =
        Levels("generate --size 7x9 --coins 2 --deadly 1 --min-steps 6 --seed 11 --count 3 --out " +
               out.string());
    EXPECT_EQ(made.code, 0) << made.out;
    // The output folder is itself a complete assets folder, so the check reads it just as it reads
    // the shipped one.
    const ProgramRun check = Levels("check --assets " + out.string());
    EXPECT_EQ(check.code, 0) << check.out;
    EXPECT_NE(check.out.find("3 levels, 0 cannot ship"), std::string::npos) << check.out;
    // Reached after failed expectations too, because EXPECT, unlike ASSERT, lets the test run on.
    std::filesystem::remove_all(out);
}

TEST(LevelsTool, GenerateOverwritesNoLevelOrTierFileOfAnExistingFolder) {
    // A tier file, or one of the level files it would write, is refused before anything is made.
    for (const std::string file :
         {"Data/Tiers/tier0.json", "Data/StreamingAssets/JSONMaps/level2.json"}) {
        // Adds the file's name to any failure message of this round.
        SCOPED_TRACE(file);
        // A new folder each round, so that the one file put in it is the only possible cause of
        // the refusal.
        engine::testing::TempFolder pack;
        const std::string kept = "an author's file\n";
        std::filesystem::create_directories((pack / file).parent_path());
        engine::testing::WriteFile(pack / file, kept);
        const ProgramRun run = Levels(
            "generate --size 7x9 --coins 2 --deadly 1 --min-steps 6 --seed 11 --count 2 --out " +
            pack.Path().string());
        EXPECT_EQ(run.code, 2) << run.out;
        // The message has to name the full path of the file in the way, not just the folder.
        EXPECT_NE(run.out.find((pack / file).string() + " already exists"), std::string::npos)
            << run.out;
        EXPECT_EQ(engine::testing::ReadFile(pack / file), kept);
        // For the round with level2.json this shows that all targets are looked at before any is
        // written: a tool that tested each file just before writing it would have left level1.json
        // behind.
        EXPECT_FALSE(std::filesystem::exists(pack / "Data/StreamingAssets/JSONMaps/level1.json"));
    }
}

}  // namespace
}  // namespace slipway
