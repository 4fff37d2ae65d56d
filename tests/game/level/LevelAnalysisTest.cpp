// LevelAnalysisTest.cpp: the editor's live feedback: minimum steps, dead ends, unreachable coins.
#include <gtest/gtest.h>

#include "game/level/AsciiBoard.h"
#include "game/level/LevelAnalysis.h"
#include "game/level/Solver.h"
#include "tests/support/levels_pack.h"

using namespace slipway;

namespace {
LevelAnalysis Analyse(const char* art) {
    const AsciiLevel level = ParseAsciiLevel(art);
    // The parsed spawn holds a row and a column, while the analysis wants the column first: x to
    // the right, then y down from the top row.
    return AnalyseLevel(level.board, {level.spawn.col, level.spawn.row});
}
}  // namespace

TEST(LevelAnalysisTest, NamesADeadEndTheSolverAgreesWith) {
    const AsciiLevel level = ParseAsciiLevel(
        "###E##\n"
        "#.xo.#\n"
        "#.#.##\n"
        "#..#.#\n"
        "######\n");
    const LevelAnalysis analysis = AnalyseLevel(level.board, {3, 1});
    // The message is built only when the check fails, so front() is not called on the empty list
    // of a board that passes.
    EXPECT_TRUE(analysis.report.Passed()) << analysis.report.problems.front();
    ASSERT_TRUE(analysis.deadEnd);
    // Sliding right from the spawn stops at column 4, with walls above and below. The one way out,
    // left, passes the spawn's cell without stopping there, so the exit above it can't be taken.
    EXPECT_EQ(*analysis.deadEnd,
              (engine::GridPoint{4, 1}));  // right of the spawn: only back over the x
    const Solver solver(level.board, {3, 1});
    // The same place as {4, 1} above, but a Cell is written row first; the 0 is the coins taken.
    EXPECT_FALSE(solver.From({Cell{1, 4}, 0}).CanWin());
    EXPECT_TRUE(analysis.unreachableCoins.empty());
    EXPECT_EQ(analysis.stepTarget(), analysis.report.minSteps[2]);
}

TEST(LevelAnalysisTest, ACoinNoRoadTakesIsNamedAndCostsTheThirdStar) {
    const LevelAnalysis analysis = Analyse(
        "#####E#\n"
        "#oc...#\n"
        "#######\n"
        "#..c..#\n"
        "#######\n");
    EXPECT_TRUE(analysis.CanWin());
    // Entries are indexed by stars less one, so [1] is the fewest steps for 2 stars and [2] for 3.
    EXPECT_EQ(analysis.report.minSteps[1], 2);  // right, up with one coin left
    EXPECT_FALSE(analysis.report.minSteps[2]);
    // The coin in the walled-off row, at column 3, row 3. Losing it costs a star but makes no dead
    // end, as the exit can still be reached.
    EXPECT_EQ(analysis.unreachableCoins, (std::vector<engine::GridPoint>{{3, 3}}));
    EXPECT_FALSE(analysis.deadEnd);
    EXPECT_FALSE(analysis.report.Passed());
}

TEST(LevelAnalysisTest, AnUnsoundBoardIsReportedBeforeAnySolve) {
    const LevelAnalysis analysis = Analyse(
        "#####\n"
        "#o..#\n"
        "#####\n");
    EXPECT_FALSE(analysis.CanWin());
    EXPECT_FALSE(analysis.deadEnd);
    ASSERT_FALSE(analysis.report.problems.empty());
    EXPECT_EQ(analysis.report.problems.front(), "0 exits, not exactly one");
}

TEST(LevelAnalysisTest, FindsTheSolversFewestStepsOnEveryLevelOfThePack) {
    for (const slipway::testing::PackLevel& level :
         slipway::testing::LoadPack(std::string(SLIPWAY_SOURCE_DIR) + "/assets")) {
        const LevelAnalysis analysis = AnalyseLevel(level.board, level.spawn);
        const LevelReport check = CheckLevel(level.board, level.spawn, level.maxSteps);
        EXPECT_EQ(analysis.report.minSteps, check.minSteps) << "level " << level.number;
        EXPECT_EQ(analysis.stepTarget(), level.maxSteps) << "level " << level.number;
        EXPECT_TRUE(analysis.report.Passed()) << "level " << level.number;
        // The road shown is a 3-star win of that length, by the solver's own moves.
        const Solver solver(level.board, level.spawn);
        PlayState state = solver.Start();
        MoveResult last;
        // Replays the road from the start; last keeps the final move's outcome and stars for the
        // checks below.
        for (const RoadMove& move : analysis.road)
            state = (last = solver.Apply(state, move.direction)).next;
        EXPECT_EQ(last.outcome, SlideOutcome::Win) << "level " << level.number;
        EXPECT_EQ(last.stars, 3) << "level " << level.number;
        EXPECT_EQ(static_cast<int32_t>(analysis.road.size()), level.maxSteps)
            << "level " << level.number;
    }
}

TEST(LevelAnalysisTest, TheThreeStarRoadIsTracedCellByCell) {
    // Right then up would win in two moves but leave the coin. The 3-star road goes round by the
    // bottom row and takes three.
    const LevelAnalysis analysis = Analyse(
        "#####E#\n"
        "#o....#\n"
        "#.###.#\n"
        "#..c..#\n"
        "#######\n");
    using P = engine::GridPoint;
    ASSERT_EQ(analysis.road.size(), 3u);
    EXPECT_EQ(static_cast<int32_t>(analysis.road.size()), analysis.stepTarget());
    const Direction ways[] = {Direction::Down, Direction::Right, Direction::Up};
    // Each list leaves out the cell the move starts from and ends with the one it rests on.
    const std::vector<P> passed[] = {
        {{1, 2}, {1, 3}}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{5, 2}, {5, 1}, {5, 0}}};
    const P rests[] = {{1, 3}, {5, 3}, {5, 0}};  // the last is the exit, left through
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(analysis.road[i].direction, ways[i]) << i;
        EXPECT_EQ(analysis.road[i].passed, passed[i]) << i;
        EXPECT_EQ(analysis.road[i].rest, rests[i]) << i;
    }
    // This board can be won in two moves, yet the road stays empty: it is filled only for a 3-star
    // win.
    EXPECT_TRUE(Analyse("#####E#\n"
                        "#oc...#\n"
                        "#######\n"
                        "#..c..#\n"
                        "#######\n")
                    .road.empty());  // no road takes both coins
}
