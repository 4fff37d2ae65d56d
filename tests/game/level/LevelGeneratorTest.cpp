// LevelGeneratorTest.cpp: proposed levels ship, meet their settings and repeat with a seed.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Errors.h"
#include "game/level/AsciiBoard.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelDifficulty.h"
#include "game/level/LevelGenerator.h"
#include "game/level/Solver.h"

namespace slipway {
namespace {

// Takes up to `count` levels from one generator, so a single seed decides the whole list. The list
// is shorter when the generator gives up, which is why callers assert its size before they use an
// index.
std::vector<GeneratedLevel> Propose(const GeneratorSettings& settings, int32_t count) {
    LevelGenerator generator(settings);
    std::vector<GeneratedLevel> levels;
    while (static_cast<int32_t>(levels.size()) < count) {
        std::optional<GeneratedLevel> level = generator.Next();
        // An empty result means the attempts are used up; without this exit the loop would not be
        // sure to end.
        if (!level) break;
        levels.push_back(std::move(*level));
    }
    return levels;
}

int32_t CountOf(const Board& board, int32_t code) {
    int32_t n = 0;
    for (const BoardRow& row : board)
        n += static_cast<int32_t>(std::count(row.begin(), row.end(), code));
    return n;
}

TEST(LevelGenerator, ProposalsShipAndMeetTheSettings) {
    const std::vector<GeneratedLevel> levels = Propose({.width = 7,
                                                        .height = 9,
                                                        .coins = 2,
                                                        .deadly = 2,
                                                        .minSteps = 6,
                                                        .seed = 7,
                                                        .exitSide = Direction::Left},
                                                       3);
    ASSERT_EQ(levels.size(), 3u);
    for (const GeneratedLevel& level : levels) {
        // The generator's own step count goes in as maxSteps, and CheckLevel reports a maxSteps
        // that differs from the shortest three-star road. A pass therefore also confirms
        // level.steps.
        const LevelReport report = CheckLevel(level.board, level.spawn, level.steps);
        EXPECT_TRUE(report.Passed()) << DrawAsciiBoard(level.board) << report.problems.front();
        EXPECT_GE(level.steps, 6);
        EXPECT_EQ(report.columns, 7);
        EXPECT_EQ(report.rows, 9);
        EXPECT_EQ(report.coins, 2);
        EXPECT_EQ(report.deadly, 2);
        EXPECT_EQ(level.moves.size(), static_cast<size_t>(level.steps));
        EXPECT_EQ(level.moves.back(), Direction::Left);  // the road leaves through the left side
        EXPECT_TRUE(SpreadOut(level.board)) << DrawAsciiBoard(level.board);

        // Every deadly cell is a trap: some move from a position the ball can reach dies on it.
        const Solver solver(level.board, level.spawn);
        // A set of row and column pairs, so that a cell which kills from several positions or
        // directions counts once.
        std::set<std::pair<int32_t, int32_t>> traps;
        for (const PlayState& state : solver.ReachableStates()) {
            for (Direction d : kDirections) {
                const MoveResult move = solver.Apply(state, d);
                if (move.outcome != SlideOutcome::Lose) continue;
                // A loss is counted only if the cell where it happened holds the deadly code.
                if (level.board[move.lostAt.row][move.lostAt.col] == kDeadlyCode) {
                    traps.emplace(move.lostAt.row, move.lostAt.col);
                }
            }
        }
        // The board has exactly two deadly cells, as checked above, so two distinct traps mean
        // that neither is mere decoration.
        EXPECT_EQ(static_cast<int32_t>(traps.size()), 2) << DrawAsciiBoard(level.board);
    }
    // Successive calls of Next() on one generator must move on and not propose the same board
    // again.
    EXPECT_NE(levels[0].board, levels[1].board);
}

TEST(LevelGenerator, PolishedProposalsComeNearTheWantedDifficulty) {
    // The picture is 8 cells wide and 10 high, the same as the width and height in the settings
    // below.
    const Board walls = ParseAsciiLevel(
                            "########\n"
                            "#......#\n"
                            "#.#..#.#\n"
                            "#......#\n"
                            "##.##.##\n"
                            "#......#\n"
                            "#.#..#.#\n"
                            "#......#\n"
                            "#..##..#\n"
                            "########")
                            .board;
    // With a tolerance of 0.5 the accepted ranges are 5.5 to 6.5 and 8 to 9. They do not overlap,
    // so a generator that ignored the wanted difficulty could not meet both.
    for (double wanted : {6.0, 8.5}) {
        const std::vector<GeneratedLevel> levels = Propose({.width = 8,
                                                            .height = 10,
                                                            .coins = 4,
                                                            .deadly = 2,
                                                            .minSteps = 5,
                                                            .seed = 5,
                                                            .attempts = 200,
                                                            .walls = walls,
                                                            .difficulty = wanted,
                                                            .polish = 150},
                                                           2);
        ASSERT_EQ(levels.size(), 2u) << wanted;
        for (const GeneratedLevel& level : levels) {
            const LevelReport report = CheckLevel(level.board, level.spawn, level.steps);
            EXPECT_TRUE(report.Passed()) << DrawAsciiBoard(level.board) << report.problems.front();
            EXPECT_EQ(report.coins, 4);
            EXPECT_EQ(report.deadly, 2);
            EXPECT_NEAR(level.difficulty, wanted, 0.5) << DrawAsciiBoard(level.board);
            // Exact equality is meant: the rating gives the same figure for the same level, so a
            // difference would show that the stored difficulty belongs to another state of the
            // board than the one returned.
            EXPECT_EQ(level.difficulty, RateDifficulty(level.board, level.spawn).difficulty);
            EXPECT_TRUE(SpreadOut(level.board)) << DrawAsciiBoard(level.board);
        }
    }
}

// Only cells of the same kind keep apart, and only along rows and columns. Two coins side by side
// or two deadly cells one above the other fail, while a coin may touch a deadly cell and equal
// cells may meet at a corner.
TEST(LevelGenerator, SpreadOutKeepsCoinsAndDeadlyCellsApart) {
    const std::pair<const char*, bool> cases[] = {
        {"#####\n#c.c#\n#x.x#\n#####", true},  // apart, and a coin beside a deadly cell
        {"#####\n#cx.#\n#xc.#\n#####", true},  // corner to corner
        {"#####\n#cc.#\n#...#\n#####", false},
        {"#####\n#.x.#\n#.x.#\n#####", false},
    };
    for (const auto& [art, apart] : cases)
        EXPECT_EQ(SpreadOut(ParseAsciiLevel(art).board), apart) << art;
}

TEST(LevelGenerator, RepeatsWithTheSameSeed) {
    const GeneratorSettings settings{.minSteps = 5, .seed = 99};
    // Both calls build a generator of their own from the same settings. Comparing the second level
    // of each list shows that the sequence repeats, not just its start.
    const std::vector<GeneratedLevel> first = Propose(settings, 2);
    const std::vector<GeneratedLevel> again = Propose(settings, 2);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(first[1].board, again[1].board);
    EXPECT_EQ(first[1].spawn, again[1].spawn);
}

TEST(LevelGenerator, KeepsAWallPicture) {
    const Board walls = ParseAsciiLevel(
                            "#######\n"
                            "#.....#\n"
                            "#.#.#.#\n"
                            "#.....#\n"
                            "#.#.#.#\n"
                            "#.....#\n"
                            "#######")
                            .board;
    // Width and height repeat the size of the picture, 7 by 7.
    const std::vector<GeneratedLevel> levels =
        Propose({.width = 7, .height = 7, .minSteps = 3, .walls = walls}, 1);
    ASSERT_EQ(levels.size(), 1u);
    for (size_t r = 0; r < 7; ++r) {
        for (size_t c = 0; c < 7; ++c) {
            // The check differs by cell. A wall of the picture must still be a wall or have become
            // the exit; an open cell may have received a coin, a deadly cell or nothing, but not a
            // wall.
            const bool wall = walls[r][c] == Wall;
            const int32_t code = levels[0].board[r][c];
            // Only the exit may open the wall picture.
            EXPECT_TRUE(wall ? code == Wall || code == Exit : code != Wall) << r << "," << c;
        }
    }
    // Together with the loop above, this means that at most one wall cell was opened.
    EXPECT_EQ(CountOf(levels[0].board, Exit), 1);
}

TEST(LevelGenerator, GivesUpWhenNothingFits) {
    // A road of 40 steps is asked of a board of 16 cells, so that no try succeeds and the limit of
    // 200 attempts ends the search.
    LevelGenerator generator({.width = 4, .height = 4, .minSteps = 40, .attempts = 200});
    EXPECT_FALSE(generator.Next().has_value());
    // A single call of Next() uses up the whole allowance before it returns empty.
    EXPECT_EQ(generator.Tried(), 200);
}

TEST(LevelGenerator, RefusesImpossibleSettings) {
    // Applies one change to otherwise default settings, so a refusal comes from that change. The
    // generator refuses in its constructor, before a level is asked for.
    auto with = [](auto change) {
        GeneratorSettings settings;
        change(settings);
        return settings;
    };
    EXPECT_THROW(LevelGenerator(with([](GeneratorSettings& s) { s.width = 2; })),
                 engine::ArgumentError);
    // One more than the 12 coin slots that the level check allows.
    EXPECT_THROW(LevelGenerator(with([](GeneratorSettings& s) { s.coins = 13; })),
                 engine::ArgumentError);
    // A 3 by 3 board has one cell inside its border, (1,1). The spawn needs it, which leaves no
    // room for a coin.
    EXPECT_THROW(LevelGenerator(with([](GeneratorSettings& s) {
                     s.width = 3;
                     s.height = 3;
                     s.coins = 1;
                 })),
                 engine::ArgumentError);
    // One row of two cells cannot be the picture of a board, since a width of 2 is itself refused
    // above.
    EXPECT_THROW(LevelGenerator(with([](GeneratorSettings& s) {
                     s.walls = Board{{1, 1}};
                 })),
                 engine::ArgumentError);
}

}  // namespace
}  // namespace slipway
