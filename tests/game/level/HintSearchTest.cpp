// HintSearchTest.cpp: the hint's lighter search against the full one, from every position a
// level can reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/level/AsciiBoard.h"
#include "game/level/HintSearch.h"
#include "game/level/Solver.h"
#include "tests/support/levels_pack.h"

namespace slipway {
namespace {

// The hint from `state` says what the full search's best road says, whether it is searched in
// one go or a few positions a slice.
void ExpectSameAsFullSearch(const Solver& solver, PlayState state, const std::string& where) {
    const Hint hint = solver.HintFrom(state);
    const Outlook outlook = solver.From(state);
    ASSERT_EQ(hint.stars, outlook.BestStars()) << where;
    ASSERT_EQ(hint.move, outlook.BestMove()) << where;
    if (outlook.CanWin()) {
        ASSERT_EQ(hint.steps, outlook.AtLeast(hint.stars).steps) << where;
    }
    HintSearch sliced(solver, state);
    int slices = 1;
    while (!sliced.Run(3)) ++slices;
    ASSERT_EQ(sliced.Result().move, hint.move) << where << " in " << slices << " slices";
    ASSERT_EQ(sliced.Result().stars, hint.stars) << where;
    ASSERT_EQ(sliced.Result().steps, hint.steps) << where;
}

TEST(SolverHint, AgreesWithTheFullSearchFromEveryPositionOfEveryShippedLevel) {
    const auto pack = testing::LoadPack(testing::ShippedAssets());
    ASSERT_FALSE(pack.empty());
    for (const testing::PackLevel& level : pack) {
        const Solver solver(level.board, level.spawn);
        for (PlayState state : solver.ReachableStates())
            ExpectSameAsFullSearch(solver, state,
                                   "level " + std::to_string(level.number) + " at row " +
                                       std::to_string(state.cell.row) + ", column " +
                                       std::to_string(state.cell.col) + ", coins " +
                                       std::to_string(state.coinsTaken));
    }
}

TEST(SolverHint, GoesForTheMostStarsLeftAndFindsDeadEnds) {
    // Up takes the one coin of three that a road reaches: 1 star at best. The pocket at the
    // top right has no road out.
    const AsciiLevel level = ParseAsciiLevel(
        "#c#####\n"
        "#.##cc#\n"
        "#.#####\n"
        "#o....E\n"
        "#######\n");
    const Solver solver(level.board, {level.spawn.col, level.spawn.row});
    const Hint start = solver.HintFrom(solver.Start());
    EXPECT_EQ(start.stars, 1);
    EXPECT_EQ(start.move, Direction::Up);
    EXPECT_EQ(start.steps, 3);  // up, down, right
    const Hint cornered = solver.HintFrom({{1, 4}, 0});
    EXPECT_EQ(cornered.stars, 0);
    EXPECT_EQ(cornered.move, std::nullopt);
    EXPECT_THROW(solver.HintFrom({{9, 9}, 0}), engine::ArgumentError);
}

}  // namespace
}  // namespace slipway
