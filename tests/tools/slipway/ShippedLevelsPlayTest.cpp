// ShippedLevelsPlayTest.cpp: every shipped level, played by the real game on its best move list,
// wins with 3 stars in exactly the solver's steps at 30 and at 60 frames a second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/level/MoveList.h"
#include "game/level/Solver.h"
#include "tests/support/levels_pack.h"
#include "tests/support/levels_run.h"

namespace slipway {
namespace {

// One play of one level at one frame rate, in a data folder of its own.
struct Play {
    int level = 0, fps = 0;
    int32_t steps = 0;  // the solver's fewest for 3 stars
    std::filesystem::path data;
    std::future<testing::ProgramRun> run;
};

TEST(LevelPlay, BestMovesWinWithThreeStarsAtBothFrameRates) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("slipway-level-play-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::vector<Play> plays;
    for (const testing::PackLevel& level : testing::LoadPack(testing::ShippedAssets())) {
        const Solver solver(level.board, level.spawn);
        const StarRoad& road = solver.FromStart().AtLeast(3);
        ASSERT_TRUE(road.possible) << "level " << level.number;
        for (int fps : {30, 60}) {
            Play& play = plays.emplace_back();
            play.level = level.number;
            play.fps = fps;
            play.steps = road.steps;
            play.data = root / (std::to_string(level.number) + "-" + std::to_string(fps));
            const std::string args = "play --level " + std::to_string(level.number) + " --moves " +
                                     FormatMoves(road.moves) + " --fps " + std::to_string(fps) +
                                     " --report --assets " + testing::ShippedAssets().string() +
                                     " --data-dir " + play.data.string();
            // A few games at once: each spends most of its time starting up.
            if (plays.size() > 8) plays[plays.size() - 9].run.wait();
            play.run = std::async(std::launch::async,
                                  [args] { return testing::RunProgram("slipway", args); });
        }
    }
    for (Play& play : plays) {
        const testing::ProgramRun run = play.run.get();
        const std::string where = "level " + std::to_string(play.level) + " at " +
                                  std::to_string(play.fps) + " fps: " + run.out;
        ASSERT_EQ(run.code, 0) << where;
        const engine::Json report = engine::ParseJson(run.out.substr(run.out.find('{')));
        EXPECT_EQ(report.at("outcome"), "won") << where;
        EXPECT_EQ(report.at("stars"), 3) << where;
        EXPECT_EQ(report.at("steps"), play.steps) << where;
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace slipway
