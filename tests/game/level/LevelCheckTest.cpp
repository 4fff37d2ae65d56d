// LevelCheckTest.cpp: the shipping rules of a level, each fault with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/level/AsciiBoard.h"
#include "game/level/LevelCheck.h"

namespace slipway {
namespace {

// One row of the fault table. An empty `problem` switches the test to expecting a pass; otherwise
// the text has to occur in one of the reported problems.
struct CheckCase {
    const char* name;
    const char* art;  // 'o' is the spawn unless `spawn` is given
    int32_t maxSteps;
    const char* problem;  // a fragment of the reason expected, or "" for a level that ships
    std::optional<engine::GridPoint> spawn = std::nullopt;
};

// Points are column first: "(2,1)" is column 2 of row 1. In the first board the ball goes right,
// up onto the coin, where the slide ends, and up again through the exit, which makes the 3 steps
// that the second case contradicts with 7.
const CheckCase kCheckCases[] = {
    {"ships", "###E#\n#...#\n#.#c#\n#o..#\n#####", 3, ""},
    {"wrong maxSteps", "###E#\n#...#\n#.#c#\n#o..#\n#####", 7,
     "maxSteps 7 but 3 stars take 3 steps"},
    {"unsolvable", "#E#\n###\n#o#", 0, "cannot be won"},
    {"third star out of reach", "#E#####\n#.....#\n#c#c#c#\n#o#...#\n#######", 2,
     "3 stars cannot be reached"},
    {"two exits", "#E#\n#o#\n#E#", 1, "2 exits, not exactly one"},
    {"no exit", "###\n#o#\n###", 0, "0 exits, not exactly one"},
    {"exit inside", "#####\n#oE.#\n#####", 0, "the exit at (2,1) is not on the border"},
    {"spawn on a wall", "#E#\n#.#\n###", 1, "spawn (1,2) is on a wall", engine::GridPoint{1, 2}},
    {"spawn off the board", "#E#\n#.#\n###", 1, "spawn (3,1) is off the board",
     engine::GridPoint{3, 1}},
    {"spawn on a deadly cell", "#E#\n#.#\n#x#", 1, "spawn (1,2) is not on open road",
     engine::GridPoint{1, 2}},
    {"spawn on a coin", "#E#\n#.#\n#c#", 1, "spawn (1,2) is not on open road",
     engine::GridPoint{1, 2}},
    {"too many coins", "#E##############\n#occccccccccccc#\n################", 0,
     "13 coins, more than the 12 coin slots"},
};

TEST(LevelCheck, NamesTheReasonForEachFault) {
    for (const CheckCase& c : kCheckCases) {
        const AsciiLevel level = ParseAsciiLevel(c.art);
        // The boards with a spawn of their own have no 'o', so the parsed spawn must not be used
        // for them.
        const engine::GridPoint spawn =
            c.spawn ? *c.spawn : engine::GridPoint{level.spawn.col, level.spawn.row};
        const LevelReport report = CheckLevel(level.board, spawn, c.maxSteps);
        if (std::string(c.problem).empty()) {
            // The streamed text is evaluated only when the expectation fails, so front() is not
            // called for a level that passes.
            EXPECT_TRUE(report.Passed()) << c.name << ": " << report.problems.front();
            continue;
        }
        // Fatal, because the message further down takes the first problem and needs a list that is
        // not empty.
        ASSERT_FALSE(report.Passed()) << c.name;
        // A board can break several rules at once, so the whole list is searched, not just its
        // first entry.
        const bool named = std::any_of(
            report.problems.begin(), report.problems.end(),
            [&](const std::string& p) { return p.find(c.problem) != std::string::npos; });
        EXPECT_TRUE(named) << c.name << ": " << report.problems.front();
    }
}

TEST(LevelCheck, CountsTheBoardAndGivesTheBestRoad) {
    const AsciiLevel level = ParseAsciiLevel(
        "#####E#\n"
        "#o.x.c#\n"
        "#.###.#\n"
        "#.....#\n"
        "#######");
    // The deadly cell at (3,1) bars the direct way right. The road is down, right, up onto the
    // coin and up through the exit: 4 steps.
    const LevelReport report = CheckLevel(level.board, {1, 1}, 4);
    EXPECT_TRUE(report.Passed());
    EXPECT_EQ(report.columns, 7);
    EXPECT_EQ(report.rows, 5);
    EXPECT_EQ(report.coins, 1);
    EXPECT_EQ(report.deadly, 1);
    EXPECT_EQ(report.minSteps[2], 4);
    EXPECT_EQ(report.bestMoves.size(), 4u);
}

TEST(LevelCheck, RefusesBoardsTheGameCannotBuild) {
    EXPECT_FALSE(CheckLevel({}, {0, 0}, 0).Passed());
    // Exactly one problem is expected: once the rows differ in length, no further complaint is
    // added.
    const LevelReport ragged = CheckLevel({{1, 2, 1}, {1, 0}}, {1, 1}, 1);
    ASSERT_EQ(ragged.problems.size(), 1u);
    EXPECT_EQ(ragged.problems.front(), "the rows differ in length");
    const LevelReport negative = CheckLevel({{1, 2, 1}, {-1, 0, 1}}, {1, 1}, 1);
    EXPECT_FALSE(negative.Passed());
    EXPECT_NE(negative.problems.front().find("negative code -1"), std::string::npos);
}

}  // namespace
}  // namespace slipway
