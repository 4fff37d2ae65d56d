// SlideTest.cpp: the slide rule, the exit and coin coding, and what entering a cell does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/level/AsciiBoard.h"
#include "game/level/Slide.h"

namespace slipway {
namespace {

// Parses the picture and then codes it in place, which gives exits their side and coins their
// number. The spawn is dropped, so tests using this pass their own start cell.
Board Built(const std::string& art) {
    Board board = ParseAsciiLevel(art).board;
    CodeBoard(board);
    return board;
}

// One slide and its expected result. Cells are {row, column}. The path leaves out the start cell
// and, on a win, ends with the exit. A winning target lies off the board: 35 or -35 replaces the
// coordinate along the move and the other one is kept, so leaving upwards in column 1 gives {-35,
// 1}.
struct SlideCase {
    const char* name;
    const char* art;  // 'o' marks the cell the move starts from
    Direction direction;
    bool exitOpen;
    Cell target;
    bool won;
    std::vector<Cell> path;
};

const SlideCase kSlideCases[] = {
    {"stops before a wall", "o..#", Direction::Right, true, {0, 2}, false, {{0, 1}, {0, 2}}},
    {"stops at the board's edge", "..o", Direction::Left, true, {0, 0}, false, {{0, 1}, {0, 0}}},
    {"adjacent wall keeps the target", "#o.", Direction::Left, true, {0, 1}, false, {}},
    {"edge right beside keeps the target", "o..", Direction::Up, true, {0, 0}, false, {}},
    {"passes coins and deadly cells",
     "o\nc\nx\n.\n#",
     Direction::Down,
     false,
     {3, 0},
     false,
     {{1, 0}, {2, 0}, {3, 0}}},
    {"closed exit is entered like road",
     "#E#\n#.#\n#o#",
     Direction::Up,
     false,
     {0, 1},
     false,
     {{1, 1}, {0, 1}}},
    {"open exit wins and ends the path",
     "#E#\n#.#\n#o#",
     Direction::Up,
     true,
     {-35, 1},
     true,
     {{1, 1}, {0, 1}}},
    {"open exit of another side is passed",
     "#.\n#o\n#E\n#.\n##",
     Direction::Down,
     true,
     {3, 1},
     false,
     {{2, 1}, {3, 1}}},
    {"win to the bottom", "o\n.\nE", Direction::Down, true, {35, 0}, true, {{1, 0}, {2, 0}}},
    {"win to the right",
     "#####\n#o..E\n#####",
     Direction::Right,
     true,
     {1, 35},
     true,
     {{1, 2}, {1, 3}, {1, 4}}},
    {"win to the left", "###\nE.o\n###", Direction::Left, true, {1, -35}, true, {{1, 1}, {1, 0}}},
};

TEST(Slide, MovesByTheTable) {
    for (const SlideCase& c : kSlideCases) {
        const AsciiLevel level = ParseAsciiLevel(c.art);
        Board board = level.board;
        // Coding has to come before the slide, because an open exit wins only when its side
        // matches the direction of the move.
        CodeBoard(board);
        // Slide only lists the cells entered. Coins and deaths along the path are judged
        // separately by VisitOf, which is why deadly cells and a closed exit do not stop the ball
        // here.
        const SlideResult result = Slide(board, level.spawn, c.direction, c.exitOpen);
        EXPECT_EQ(result.target, c.target) << c.name;
        EXPECT_EQ(result.won, c.won) << c.name;
        EXPECT_EQ(result.path, c.path) << c.name;
    }
}

TEST(Slide, StandingOnTheOpenExitWinsOnlyInItsDirection) {
    const Board board = Built("#E#\n#.#\n#.#");
    // The ball already stands on the exit, so it wins without entering a cell and the path stays
    // empty.
    const SlideResult out = Slide(board, {0, 1}, Direction::Up, true);
    EXPECT_TRUE(out.won);
    EXPECT_EQ(out.target, (Cell{-35, 1}));
    EXPECT_TRUE(out.path.empty());

    EXPECT_FALSE(Slide(board, {0, 1}, Direction::Up, false).won);
    const SlideResult back = Slide(board, {0, 1}, Direction::Down, true);
    EXPECT_FALSE(back.won);
    EXPECT_EQ(back.target, (Cell{2, 1}));
}

TEST(Slide, FromAWallStaysPut) {
    const Board board = Built("#..");
    const SlideResult result = Slide(board, {0, 0}, Direction::Right, true);
    EXPECT_EQ(result.target, (Cell{0, 0}));
    EXPECT_FALSE(result.won);
    EXPECT_TRUE(result.path.empty());
}

TEST(Slide, CellsOffTheBoardFail) {
    const Board board = Built("...\n...");
    // The board has rows 0 and 1 only, so a start in row 2 throws instead of being clamped.
    EXPECT_THROW(Slide(board, {2, 0}, Direction::Up, true), engine::IndexOutOfRangeError);
    EXPECT_THROW(Slide(board, {0, -1}, Direction::Right, true), engine::IndexOutOfRangeError);
    // A vertical walk into a shorter row reads past its end, as the play loop would.
    const Board ragged = {{0, 0, 0}, {0, 0}};
    EXPECT_THROW(Slide(ragged, {0, 2}, Direction::Down, true), engine::IndexOutOfRangeError);
}

TEST(CodeBoard, CodesExitsBySideAndNumbersCoinsRowByRow) {
    Board board = ParseAsciiLevel(
                      "E.E.E\n"
                      "c...c\n"
                      "E.E.E\n"
                      "c....\n"
                      "E.E.E")
                      .board;
    // The result is the number of coins; the eight border exits and the one in the middle are not
    // counted.
    EXPECT_EQ(CodeBoard(board), 3);
    // Corners take the top or bottom code: the exit at {0, 0} becomes 12, not the left side's 42.
    // The middle exit touches no side and keeps the plain 2. Coins are numbered in reading order,
    // so the one at {1, 4} is 102 and the one below it on the left is 103.
    const Board expected = {{12, 0, 12, 0, 12},
                            {101, 0, 0, 0, 102},
                            {42, 0, 2, 0, 22},
                            {103, 0, 0, 0, 0},
                            {32, 0, 32, 0, 32}};
    EXPECT_EQ(board, expected);
}

TEST(CodeBoard, RightColumnIsTheEndOfEachRow) {
    // The middle row has two cells, so its column 1 counts as the right edge although the other
    // rows reach column 2.
    Board board = {{0, 0, 0}, {0, 2}, {0, 0, 0}};
    EXPECT_EQ(CodeBoard(board), 0);
    EXPECT_EQ(board[1][1], kExitRight);
    EXPECT_EQ(ExitCodeAt(board, 1, 2), Exit);  // past the short row: no side matches
}

TEST(VisitOf, GivesCoinsDeathAndPassage) {
    struct Case {
        int32_t code;
        bool exitOpen;
        CellVisit visit;
    };
    // Coins start at 101, so 100 is passed like road. Exits coded with a side kill while closed
    // and let the ball through once open, whereas a plain Exit passes even when closed. Deadly
    // cells kill in both states, and an unknown code such as 7 does nothing.
    const Case cases[] = {
        {Road, false, CellVisit::Pass},        {Wall, false, CellVisit::Pass},
        {Exit, false, CellVisit::Pass},        {100, false, CellVisit::Pass},
        {101, false, CellVisit::Coin},         {112, true, CellVisit::Coin},
        {kDeadlyCode, true, CellVisit::Lose},  {kDeadlyCode, false, CellVisit::Lose},
        {kExitTop, false, CellVisit::Lose},    {kExitRight, false, CellVisit::Lose},
        {kExitBottom, false, CellVisit::Lose}, {kExitLeft, false, CellVisit::Lose},
        {kExitTop, true, CellVisit::Pass},     {kExitLeft, true, CellVisit::Pass},
        {7, false, CellVisit::Pass},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VisitOf(c.code, c.exitOpen), c.visit) << c.code << " open " << c.exitOpen;
    }
}

TEST(AsciiBoard, ReadsAndDrawsTheSamePicture) {
    const std::string art = "#E#\n#o#\n#cx\n";
    const AsciiLevel level = ParseAsciiLevel(art);
    ASSERT_TRUE(level.hasSpawn);
    EXPECT_EQ(level.spawn, (Cell{1, 1}));
    // The spawn cell is stored as road, and the coin and exit still have their plain codes because
    // CodeBoard has not run.
    EXPECT_EQ(level.board, (Board{{1, 2, 1}, {1, 0, 1}, {1, 3, 5}}));
    // Drawing needs the spawn passed in to put the 'o' back, since the board no longer shows it.
    EXPECT_EQ(DrawAsciiBoard(level.board, &level.spawn), art);
    // A second spawn is refused, and so is a character outside the picture alphabet.
    EXPECT_THROW(ParseAsciiLevel("o.o"), engine::ParseError);
    EXPECT_THROW(ParseAsciiLevel("..?"), engine::ParseError);
}

}  // namespace
}  // namespace slipway
