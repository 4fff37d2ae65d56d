// Slide.cpp: the rule of one move on a built board, shared by the play loop and the solver.
#include "game/level/Slide.h"

#include <string>

#include "engine/core/Errors.h"

namespace slipway {

namespace {

constexpr int32_t kFarCell = 35;  // well outside any board: the ball glides off through the exit

int32_t CodeAt(const Board& board, Cell cell) {
    if (cell.row < 0 || cell.row >= static_cast<int32_t>(board.size()) || cell.col < 0 ||
        cell.col >= static_cast<int32_t>(board[cell.row].size())) {
        throw engine::IndexOutOfRangeError("no cell at row " + std::to_string(cell.row) +
                                           ", column " + std::to_string(cell.col));
    }
    return board[cell.row][cell.col];
}

Cell Step(Cell cell, Direction d) {
    switch (d) {
        case Direction::Down: return {cell.row + 1, cell.col};
        case Direction::Up: return {cell.row - 1, cell.col};
        case Direction::Right: return {cell.row, cell.col + 1};
        case Direction::Left: return {cell.row, cell.col - 1};
    }
    return cell;
}

// Where a won move sends the ball: the moving coordinate jumps far off the board.
Cell FarCell(Cell cell, Direction d) {
    switch (d) {
        case Direction::Down: return {kFarCell, cell.col};
        case Direction::Up: return {-kFarCell, cell.col};
        case Direction::Right: return {cell.row, kFarCell};
        case Direction::Left: return {cell.row, -kFarCell};
    }
    return cell;
}

// The play loop's test for going on: only the coordinate that moves is checked, so a short row
// under a vertical walk is read (and fails) as in the game.
bool Exists(const Board& board, Cell cell, Direction d) {
    switch (d) {
        case Direction::Down: return cell.row < static_cast<int32_t>(board.size());
        case Direction::Up: return cell.row >= 0;
        case Direction::Right: return cell.col < static_cast<int32_t>(board[cell.row].size());
        case Direction::Left: return cell.col >= 0;
    }
    return false;
}

}  // namespace

int32_t ExitCodeFor(Direction d) {
    switch (d) {
        case Direction::Down: return kExitBottom;
        case Direction::Up: return kExitTop;
        case Direction::Right: return kExitRight;
        case Direction::Left: return kExitLeft;
    }
    return Exit;
}

int32_t ExitCodeAt(const Board& board, int32_t row, int32_t col) {
    const int32_t lastRow = static_cast<int32_t>(board.size()) - 1;
    if (row == 0) return kExitTop;
    if (row == lastRow) return kExitBottom;
    if (col == 0) return kExitLeft;
    if (row >= 0 && row <= lastRow && col == static_cast<int32_t>(board[row].size()) - 1) {
        return kExitRight;
    }
    return Exit;
}

int32_t CodeBoard(Board& board) {
    int32_t coins = 0;
    for (size_t r = 0; r < board.size(); ++r) {
        for (size_t c = 0; c < board[r].size(); ++c) {
            int32_t& code = board[r][c];
            if (code == Exit) {
                code = ExitCodeAt(board, static_cast<int32_t>(r), static_cast<int32_t>(c));
            } else if (code == Coin) {
                code = kCoinBase + ++coins;
            }
        }
    }
    return coins;
}

SlideResult Slide(const Board& board, Cell from, Direction d, bool exitOpen) {
    CodeAt(board, from);  // the target must be on the board, as when the play loop reads it
    const int32_t exitCode = ExitCodeFor(d);
    SlideResult result{from, false, {}};
    for (Cell cell = from; Exists(board, cell, d); cell = Step(cell, d)) {
        const int32_t code = CodeAt(board, cell);
        if (code == Wall) break;
        if (cell != from) result.path.push_back(cell);
        if (code == exitCode && exitOpen) {
            result.won = true;
            result.target = FarCell(from, d);
            break;
        }
        result.target = cell;
    }
    return result;
}

CellVisit VisitOf(int32_t code, bool exitOpen) {
    if (code > kCoinBase) return CellVisit::Coin;
    if (code == kDeadlyCode || (IsBuiltExit(code) && !exitOpen)) return CellVisit::Lose;
    return CellVisit::Pass;
}

}  // namespace slipway
