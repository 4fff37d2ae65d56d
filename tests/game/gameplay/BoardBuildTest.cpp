// BoardBuildTest.cpp: building boards: exit coding and runway, coins and slots, edge marks,
// clearing.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/game_fixture.h"

using namespace slipway;
using engine::Vec3;
using slipway::testing::GameFixture;

namespace {
// The mark is the square's first child, shown or hidden on its own. The square must be a live one:
// an empty Ref from SquareAt cannot be asked.
bool EdgeShown(const engine::Ref<engine::SceneObject>& square) {
    return square->GetChild(0)->activeSelf();
}

// The square of cell (r, c): squares are made row by row, and a runway follows its exit.
engine::Ref<engine::SceneObject> SquareAt(const Generation& gen, int r, int c) {
    // This repeats the layout sum to find a cell's centre. With cells 1 wide on a screen 5 wide,
    // column 0 lies at 0.5 + (0 - 2.5) = -2. The y sum is negated because rows count downwards
    // while world y grows upwards, so row 0 is at the top.
    const float w = gen.elementSize.x, h = gen.elementSize.y;
    const float x = w * 0.5f + (w * c - gen.WorldsScreenSize.x * 0.5f);
    const float y = -(h * 0.5f + (h * r - gen.WorldsScreenSize.y * 0.5f));
    for (auto& s : gen.tempCells) {
        Vec3 p = s->transform().position();
        // Positions are floats from two separate sums, hence the tolerance. A hidden square at the
        // same spot does not count as a match.
        if (std::abs(p.x - x) < 1e-4f && std::abs(p.y - y) < 1e-4f && s->activeSelf()) return s;
    }
    return {};
}
}  // namespace

// OutCells begins with the exit's own square at index 0, and the nine after it each lie one cell
// height further up. That is why tempCells holds 18 and not 19: nine board cells plus nine runway
// squares.
TEST(BoardBuild, TopExitIsCodedWithTenRunwaySquaresUpwards) {
    GameFixture game(
        {{"#E#\n"
          "#o#\n"
          "###\n"}});
    Generation& gen = game.gen();
    ASSERT_TRUE(gen.haveMap);
    EXPECT_EQ((*gen.Map)[0][1], kExitTop);
    EXPECT_EQ(gen.OutInt, kExitTop);
    const float h = gen.elementSize.y;
    EXPECT_EQ(gen.TheOut, (Vec3{0, h, 0}));
    ASSERT_EQ(gen.OutCells.size(), 10u);
    const Vec3 exit = gen.OutCells[0]->transform().position();
    for (int j = 1; j <= 9; ++j) {
        Vec3 p = gen.OutCells[j]->transform().position();
        EXPECT_NEAR(p.y - exit.y, h * j, 1e-4f);
        EXPECT_NEAR(p.x, exit.x, 1e-5f);
    }
    EXPECT_EQ(gen.tempCells.size(), 9u + 9u);
    EXPECT_TRUE(gen.Rich);  // no coins: open from the start
}

// A corner lies on two sides, and the row decides: top or bottom wins over left or right. The cell
// at (2, 0) is both bottom and left, and is coded as bottom. The last two boards have their exit
// away from the corners, where only one side fits.
TEST(BoardBuild, ExitSideByPositionCornersTakeTheFirstMatch) {
    struct Case {
        const char* art;
        int row, col, code;
    };
    const Case cases[] = {
        {"E##\n#o#\n###\n", 0, 0, kExitTop},    {"###\n#o#\nE##\n", 2, 0, kExitBottom},
        {"###\n#o#\n##E\n", 2, 2, kExitBottom}, {"###\nEo#\n###\n", 1, 0, kExitLeft},
        {"###\n#oE\n###\n", 1, 2, kExitRight},
    };
    for (const Case& c : cases) {
        GameFixture game({{c.art}});
        EXPECT_EQ((*game.gen().Map)[c.row][c.col], c.code) << c.art;
        EXPECT_EQ(game.gen().OutInt, c.code) << c.art;
    }
}

