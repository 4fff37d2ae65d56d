// HelpCommandTest.cpp: the player's help through the real binary: every shipped level won
// by following the hints, the dead ends of the pack, undo in a move list and in a script.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/level/MoveList.h"
#include "game/level/Solver.h"
#include "tests/support/levels_pack.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace testing {
// A level in a test's name and messages: its number.
void PrintTo(const PackLevel& level, std::ostream* out) { *out << "level " << level.number; }
}  // namespace testing

namespace {

using testing::PackLevel;

const std::string kShipped = " --assets " + testing::ShippedAssets().string();

// `slipway play` on a shipped level with a fresh data folder; the report, or a failure.
engine::Json Play(int level, const std::string& moves, float maxSeconds = 20) {
    engine::testing::TempFolder data;
    const testing::ProgramRun run = testing::RunProgram(
        "slipway", "play --level " + std::to_string(level) +
                       (moves.empty() ? "" : " --moves " + moves) + " --max-seconds " +
                       std::to_string(maxSeconds) + " --report" + kShipped + " --data-dir " +
                       data.Path().string());
    EXPECT_EQ(run.code, 0) << "level " << level << " --moves " << moves << ": " << run.out;
    return engine::ParseJson(run.out.substr(run.out.find('{')));
}

// The pack as the tier lists it, read once for the test names.
std::vector<PackLevel> Pack() {
    try {
        return testing::LoadPack(testing::ShippedAssets());
    } catch (...) {
        return {};  // no level to run: the instantiation fails loudly
    }
}

class ShippedLevel : public ::testing::TestWithParam<PackLevel> {};

TEST_P(ShippedLevel, FollowingTheHintsWinsWithThreeStarsInItsTarget) {
    const PackLevel& level = GetParam();
    std::string moves;
    for (int played = 0; played <= level.maxSteps; ++played) {
        // Enough game time for the moves so far to glide out, and no more.
        const engine::Json report = Play(level.number, moves, 2.0f + 0.8f * played);
        if (report["outcome"] == "won") {
            EXPECT_EQ(report["stars"], 3) << moves;
            EXPECT_EQ(report["steps"], level.maxSteps) << moves;
            return;
        }
        ASSERT_EQ(report["outcome"], "playing") << moves;
        EXPECT_EQ(report["deadEnd"], false) << moves;
        ASSERT_TRUE(report["hint"].is_string()) << "no hint after " << moves;
        EXPECT_EQ(report["bestSteps"], level.maxSteps);
        moves += (moves.empty() ? "" : ",") + report["hint"].get<std::string>();
    }
    FAIL() << "level " << level.number << " not won in " << level.maxSteps << " hints: " << moves;
}

TEST_P(ShippedLevel, AnUndoThenTheBestRoadStillWinsWithThreeStars) {
    const PackLevel& level = GetParam();
    const Solver solver(level.board, level.spawn);
    const StarRoad& road = solver.FromStart().AtLeast(3);
    // The first move that slides somewhere and does not end the level.
    std::string slide;
    for (Direction d : kDirections) {
        const MoveResult move = solver.Apply(solver.Start(), d);
        if (move.outcome == SlideOutcome::Stop && !(move.next == solver.Start())) {
            slide = DirectionName(d);
            break;
        }
    }
    ASSERT_FALSE(slide.empty()) << "level " << level.number << " has no slide from the start";
    const engine::Json report = Play(level.number, slide + ",undo," + FormatMoves(road.moves));
    EXPECT_EQ(report["outcome"], "won");
    EXPECT_EQ(report["stars"], 3);
    EXPECT_EQ(report["steps"], road.steps + 1) << "the slide taken back stays counted";
}

INSTANTIATE_TEST_SUITE_P(Pack, ShippedLevel, ::testing::ValuesIn(Pack()),
                         [](const ::testing::TestParamInfo<PackLevel>& info) {
                             return "Level" + std::to_string(info.param.number);
                         });

TEST(HelpCommand, TheDeadEndsOfThePackAreToldAtOnce) {
    const struct {
        int level;
        const char* move;
    } cases[] = {{9, "down"}, {25, "left"}};
    for (const auto& c : cases) {
        const engine::Json before = Play(c.level, "", 1);
        EXPECT_EQ(before["deadEnd"], false) << c.level;
        EXPECT_TRUE(before["hint"].is_string()) << c.level;
        const engine::Json after = Play(c.level, c.move, 3);
        EXPECT_EQ(after["outcome"], "playing") << c.level;
        EXPECT_EQ(after["deadEnd"], true) << c.level;
        EXPECT_TRUE(after["hint"].is_null()) << c.level;
        const engine::Json back = Play(c.level, std::string(c.move) + ",z", 3);
        EXPECT_EQ(back["deadEnd"], false) << c.level;
        EXPECT_EQ(back["ball"], before["ball"]) << c.level;
    }
}

TEST(HelpCommand, UndoAfterOneSlideRestoresTheSpawnAndTheCoins) {
    // The first shipped level where a first slide takes a coin.
    for (const PackLevel& level : Pack()) {
        const Solver solver(level.board, level.spawn);
        for (Direction d : kDirections) {
            const MoveResult move = solver.Apply(solver.Start(), d);
            if (move.outcome != SlideOutcome::Stop || move.next.coinsTaken == 0) continue;
            const engine::Json slid = Play(level.number, DirectionName(d), 3);
            ASSERT_LT(slid["coinsLeft"], slid["coinsStart"]) << "level " << level.number;
            const engine::Json report =
                Play(level.number, std::string(DirectionName(d)) + ",undo", 3);
            EXPECT_EQ(report["ball"], engine::Json::array({level.spawn.x, level.spawn.y}));
            EXPECT_EQ(report["coinsLeft"], report["coinsStart"]);
            EXPECT_EQ(report["steps"], 1);
            EXPECT_EQ(report["outcome"], "playing");
            // With nothing to take back an undo changes nothing.
            const engine::Json idle = Play(level.number, "undo", 1);
            EXPECT_EQ(idle["ball"], report["ball"]);
            EXPECT_EQ(idle["steps"], 0);
            return;
        }
    }
    FAIL() << "no shipped level takes a coin on its first slide";
}

TEST(HelpCommand, AScriptTakesHAndZAndReportsTheHelpOnTheBoard) {
    engine::testing::TempFolder data;
    const std::filesystem::path script = data.Path() / "help.json";
    std::ofstream(script) << R"([{"wait": 0.6}, {"key": "down"}, {"wait": 0.8}, {"key": "h"},
                                 {"key": "z"}, {"wait": 0.8}])";
    const testing::ProgramRun run = testing::RunProgram(
        "slipway", "--headless --script " + script.string() + " --level 9 --report" + kShipped +
                       " --data-dir " + (data.Path() / "store").string());
    ASSERT_EQ(run.code, 0) << run.out;
    const engine::Json report = engine::ParseJson(run.out.substr(run.out.find('{')));
    const engine::Json start = Play(9, "", 1);
    EXPECT_EQ(report["steps"], 1);
    EXPECT_EQ(report["ball"], start["ball"]) << "the undo took the ball back";
    EXPECT_EQ(report["hint"], start["hint"]);
    EXPECT_EQ(report["deadEnd"], false);
    EXPECT_EQ(report["bestSteps"], start["bestSteps"]);
}

}  // namespace
}  // namespace slipway
