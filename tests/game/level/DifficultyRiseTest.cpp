// DifficultyRiseTest.cpp: the figures that say whether a pack gets harder, and the board turned or
// mirrored that the check counts as the same board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Errors.h"
#include "game/level/AsciiBoard.h"
#include "game/level/BoardSymmetry.h"
#include "game/level/DifficultyRise.h"

namespace slipway {
namespace {

TEST(DifficultyRise, SpearmanRhoRanksTiesByTheirMean) {
    struct Case {
        std::vector<double> values;
        std::optional<double> rho;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 1.0},
        {{10, 3, 2, -5}, -1.0},
        {{1, 5, 2, 9}, 0.8},  // one pair out of order: 1 - 6 * 2 / (4 * 15)
        // Ranks 1, 2.5, 2.5, 4 against 1, 2, 3, 4.
        {{1, 2, 2, 3}, 4.5 / std::sqrt(5 * 4.5)},
        {{4, 4, 4}, std::nullopt},  // no spread: no correlation
        {{4}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> rho = SpearmanRho(c.values);
        ASSERT_EQ(rho.has_value(), c.rho.has_value()) << c.values.size() << " values";
        if (rho) {
            EXPECT_NEAR(*rho, *c.rho, 1e-12) << c.values.size() << " values";
        }
    }
}

TEST(DifficultyRise, QuarterMeansSplitTheLevelsInOrder) {
    EXPECT_EQ(QuarterMeans({1, 3, 5, 7, 9, 11, 13, 15}), (std::array<double, 4>{2, 6, 10, 14}));
    // Six levels: quarters of 1, 2, 1 and 2.
    EXPECT_EQ(QuarterMeans({1, 2, 4, 6, 8, 10}), (std::array<double, 4>{1, 3, 6, 9}));
    EXPECT_THROW(QuarterMeans({1, 2, 3}), engine::ArgumentError);
}

Board Turned(const Board& board) {  // a quarter turn clockwise
    Board turned(board[0].size(), BoardRow(board.size()));
    for (size_t r = 0; r < board.size(); ++r)
        for (size_t c = 0; c < board[r].size(); ++c) turned[c][board.size() - 1 - r] = board[r][c];
    return turned;
}

Board Mirrored(Board board) {  // left for right
    for (BoardRow& row : board) std::reverse(row.begin(), row.end());
    return board;
}

TEST(BoardSymmetry, EveryTurnAndMirroringHasOneCanonicalBoard) {
    const Board board = ParseAsciiLevel(
                            "#####E#\n"
                            "#c..x.#\n"
                            "#.##..#\n"
                            "#######\n")
                            .board;
    const Board canonical = CanonicalBoard(board);
    Board image = board;
    for (int turns = 0; turns < 4; ++turns, image = Turned(image)) {
        EXPECT_EQ(CanonicalBoard(image), canonical) << turns << " quarter turns";
        EXPECT_EQ(CanonicalBoard(Mirrored(image)), canonical) << turns << " turns, mirrored";
    }
    Board moved = board;
    std::swap(moved[1][1], moved[1][2]);  // the coin one cell on
    EXPECT_NE(CanonicalBoard(moved), canonical);
    const Board ragged = {{1, 1, 1}, {1, 0}};
    EXPECT_EQ(CanonicalBoard(ragged), ragged);
}

}  // namespace
}  // namespace slipway
