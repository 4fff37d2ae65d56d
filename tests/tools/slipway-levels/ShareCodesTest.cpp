// ShareCodesTest.cpp: level codes through the binaries: slipway-levels code and solve --code,
// slipway play --code and slipway --code; damaged codes refused before anything is played.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "game/level/LevelCode.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using ::testing::HasSubstr;
using testing::ProgramRun;

// Has to stay above kLevelFile, which is built from it: globals of one source file are initialised
// from top to bottom.
const std::string kAssets = std::string(SLIPWAY_SOURCE_DIR) + "/assets";
// Only the start of a path: a level number and ".json" are added to it, as in level24.json.
const std::string kLevelFile = kAssets + "/Data/StreamingAssets/JSONMaps/level";

// Used for both of the tool's commands tested here, code and solve.
ProgramRun Levels(const std::string& args) { return testing::RunProgram("slipway-levels", args); }

/// The code of level `number` of the shipped pack.
std::string CodeOf(int number) {
    // A failure is recorded and the function goes on, since ASSERT cannot be used in a function
    // that returns a value. The caller then gets the first line of whatever was printed.
    const ProgramRun run =
        Levels("code --level " + std::to_string(number) + " --assets " + kAssets);
    EXPECT_EQ(run.code, 0) << run.out;
    return run.out.substr(0, run.out.find('\n'));
}

/// What `solve` prints after the board's picture and the code's target: the coins, the spawn
/// and the three roads.
std::string Roads(const std::string& solved) { return solved.substr(solved.find("coins ")); }

/// The 3-star move list `solve` prints.
std::string ThreeStarMoves(const std::string& solved) {
    // In "3 stars: 2 steps: up,up" the second search starts at the blank after the first colon, so
    // it finds the colon after "steps", and adding 2 lands on "up,up". It needs a level whose 3
    // stars can be reached: "3 stars: impossible" has no second colon, and the search would run on
    // into later text.
    const size_t at = solved.find("3 stars: ");
    const size_t list = solved.find(": ", at + 8) + 2;
    return solved.substr(list, solved.find('\n', list) - list);
}

TEST(ShareTool, ACodeSolvesAsItsLevelFileDoes) {
    // The spawn has to be the one the pack gives that level, because the level file does not carry
    // it and the code does.
    for (const auto& [number, spawn] : {std::pair{1, "1,3"}, {7, "4,5"}, {24, "4,5"}}) {
        const std::string code = CodeOf(number);
        const ProgramRun fromCode = Levels("solve --code " + code);
        // Stops here on failure, because Roads would throw on an error message without "coins " in
        // it.
        ASSERT_EQ(fromCode.code, 0) << fromCode.out;
        const ProgramRun fromFile =
            Levels("solve " + kLevelFile + std::to_string(number) + ".json --spawn " + spawn);
        ASSERT_EQ(fromFile.code, 0) << fromFile.out;
        // Only the part from the coins on is compared, as the code's target is printed just for a
        // code.
        EXPECT_EQ(Roads(fromCode.out), Roads(fromFile.out)) << "level " << number;
        // A file with the ball's cell gives the code of the pack's entry: the same target.
        const ProgramRun fromFileCode =
            Levels("code " + kLevelFile + std::to_string(number) + ".json --spawn " + spawn);
        // Compares the whole output, so from a file the command may print the code and nothing
        // more.
        EXPECT_EQ(fromFileCode.out, code + "\n") << "level " << number;
    }
    EXPECT_THAT(Levels("solve --code " + CodeOf(24)).out,
                HasSubstr("the code's 3-star target: 12 steps"));
}

