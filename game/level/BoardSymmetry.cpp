// BoardSymmetry.cpp: the eight images of a rectangular board.
#include "game/level/BoardSymmetry.h"

#include <algorithm>

namespace slipway {

Board CanonicalBoard(const Board& board) {
    if (board.empty()) return board;
    const size_t rows = board.size(), columns = board[0].size();
    if (std::any_of(board.begin(), board.end(),
                    [&](const BoardRow& row) { return row.size() != columns; }))
        return board;
    Board least;
    // Each image is a choice of reading the board: across or down (a transpose), and each of
    // the two directions forwards or backwards.
    for (int image = 0; image < 8; ++image) {
        const bool transpose = image & 1, flipRows = image & 2, flipColumns = image & 4;
        const size_t height = transpose ? columns : rows, width = transpose ? rows : columns;
        Board turned(height, BoardRow(width));
        for (size_t r = 0; r < height; ++r) {
            for (size_t c = 0; c < width; ++c) {
                const size_t rr = flipRows ? height - 1 - r : r;
                const size_t cc = flipColumns ? width - 1 - c : c;
                turned[r][c] = transpose ? board[cc][rr] : board[rr][cc];
            }
        }
        if (image == 0 || turned < least) least = std::move(turned);
    }
    return least;
}

}  // namespace slipway
