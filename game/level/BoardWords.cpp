// BoardWords.cpp: slides, coins, the exit and the ways out, said in words.
#include "game/level/BoardWords.h"

#include <bit>
#include <cstdlib>
#include <vector>

#include "engine/core/Errors.h"
#include "game/level/MoveList.h"

namespace slipway {
namespace {

// Puts a board state, or the change between two states, into sentences for the player. StartWords
// and ChangeWords assemble the messages from the phrase helpers here, and both rely on WaysWords,
// which tries each direction with Moved on a copy of the state and words the outcome. Nothing is
// kept between calls. The three functions that take a state and are called from outside test its
// cells pointer first, because the helpers in the unnamed namespace dereference it unchecked.
std::string Count(int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

/// The way from one cell to another in a line, and how many cells apart they are.
std::pair<Direction, int32_t> Way(Cell from, Cell to) {
    // Rows are compared first, so a column difference counts only within one row: from row 5 to
    // row 2 gives Up and 3. Two equal cells give Right and 0.
    if (to.row != from.row)
        return {to.row < from.row ? Direction::Up : Direction::Down, std::abs(to.row - from.row)};
    return {to.col < from.col ? Direction::Left : Direction::Right, std::abs(to.col - from.col)};
}

int32_t CodeAt(const BoardState& state, Cell cell) {
    const Board& board = *state.cells;
    // The row is tested before it indexes the board, and the column against that row's own length.
    // A cell off the board reads as Wall.
    if (cell.row < 0 || cell.row >= static_cast<int32_t>(board.size()) || cell.col < 0 ||
        cell.col >= static_cast<int32_t>(board[cell.row].size()))
        return Wall;
    return board[cell.row][cell.col];
}

std::string CoinsToTake(const BoardState& state) {
    const int32_t left = state.CoinsLeft();
    return left == 0 ? "No coins to take." : Count(left, "coin", "coins") + " to take.";
}

std::string ExitWords(const BoardState& state) {
    std::vector<Cell> exits;
    const Board& board = *state.cells;
    for (int32_t r = 0; r < static_cast<int32_t>(board.size()); ++r)
        for (int32_t c = 0; c < static_cast<int32_t>(board[r].size()); ++c)
            if (IsBuiltExit(board[r][c])) exits.push_back({r, c});
    if (exits.empty()) return "";
    std::string words = exits.size() == 1 ? " The exit is at " : " The exits are at ";
    // The last of several exits is joined by "and", the ones between by commas: "A, B and C". A
    // single exit gets no joiner, since i == 0 is tested first.
    for (size_t i = 0; i < exits.size(); ++i)
        words += (i == 0 ? "" : i + 1 == exits.size() ? " and " : ", ") + CellWords(exits[i]);
    return words + (state.exitOpen ? ", open." : ", closed until a coin is taken.");
}

/// Where the ball is and the ways from there.
std::string RestWords(const BoardState& state) {
    const std::string ways = WaysWords(state);
    return " Now at " + CellWords(state.ball) + "." + (ways.empty() ? "" : " " + ways);
}

}  // namespace

std::string CellWords(Cell cell) {
    return "row " + std::to_string(cell.row + 1) + ", column " + std::to_string(cell.col + 1);
}

std::string WaysWords(const BoardState& state) {
    if (state.outcome != Outcome::Playing || !state.cells) return "";
    // Work on a copy, so that clearing the pause does not touch the caller's state.
    BoardState free = state;
    free.paused = false;  // the ways from here, once play goes on
    std::vector<std::string> ways;
    try {
        for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const BoardState next = Moved(free, d);
            const std::string name = DirectionName(d);
            // The outcome is tested before the position, so a deciding slide is worded by how it
            // ends and not by its length. A direction that leaves the ball in place adds no entry.
            if (next.outcome == Outcome::Won) {
                ways.push_back(name + " out through the exit");
            } else if (next.outcome == Outcome::Lost) {
                ways.push_back(name + (CodeAt(next, next.ball) == kDeadlyCode
                                           ? " onto a deadly cell"
                                           : " into the closed exit"));
            } else if (!(next.ball == state.ball)) {
                ways.push_back(name + " " + std::to_string(Way(state.ball, next.ball).second));
            }
        }
    } catch (const engine::EngineError&) {
        return "";  // a hand-made board the slide rule cannot read
    }
    if (ways.empty()) return "No way to slide.";
    std::string words = "Ways: ";
    for (size_t i = 0; i < ways.size(); ++i) words += (i ? ", " : "") + ways[i];
    return words + ".";
}

std::string HintWords(Direction d) { return std::string("Hint: slide ") + DirectionName(d) + "."; }

std::string StartWords(int32_t levelNumber, const BoardState& state) {
    if (!state.cells) return "";
    const std::string ways = WaysWords(state);
    return "Level " + std::to_string(levelNumber) + ". The ball is at " + CellWords(state.ball) +
           ". " + CoinsToTake(state) + ExitWords(state) + (ways.empty() ? "" : " " + ways);
}

std::string ChangeWords(const BoardState& was, const BoardState& now) {
    if (!now.cells) return "";
    // A pause or resume is reported alone, ahead of any difference in position.
    if (was.paused != now.paused) return now.paused ? "Paused." : "Play goes on.";
    // With the step count unchanged, a different position is taken for an undo. Everything below
    // this block therefore describes a slide that changed the count.
    if (now.steps == was.steps) {
        if (now.SamePosition(was)) return "";
        return "Took back a slide. " + CoinsToTake(now) + RestWords(now);
    }
    // The outcome is part of the test so that a slide that decides the level without moving the
    // ball still reaches the switch below.
    if (now.ball == was.ball && now.outcome == Outcome::Playing)
        return "A wall: the ball did not move." + RestWords(now);
    const auto [way, cells] = Way(was.ball, now.ball);
    std::string words =
        std::string("slid ") + DirectionName(way) + " " + Count(cells, "cell", "cells");
    // Each taken coin is one set bit, so the difference in set bits is the number taken by this
    // slide: from 001 to 111 gives 2.
    const int32_t taken = std::popcount(now.coinsTaken) - std::popcount(was.coinsTaken);
    if (taken > 0)
        words +=
            (taken == 1 ? ", took a coin, " : ", took " + Count(taken, "coin", "coins") + ", ") +
            (now.CoinsLeft() == 0 ? std::string("no coins left")
                                  : Count(now.CoinsLeft(), "coin", "coins") + " left");
    // A win or a loss returns here, without the resting place and ways that end an ordinary slide.
    switch (now.outcome) {
        case Outcome::Won:
            return words + ", out through the exit: level complete, " +
                   Count(now.Stars(), "star", "stars") + " in " +
                   Count(now.steps, "move", "moves") + ".";
        case Outcome::Lost:
            return words +
                   (CodeAt(now, now.ball) == kDeadlyCode ? ", lost on a deadly cell."
                                                         : ", lost at the closed exit.") +
                   " The level starts again.";
        case Outcome::Playing: break;
    }
    words += ".";
    // Said only on the slide that opens the exit, not on later ones.
    if (!was.exitOpen && now.exitOpen) words += " The exit is open.";
    return words + RestWords(now);
}

}  // namespace slipway