TEST(ShareTool, LevelsThatCannotShipHaveNoCodeAndBadCommandsAreRefused) {
    engine::testing::TempFolder folder;
    const std::string unwinnable = (folder / "walled.json").string();
    // Read in fours, the ball's cell (1,1) is the 0 with a 1 on each of its four sides, so no move
    // leaves it. The rest of the board is in order, which makes "cannot be won" the reason given.
    engine::testing::WriteFile(unwinnable, R"({"MapName": "Walled", "Columns": 3, "Rows": 4,
        "Version": "1", "Values": [1,1,1,1, 1,0,1,2, 1,1,1,1]})");
    const ProgramRun cannot = Levels("code " + unwinnable + " --spawn 1,1");
    // Exit code 1 means that the level was judged and found unfit; the refused commands below give
    // 2.
    EXPECT_EQ(cannot.code, 1) << cannot.out;
    EXPECT_THAT(cannot.out, HasSubstr(unwinnable + " cannot be shared: cannot be won"));

    const struct {
        std::string args, says;
    } bad[] = {
        {"code", "code needs --level N, or FILE --spawn X,Y"},
        {"code --level 2 " + unwinnable + " --spawn 1,1", "not both"},
        {"code " + unwinnable, "code needs --level N, or FILE --spawn X,Y"},
        {"code --level 0", "--level"},
        {"code --level 9999 --assets " + kAssets, "--level 9999: the pack has"},
        {"code " + unwinnable + " --spawn 1,1 --assets " + kAssets, "--assets is where --level"},
        {"solve --code AAAA " + unwinnable + " --spawn 1,1", "not both"},
        {"solve " + unwinnable, "solve needs FILE --spawn X,Y, or --code CODE"},
        {"solve --code", "--code"},
    };
    // Several of these commands name the unwinnable file and still have to give 2, not 1: the form
    // of the command is judged before the level is.
    for (const auto& c : bad) {
        const ProgramRun run = Levels(c.args);
        EXPECT_EQ(run.code, 2) << c.args << ": " << run.out;
        EXPECT_THAT(run.out, HasSubstr(c.says)) << c.args;
    }
}

/// Runs slipway on a data folder of the test's.
ProgramRun Slipway(const engine::testing::TempFolder& data, const std::string& args) {
    // Calls given the same folder share what is stored in it, so a later run sees the wins of an
    // earlier one.
    return testing::RunProgram("slipway", args + " --data-dir " + data.Path().string());
}

TEST(ShareTool, ASharedLevelPlaysOnTheBoardAndKeepsItsBestApartFromLastSave) {
    // One folder serves all four runs, and their order matters: each later check relies on the
    // 3-star win stored by the first.
    engine::testing::TempFolder data;
    const std::string code = CodeOf(24);
    const std::string best = ThreeStarMoves(Levels("solve --code " + code).out);

    const ProgramRun won = Slipway(data, "play --code " + code + " --moves " + best + " --report");
    ASSERT_EQ(won.code, 0) << won.out;
    engine::Json report = engine::ParseJson(won.out);
    EXPECT_EQ(report["outcome"], "won");
    EXPECT_EQ(report["stars"], 3);
    EXPECT_EQ(report["bestSteps"], 12);
    // Levels of the pack count from 1, so 0 marks a board that has no number there.
    EXPECT_EQ(report["level"], 0);
    EXPECT_TRUE(report["lastSave"].is_null()) << "a shared win is not the pack's progress";
    // The whole object is compared, so a shared level must not carry the "day" and "streak" that a
    // daily one reports.
    EXPECT_EQ(report["coded"], engine::ParseJson(R"({"code":")" + code + R"(","best":3})"));

    // A worse win keeps the best; the pack's own win then goes to "LastSave" alone.
    const ProgramRun worse =
        Slipway(data, "play --code " + code + " --moves right,down,right,down,left,down --report");
    ASSERT_EQ(worse.code, 0) << worse.out;
    report = engine::ParseJson(worse.out);
    // The stars are those of this run, while "best" still comes from the first.
    EXPECT_EQ(report["stars"], 1);
    EXPECT_EQ(report["coded"]["best"], 3);

    const ProgramRun pack =
        Slipway(data, "play --level 1 --moves up,right --report --assets " + kAssets);
    ASSERT_EQ(pack.code, 0) << pack.out;
    report = engine::ParseJson(pack.out);
    EXPECT_EQ(report["outcome"], "won");
    // "lastSave" is a string that itself holds JSON, so it is parsed a second time.
    const engine::Json saved = engine::ParseJson(report["lastSave"].get<std::string>());
    EXPECT_EQ(saved["levels"][0]["stars"], 3);
    // Just level 1 may be complete. The shared board is a copy of level 24, so a win credited to
    // the pack by mistake would show up in that level's record.
    for (const engine::Json& record : saved["levels"]) {
        if (record["index"] == 1) continue;
        EXPECT_EQ(record["isComplete"], false) << record.dump();
    }
    EXPECT_THAT(report["lastSave"].get<std::string>(), ::testing::Not(HasSubstr(code)));
    // The stored best is still there, but a run of a pack level does not report it.
    EXPECT_FALSE(report.contains("coded"));

    // A link to the page is read as its code, and a loss keeps nothing.
    const ProgramRun link = Slipway(
        data, "play --code 'https://example.org/slipway/#" + code + "' --moves left --report");
    // Losing is a normal end of a run, so the exit code is 0.
    ASSERT_EQ(link.code, 0) << link.out;
    // The 3 was stored under the bare code, so finding it here shows that the link was read as
    // that same code.
    EXPECT_EQ(engine::ParseJson(link.out)["coded"]["best"], 3);
}