TEST(BoardBuild, LeftExitRunwayGoesLeftWithEdgeMarks) {
    GameFixture game(
        {{"#####\n"
          "#o..#\n"
          "E...#\n"
          "#####\n"}});
    Generation& gen = game.gen();
    EXPECT_EQ(gen.OutInt, kExitLeft);
    EXPECT_EQ(gen.TheOut, (Vec3{-gen.elementSize.x, 0, 0}));
    // A left exit lists nine squares where a top exit lists ten, and all nine start hidden with
    // their edge mark already on.
    ASSERT_EQ(gen.OutCells.size(), 9u);
    for (auto& runway : gen.OutCells) {
        EXPECT_FALSE(runway->activeSelf());
        EXPECT_TRUE(EdgeShown(runway));
    }
}

// A coin's code is 100 plus its number, counted from 1 along each row and then down the rows:
// (1,1) is 101, (1,3) is 102 and (3,1) is 103. The holder has at least twelve slots, and just as
// many as there are coins are shown.
TEST(BoardBuild, CoinsAreNumberedInBuildingOrderWithTheirSlots) {
    GameFixture game(
        {{"#####\n"
          "#c.c#\n"
          "#.o.E\n"
          "#c..#\n"
          "#####\n"}});
    Generation& gen = game.gen();
    EXPECT_EQ((*gen.Map)[1][1], 101);
    EXPECT_EQ((*gen.Map)[1][3], 102);
    EXPECT_EQ((*gen.Map)[3][1], 103);
    EXPECT_EQ(gen.coinsStart, 3);
    EXPECT_FALSE(gen.Rich);
    for (int i = 0; i < 12; ++i) {
        auto slot = gen.CoinHolder->GetChild(i);
        EXPECT_EQ(slot->activeSelf(), i < 3) << i;
        EXPECT_FALSE(slot->GetChild(0)->activeSelf()) << i;
    }
    for (auto& coin : gen.CoinG) EXPECT_FLOAT_EQ(coin->transform().position().z, -1);
}

// A road square carries the mark when nothing open lies above it, either a wall or the board's top
// edge.
TEST(BoardBuild, EdgeMarksUnderWallsAndOnTheTopRowOnly) {
    GameFixture game(
        {{"...\n"
          ".#o\n"
          "..E\n"}});
    Generation& gen = game.gen();
    EXPECT_TRUE(EdgeShown(SquareAt(gen, 0, 0)));   // top row
    EXPECT_FALSE(EdgeShown(SquareAt(gen, 1, 0)));  // road under road
    EXPECT_TRUE(EdgeShown(SquareAt(gen, 2, 1)));   // road under a wall
    EXPECT_FALSE(EdgeShown(SquareAt(gen, 1, 1)));  // a wall never
    auto wall = SquareAt(gen, 1, 1)->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(wall->color.a, 0);  // walls are transparent
}

// Both sides fill the same 5 world units: 10 columns of 0.5 and 5 rows of 1.
TEST(BoardBuild, NonSquareBoardGetsNonSquareCells) {
    GameFixture game(
        {{"....o.....\n"
          "..........\n"
          "..........\n"
          "..........\n"
          ".........E\n"}});
    EXPECT_FLOAT_EQ(game.gen().elementSize.x, 0.5f);
    EXPECT_FLOAT_EQ(game.gen().elementSize.y, 1.0f);
}

TEST(BoardBuild, RebuildingDestroysTheOldBoardFirst) {
    GameFixture game({{"#E#\n#o#\n#c#\n"}, {"#####\n#o.cE\n#####\n"}});
    Generation& gen = game.gen();
    // These are copies, since the rebuild refills the generator's own lists; the Refs kept here go
    // false as the old objects are destroyed.
    auto oldSquares = gen.tempCells;
    auto oldCoin = gen.CoinG.at(0);
    game.Press(engine::Key::Space);  // the shortcut loads level index 0 again: a rebuild
    game.Frames(1);
    for (auto& s : oldSquares) EXPECT_FALSE(s);
    EXPECT_FALSE(oldCoin);
    // The count fits level index 0, with 3 x 3 cells and nine runway squares. Both levels have one
    // coin, so the next check shows that no old coin stayed in the list, not which level was
    // loaded.
    EXPECT_EQ(gen.tempCells.size(), 9u + 9u);
    EXPECT_EQ(gen.CoinG.size(), 1u);
}
