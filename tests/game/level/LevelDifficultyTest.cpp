// LevelDifficultyTest.cpp: the difficulty of a level: the model player's walk, the figures of
// the position graph, and how they rank levels that the step count alone cannot tell apart.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Errors.h"
#include "game/level/AsciiBoard.h"
#include "game/level/LevelDifficulty.h"
#include "game/level/PortableLog2.h"
#include "game/level/PositionGraph.h"
#include "game/level/SearchingPlayer.h"
#include "game/level/Solver.h"

namespace slipway {
namespace {

struct Art {
    Board board;
    engine::GridPoint spawn;
};

Art Parse(const char* art) {
    const AsciiLevel level = ParseAsciiLevel(art);
    return {level.board, {level.spawn.col, level.spawn.row}};
}

// Right takes the coin, down leaves: nothing to choose, nothing to lose.
const char* const kTwoMoves =
    "#####\n"
    "#o.c#\n"
    "###.#\n"
    "###E#\n";

// Ten steps along a snake: at every stop one way on and the way back.
const char* const kSnake =
    "###########\n"
    "#o........#\n"
    "#########.#\n"
    "#.........#\n"
    "#.#########\n"
    "#.........#\n"
    "#########.#\n"
    "#.........#\n"
    "#.#########\n"
    "#........c#\n"
    "#########E#\n";

// Ten steps too, among crossings, a deadly cell and two coins that can be taken in an order that
// leaves the other out of reach.
const char* const kCrossings =
    "#######\n"
    "###.###\n"
    "##...##\n"
    "#.....#\n"
    "#.#.#.#\n"
    "#.xo..#\n"
    "#c#.#c#\n"
    "#.#.#.#\n"
    "#E#####\n";

TEST(LevelDifficulty, CountsTheFiguresOfASmallLevel) {
    const Art level = Parse(kTwoMoves);
    const LevelDifficulty rating = RateDifficulty(level.board, level.spawn);
    EXPECT_EQ(rating.bestSteps, 2);
    // The start, the coin's corner with the coin taken, and the start again with it taken.
    EXPECT_EQ(rating.positions, 3);
    EXPECT_EQ(rating.deadEndShare, 0);
    // One move from the start, left or the win from the corner, right from the start again.
    EXPECT_DOUBLE_EQ(rating.branching, 4.0 / 3);
    // Every player takes the only move, sees the win and takes it.
    EXPECT_DOUBLE_EQ(rating.playerSlides, 2);
    EXPECT_EQ(rating.playerRestarts, 0);
    EXPECT_EQ(rating.unsolvedShare, 0);
}

TEST(LevelDifficulty, AgreesWithTheSolverOnPositionsDeadEndsAndMoves) {
    const Art level = Parse(kCrossings);
    const Solver solver(level.board, level.spawn);
    const std::vector<PlayState> reachable = solver.ReachableStates();
    int32_t deadEnds = 0, moves = 0;
    for (const PlayState& state : reachable) {
        deadEnds += solver.From(state).AtLeast(3).possible ? 0 : 1;
        for (Direction d : kDirections) {
            const MoveResult move = solver.Apply(state, d);
            const bool goes = move.outcome == SlideOutcome::Win ||
                              (move.outcome == SlideOutcome::Stop && !(move.next == state));
            moves += goes ? 1 : 0;
        }
    }
    const LevelDifficulty rating = RateDifficulty(solver);
    EXPECT_EQ(rating.positions, static_cast<int32_t>(reachable.size()));
    EXPECT_GT(deadEnds, 0);
    EXPECT_DOUBLE_EQ(rating.deadEndShare, static_cast<double>(deadEnds) / reachable.size());
    EXPECT_DOUBLE_EQ(rating.branching, static_cast<double>(moves) / reachable.size());
    EXPECT_EQ(rating.bestSteps, solver.FromStart().AtLeast(3).steps);
}

TEST(LevelDifficulty, ChoicesAndDeadEndsRateAboveARoadOfAsManySteps) {
    const Art snake = Parse(kSnake), crossings = Parse(kCrossings);
    const LevelDifficulty road = RateDifficulty(snake.board, snake.spawn);
    const LevelDifficulty maze = RateDifficulty(crossings.board, crossings.spawn);
    ASSERT_EQ(road.bestSteps, maze.bestSteps) << "the step count cannot tell them apart";
    EXPECT_GT(maze.difficulty, road.difficulty + 1);
    // On the road a player hardly ever turns back; among the crossings they search, and start
    // again from the dead ends.
    EXPECT_LT(road.playerSlides, 1.5 * road.bestSteps);
    EXPECT_GT(maze.playerSlides, 2 * maze.bestSteps);
    EXPECT_EQ(road.playerRestarts, 0);
    EXPECT_GT(maze.playerRestarts, 0);
}

TEST(LevelDifficulty, IsTheSameForTheSameLevelAndDependsOnTheSeed) {
    const Art level = Parse(kCrossings);
    const LevelDifficulty first = RateDifficulty(level.board, level.spawn);
    const LevelDifficulty again = RateDifficulty(level.board, level.spawn);
    EXPECT_EQ(first.difficulty, again.difficulty);
    EXPECT_EQ(first.playerSlides, again.playerSlides);
    EXPECT_EQ(std::round(first.difficulty * 10), first.difficulty * 10) << "one decimal";

    const Solver solver(level.board, level.spawn);
    const PositionGraph graph(solver);
    const SearchingPlayer player(graph);
    EXPECT_EQ(player.Walk(7).slides, player.Walk(7).slides);
    bool differ = false;
    for (uint64_t seed = 2; seed < 20 && !differ; ++seed)
        differ = player.Walk(seed).slides != player.Walk(1).slides;
    EXPECT_TRUE(differ) << "each model player walks a way of their own";
}

TEST(LevelDifficulty, RefusesALevelWithoutAThreeStarWin) {
    const Art third = Parse(
        "#E#####\n"
        "#.....#\n"
        "#c#c#c#\n"
        "#o#...#\n"
        "#######\n");
    EXPECT_THROW(RateDifficulty(third.board, third.spawn), engine::ArgumentError);
    const Art noWin = Parse("#E#\n###\n#o#\n");
    EXPECT_THROW(RateDifficulty(noWin.board, noWin.spawn), engine::ArgumentError);
}

TEST(PortableLog2, MatchesTheLibrarysLogarithm) {
    for (double x : {1.0, 2.0, 1024.0, 0.5, 3.0, 1.5, 7.25, 1e-9, 12345.678, 20000.0, 1.9999}) {
        EXPECT_NEAR(PortableLog2(x), std::log2(x), 4e-15 * std::max(1.0, std::abs(std::log2(x))))
            << x;
    }
    EXPECT_EQ(PortableLog2(1), 0);
    EXPECT_EQ(PortableLog2(64), 6);
}

}  // namespace
}  // namespace slipway