TEST(ShareTool, DamagedCodesStopBothProgramsBeforeAnythingIsPlayed) {
    const std::string code = CodeOf(24);
    std::string changed = code;
    // Swaps one letter for another that is allowed in a code and surely differs from it. Length
    // and characters stay valid, so only the code's own check can notice.
    changed[20] = changed[20] == 'A' ? 'B' : 'A';
    // The '*' replaces the character at index 8, which the message counts from 1 as position 9.
    // The two quotes are for the shell, which turns them into an empty argument.
    const struct {
        std::string code, says;
    } cases[] = {
        {code.substr(0, 30), "the code is too short: 30 of the 59 characters"},
        {changed, "the check fails"},
        {code.substr(0, 8) + "*" + code.substr(9), "a bad character, '*', at position 9"},
        {"''", "the code is empty"},
        {std::string(5000, 'A'), "the code is too long: 5000 characters"},
    };
    for (const auto& c : cases) {
        engine::testing::TempFolder parent;
        // Only the parent exists. The data folder is left for the program to make, so its absence
        // afterwards proves that the code was refused before any storage was opened.
        const std::filesystem::path data = parent / "data";
        for (const std::string& args :
             {"play --code " + c.code + " --moves up --report", "--code " + c.code,
              "--headless --frames 5 --code " + c.code}) {
            const ProgramRun run =
                testing::RunProgram("slipway", args + " --data-dir " + data.string());
            EXPECT_EQ(run.code, 2) << args << ": " << run.out;
            EXPECT_THAT(run.out, HasSubstr("slipway: " + c.says)) << args;
            EXPECT_FALSE(std::filesystem::exists(data)) << "nothing is opened for " << args;
        }
        // The level tool has to give the same reason as the game, with its own name in front.
        const ProgramRun solve = Levels("solve --code " + c.code);
        EXPECT_EQ(solve.code, 2) << solve.out;
        EXPECT_THAT(solve.out, HasSubstr("slipway-levels: " + c.says));
    }
    // A sound code whose board the game would not ship is not played either.
    CodedLevel noExit = ReadLevelCode(code);
    // Overwrites the board's only exit, hence the "0 exits" in the message.
    noExit.board[11][1] = 1;
    engine::testing::TempFolder data;
    const ProgramRun run = Slipway(data, "play --code " + EncodeLevelCode(noExit) + " --report");
    EXPECT_EQ(run.code, 2) << run.out;
    EXPECT_THAT(run.out, HasSubstr("the code's level cannot be played: 0 exits, not exactly one"));
}

TEST(ShareTool, ACodeNamesTheLevelOnceOnly) {
    engine::testing::TempFolder data;
    // This is the code of level 1, so the first case names the same level twice and is refused all
    // the same.
    const std::string code = CodeOf(1);
    const struct {
        std::string args, says;
    } cases[] = {
        {"play --level 1 --code " + code, "--level, --code and --daily each name the level"},
        {"play", "play needs --level N, --code CODE or --daily YYYY-MM-DD"},
        {"edit --code " + code, "not with edit, --scene or --script"},
        {"--scene Menu --code " + code, "not with edit, --scene or --script"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Slipway(data, c.args);
        // These are errors in the command itself, so they give 2, as a damaged code does.
        EXPECT_EQ(run.code, 2) << c.args << ": " << run.out;
        EXPECT_THAT(run.out, HasSubstr(c.says)) << c.args;
    }
}

TEST(ShareTool, TheGameOpensACodeOnItsBoard) {
    engine::testing::TempFolder data;
    // No moves are given: 30 frames have to be enough for the board to be entered and the event to
    // be written.
    const ProgramRun run = Slipway(data, "--headless --frames 30 --code " + CodeOf(24));
    // Stops here on failure, as the file read next is written by this run.
    ASSERT_EQ(run.code, 0) << run.out;
    // The board was entered at once, as a level of the pack opened with --level is; it has no
    // number of the pack.
    EXPECT_THAT(engine::testing::ReadFile(data / "analytics-outbox.jsonl"),
                HasSubstr(R"("name":"LevelEntered","parameters":{"level_id":0})"));
}

}  // namespace
}  // namespace slipway
