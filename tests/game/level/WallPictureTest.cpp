// WallPictureTest.cpp: the walls the generator draws when it is given no picture.
#include <gtest/gtest.h>

#include <random>

#include "game/level/AsciiBoard.h"
#include "game/level/WallPicture.h"

namespace slipway {
namespace {

// Road cells reached from the first one through their sides.
size_t ReachedRoad(const Board& board) {
    std::vector<std::pair<size_t, size_t>> todo;
    // Sized from the first row, so the board needs at least one row and rows of equal length.
    std::vector<std::vector<bool>> seen(board.size(), std::vector<bool>(board[0].size()));
    for (size_t r = 0; r < board.size() && todo.empty(); ++r)
        for (size_t c = 0; c < board[r].size() && todo.empty(); ++c)
            if (board[r][c] != Wall) todo.push_back({r, c});
    size_t reached = 0;
    while (!todo.empty()) {
        const auto [r, c] = todo.back();
        todo.pop_back();
        // A cell can be pushed by several neighbours before it is visited, so the check is made on
        // taking it out; each cell is then counted once.
        if (seen[r][c] || board[r][c] == Wall) continue;
        seen[r][c] = true;
        ++reached;
        // Relies on a wall all round the board: a wall is dropped above before its neighbours are
        // pushed, so no index leaves the grid.
        todo.insert(todo.end(), {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}});
    }
    return reached;
}

TEST(WallPicture, IsMirroredWalledRoundAndInOnePiece) {
    struct Case {
        Mirror mirror;
        bool leftRight, upDown;  // the images the picture must equal
    };
    // HalfTurn sets neither flag, since its picture need not equal either flip; it has its own
    // check below, against the cell opposite through the centre.
    const Case cases[] = {{Mirror::LeftRight, true, false},
                          {Mirror::BothWays, true, true},
                          {Mirror::UpDown, false, true},
                          {Mirror::HalfTurn, false, false}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            std::mt19937 random(seed);
            // Width comes before height: 9 columns and 11 rows, as the size checks below confirm.
            const std::optional<Board> drawn = DrawWallPicture(9, 11, c.mirror, 0.3, random);
            ASSERT_TRUE(drawn) << static_cast<int>(c.mirror) << " seed " << seed;
            const Board& board = *drawn;
            const std::string art = DrawAsciiBoard(board);
            ASSERT_EQ(board.size(), 11u);
            size_t road = 0, inner = 0;
            for (size_t r = 0; r < 11; ++r) {
                ASSERT_EQ(board[r].size(), 9u);
                for (size_t col = 0; col < 9; ++col) {
                    const int32_t code = board[r][col];
                    EXPECT_TRUE(code == Wall || code == Road) << art;
                    const bool border = r == 0 || col == 0 || r == 10 || col == 8;
                    EXPECT_TRUE(!border || code == Wall) << art;
                    EXPECT_TRUE(!c.leftRight || code == board[r][8 - col]) << art;
                    EXPECT_TRUE(!c.upDown || code == board[10 - r][col]) << art;
                    EXPECT_TRUE(c.mirror != Mirror::HalfTurn || code == board[10 - r][8 - col])
                        << art;
                    road += code == Road ? 1 : 0;
                    inner += code == Wall && r > 0 && col > 0 && r < 10 && col < 8 ? 1 : 0;
                }
            }
            // The fill starts from a single cell, so it equals the full road count only if no part
            // of the road is cut off.
            EXPECT_EQ(ReachedRoad(board), road) << "the road is in one piece\n" << art;
            // The inside is 7 x 9 = 63 cells, and 63 * 3 / 10 is 18 in whole numbers, so between
            // 18 and 34 inner walls are accepted.
            EXPECT_GE(inner, 63 * 3 / 10) << "about 30% of the inside is wall\n" << art;
            EXPECT_LE(inner, 63 * 3 / 10 + 16) << "no more than the last piece and its images\n"
                                               << art;
        }
    }
}

TEST(WallPicture, IsTheSameForTheSameSeed) {
    // Two separate generators with one seed: the pictures can only be relied on to match if all
    // chance in the drawing comes from the generator passed in.
    std::mt19937 first(42), again(42);
    EXPECT_EQ(DrawWallPicture(10, 12, first), DrawWallPicture(10, 12, again));
}

}  // namespace
}  // namespace slipway
