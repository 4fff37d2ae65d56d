// levels_play_test.cpp: every shipped level, played by the real game on its best move list, wins
// with 3 stars in exactly the solver's steps at 30 and at 60 frames a second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/json/Json.h"
#include "game/level/MoveList.h"
#include "game/level/Solver.h"
#include "levels_pack.h"
#include "levels_run.h"

namespace slipway {
namespace {

TEST(LevelPlay, BestMovesWinWithThreeStarsAtBothFrameRates) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("slipway-level-play-" + std::to_string(getpid()));
    for (const testing::PackLevel& level : testing::LoadPack(testing::ShippedAssets())) {
        // `road` below is held by reference, so the solver is a named object that lives as long as
        // the moves are used.
        const Solver solver(level.board, level.spawn);
        const StarRoad& road = solver.FromStart().AtLeast(3);
        // Without a three-star way there are no moves to play.
        ASSERT_TRUE(road.possible) << "level " << level.number;
        // The same moves must take the same number of steps at both rates, so play may not depend
        // on frame length.
        for (int fps : {30, 60}) {
            // Each run starts without the progress saved by the one before.
            std::filesystem::remove_all(data);
            const testing::ProgramRun run = testing::RunProgram(
                "slipway", "play --level " + std::to_string(level.number) + " --moves " +
                               FormatMoves(road.moves) + " --fps " + std::to_string(fps) +
                               " --report --assets " + testing::ShippedAssets().string() +
                               " --data-dir " + data.string());
            const std::string where = "level " + std::to_string(level.number) + " at " +
                                      std::to_string(fps) + " fps: " + run.out;
            // Checked before the report is parsed, since a failed run may not have printed one.
            ASSERT_EQ(run.code, 0) << where;
            // Parsing starts at the first brace, so log lines printed before the report are
            // skipped.
            const engine::Json report = engine::ParseJson(run.out.substr(run.out.find('{')));
            EXPECT_EQ(report.at("outcome"), "won") << where;
            EXPECT_EQ(report.at("stars"), 3) << where;
            EXPECT_EQ(report.at("steps"), road.steps) << where;
        }
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace slipway
