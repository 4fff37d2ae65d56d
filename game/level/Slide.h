// Slide.h: the rule of one move: where the ball stops, which cells it enters, and whether it wins.
#pragma once

#include <cstdint>
#include <vector>

#include "game/level/Board.h"

namespace slipway {

/// The four moves, in the order the play loop tests its requests.
/// Down = row + 1, up = row - 1, right = column + 1, left = column - 1.
enum class Direction { Down, Up, Right, Left };

/// All four, in request order.
constexpr Direction kDirections[] = {Direction::Down, Direction::Up, Direction::Right,
                                     Direction::Left};

/// A board cell by row and column (row 0 at the top).
struct Cell {
    int32_t row = 0, col = 0;
    friend bool operator==(Cell, Cell) = default;
};

/// The exit code a move in this direction leaves through: down 32, up 12, right 22, left 42.
int32_t ExitCodeFor(Direction d);

/// The code the board builder gives an exit (code 2) at (row, col): top row 12, else bottom row
/// 32, else left column 42, else last column of its row 22, else it stays 2 (corners: first
/// match).
int32_t ExitCodeAt(const Board& board, int32_t row, int32_t col);

/// Rewrites a board in file codes into built codes: exits by ExitCodeAt, coin cells (3) to
/// 100 + k with k counted from 1 row by row, left to right. Returns the number of coins.
int32_t CodeBoard(Board& board);

/// Where one move ends.
struct SlideResult {
    Cell target;             ///< new target: the last free cell, or the far cell on a win
    bool won = false;        ///< the move leaves through the open exit
    std::vector<Cell> path;  ///< board cells the ball enters after leaving `from`, in order
};

/// One move from target cell `from` on a built board, with the exit open or closed. Standing on
/// the open exit of the direction wins at once; otherwise the walk goes from `from` itself in the
/// direction while the cell exists: a wall stops; the direction's exit code while open stops with
/// a win (the exit cell ends the path); any other code becomes the target and the walk goes on.
/// The far cell of a win is row 35 (down), row -35 (up), col 35 (right), col -35 (left), the
/// other coordinate unchanged. When `from` itself is a wall the target stays `from`.
/// Throws engine::IndexOutOfRangeError when `from`, or a cell the walk reads, is off the board.
SlideResult Slide(const Board& board, Cell from, Direction d, bool exitOpen);

/// What entering a cell does to the ball.
enum class CellVisit { Pass, Coin, Lose };

/// What entering a cell with this built code does: Coin for a coin cell (code > 100), Lose for a
/// deadly cell (5) or a built exit (12/22/32/42) while the exit is closed, else Pass.
CellVisit VisitOf(int32_t code, bool exitOpen);

}  // namespace slipway
