// BoardWords.h: the board's state in words, for a player who hears the game instead of seeing it.
#pragma once

#include <cstdint>
#include <string>

#include "game/level/BoardState.h"

namespace slipway {

/// Where a cell is, as a player counts: "row 4, column 2", rows from the top and columns from
/// the left, from 1.
std::string CellWords(Cell cell);

/// Each way the ball can slide from where it rests, and what the slide would do: "Ways: up 3,
/// right out through the exit, down onto a deadly cell." ("No way to slide." when walls close
/// all four). Nothing once the level is decided.
std::string WaysWords(const BoardState& state);

/// The hint: "Hint: slide up."
std::string HintWords(Direction d);

/// A board just built: "Level 3. The ball is at row 4, column 2. 2 coins to take. The exit is
/// at row 1, column 5, closed until a coin is taken." and the ways.
std::string StartWords(int32_t levelNumber, const BoardState& state);

/// What the change from `was` to `now` did: a slide ("slid up 3 cells, took a coin, 1 coin
/// left", then where the ball is and the ways), a slide into a wall, a loss ("lost on a deadly
/// cell"), a win with its stars and moves, an undo, a pause or a resume. Empty when nothing a
/// player would hear of changed.
std::string ChangeWords(const BoardState& was, const BoardState& now);

}  // namespace slipway
